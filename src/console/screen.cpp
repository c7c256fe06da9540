// The screen layer: the screens of console.h over the platform's backend (backend.h). A
// screen is built in memory and goes out in one write at the next flush; a clear is held back
// until then, so the old screen stays on show until the new one is ready. The screen on show
// is kept for a redraw (after a continue, at a change of the window's size) and for the end of
// the run.
#include <csignal>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/prompt_line.h"

namespace {

std::string pending;       // the screen being built, translated, not sent yet
bool clearPending = false; // pending begins a new screen
bool keepScreen = false;

// The screen on show: backendBegin's prefix, then the text sent since the last clear. Read by
// the backend's asynchronous code; changed only between backendBlockRedraws and
// backendUnblockRedraws.
std::string shown;
std::size_t shownPrefix = 0;
// What was typed at the prompt that waits and not entered yet, kept apart from the screen on
// show and shown after it; guarded like shown.
std::string typedText;

// The window watch, from consoleFollowWindow on; read by the backend's asynchronous code and
// changed by the main flow only between backendBlockRedraws and backendUnblockRedraws.
volatile std::sig_atomic_t following = 0;
volatile std::sig_atomic_t fitted = 0;   // the window has fit since the watch began
volatile std::sig_atomic_t tooSmall = 0; // the too-small line is on show, the screens held
consoleSize needed;
std::string tooSmallBytes; // backendBegin's prefix, then the too-small line

void appendTranslated(std::string &to, std::string_view text) {
    switch (backendCharset()) {
    case screenCharset::utf8:
        appendUtf8(to, text);
        break;
    case screenCharset::ascii:
        appendAscii(to, text);
        break;
    case screenCharset::cp437:
        to += text;
        break;
    }
}

} // namespace

const std::string_view closeWindowLine = "Press any key to close this window.";

consoleKind consoleKindOf() { return backendKind(); }

void consoleBegin() {
    backendBlockRedraws();
    shown = backendBegin();
    shownPrefix = shown.size();
    backendUnblockRedraws();
}

void consoleWrite(std::string_view text) { appendTranslated(pending, text); }

// While the too-small line is on show, the screen is kept but not sent: it comes back in full
// once the window fits, from the backend's word or, where the backend looks at the window only
// now and then (Windows: in key waits), at the first flush that finds it fitting.
void consoleFlush() {
    if (pending.empty() && !clearPending) {
        return;
    }
    backendWaitForeground();
    backendBlockRedraws();
    if (clearPending) {
        shown.resize(shownPrefix);
    }
    shown += pending;
    const bool newScreen = clearPending;
    clearPending = false;
    if (tooSmall != 0 && windowFits(backendWindowSize(), needed)) {
        tooSmall = 0;
        backendSend(screenShownText(), true);
    } else if (tooSmall == 0) {
        backendSend(pending, newScreen);
    }
    pending.clear();
    backendUnblockRedraws();
}

void consoleClear() {
    consoleFlush();
    clearPending = true;
}

// Keys typed before the screen went out are discarded first, then the screen is sent, then
// the key is read.
void consoleWaitKey() {
    const bool keyboard = backendStartKeyWait();
    consoleFlush();
    if (keyboard) {
        backendReadKey();
        backendEndKeyWait();
    }
}

bool consoleWaitKeyOrResize() {
    const bool keyboard = backendStartKeyWait();
    consoleFlush();
    if (!keyboard) {
        return true; // no keyboard: nobody can resize for it either; play
    }
    const bool key = backendReadKeyOrChange();
    backendEndKeyWait();
    return key;
}

consoleSize consoleWindowSize() { return backendWindowSize(); }

bool windowFits(consoleSize have, consoleSize need) {
    if (have.columns <= 0 || have.rows <= 0) {
        return true;
    }
    return have.columns >= need.columns && have.rows >= need.rows;
}

void consoleFollowWindow(consoleSize need, std::string_view tooSmallLine) {
    std::string bytes(shown, 0, shownPrefix);
    appendTranslated(bytes, tooSmallLine);
    backendBlockRedraws();
    needed = need;
    tooSmallBytes = std::move(bytes);
    fitted = windowFits(backendWindowSize(), need) ? 1 : 0;
    following = 1;
    backendUnblockRedraws();
}

bool consoleFitWindow(consoleSize need) {
    if (!backendWindowIsOwn()) {
        return false;
    }
    backendFitWindow({need.columns, need.rows + 1});
    return true;
}

void consoleSleepSecond() {
    consoleFlush(); // the screen before the pause is on show during it
    backendSleepSecond();
}

void consoleKeepScreen() { keepScreen = true; }

namespace {

// The window closes as the process ends: the last screen stays on show, with a line of its own
// under it, until a key. The line is not part of the screen kept on the player's buffer.
void holdLastScreen() {
    consoleFlush();
    const std::size_t screenEnd = shown.size();
    if (screenEnd > shownPrefix && shown.back() != '\n') {
        consoleWrite("\n");
    }
    consoleWrite(closeWindowLine);
    consoleWaitKey();
    backendBlockRedraws();
    shown.resize(screenEnd);
    backendUnblockRedraws();
}

} // namespace

void consoleExit(int status) {
    if (backendWindowIsOwn()) {
        holdLastScreen();
    }
    consoleFlush();
    backendExit(status, keepScreen);
}

std::string_view screenShownText() { return std::string_view(shown).substr(shownPrefix); }

void screenShowAgain(bool sizeChanged) {
    if (following == 0) {
        if (!sizeChanged && shown.size() > shownPrefix) {
            backendRedraw(shown, typedText);
        }
        return;
    }
    const bool fits = windowFits(backendWindowSize(), needed);
    if (fits) {
        fitted = 1;
    } else if (fitted != 0) {
        tooSmall = 1;
        backendRedraw(tooSmallBytes, {});
        return;
    }
    tooSmall = 0;
    if (shown.size() > shownPrefix) {
        backendRedraw(shown, typedText);
    }
}

namespace {

// The columns the prompt's line may take: the typed text stops one short of 80 columns, so it
// never wraps in the smallest window the screens are shown in, and Backspace always finds it.
constexpr std::size_t promptLineLimit = 79;

// The typed text changes: kept for the redraws, and echoed unless the too-small line is on show
// (the redraw when the window fits again shows it).
void showTyped(const std::string &typed, const std::string &echo) {
    backendBlockRedraws();
    typedText = typed;
    if (tooSmall == 0 && !echo.empty()) {
        backendSend(echo, false);
    }
    backendUnblockRedraws();
}

} // namespace

bool screenReadPromptLine(std::string &line) {
    backendStartPrompt();
    consoleFlush();
    promptLine edit;
    const std::size_t used = lineColumns(shown);
    edit.room = used < promptLineLimit ? promptLineLimit - used : 0;
    const char endOfInput = backendEndOfInputKey();
    std::string echo;
    for (;;) {
        const int byte = backendPromptByte();
        const promptKeyEffect effect =
            byte < 0 ? promptKeyEffect::ended
                     : promptKey(edit, static_cast<unsigned char>(byte), endOfInput, echo);
        if (effect == promptKeyEffect::changed) {
            showTyped(edit.typed, echo);
        } else if (effect == promptKeyEffect::entered) {
            backendBlockRedraws();
            shown += typedText; // entered, it stays on show until the next screen
            typedText.clear();
            backendUnblockRedraws();
            backendEndPrompt();
            line = edit.typed;
            line += '\n';
            return true;
        } else if (effect == promptKeyEffect::ended) {
            showTyped({}, {});
            backendEndPrompt();
            return false;
        }
    }
}

void screenReset() {
    pending.clear();
    clearPending = false;
    keepScreen = false;
    shown.clear();
    shownPrefix = 0;
    typedText.clear();
    following = 0;
    fitted = 0;
    tooSmall = 0;
    needed = {};
    tooSmallBytes.clear();
}
