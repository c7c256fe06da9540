// The screen layer: the screens of console.h over the platform's backend (backend.h). A
// screen is built in memory, in every layout, and goes out in one write at the next flush; a
// clear is held back until then, so the old screen stays on show until the new one is ready.
// The screen on show is kept in every layout for a redraw (after a continue, at a change of the
// window's size, in the layout the window takes then) and for the end of the run. The backend
// tells of a continue or a change of size by a wake its wait returns; the redraw is done here,
// and the wait called again.
#include <algorithm>
#include <cstddef>
#include <istream>
#include <map>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/cp437.h"
#include "console/prompt_line.h"

namespace {

// The screens are built in every layout at once, [0] the first in preference in the vectors
// below; there are as many as the game writes texts for (consoleWriteLayouts) or gives needs for
// (consoleFollowWindow), at least one. The one on show is chosen from the window's size at each
// redraw.
constexpr int firstLayout = 0;

std::vector<std::string> pending; // the screen being built, translated, not sent yet
bool clearPending = false;        // pending begins a new screen
bool keepScreen = false;
int skipped = 0; // the first layouts, not shown whatever the window's size

// The screens on show: backendBegin's prefix, then the text sent since the last clear, in each
// layout; onShow is the layout the terminal shows. Changed only between backendBlockRedraws and
// backendUnblockRedraws, for a backend's code on another thread.
std::vector<std::string> shown;
std::size_t shownPrefix = 0;
// What was typed at the prompt that waits and not entered yet, as the prompt shows it, then
// the backspaces back to its cursor (promptShown), kept apart from the screen on show and
// shown after it; guarded like shown.
std::string typedText;
int onShow = firstLayout;

// The window watch, from consoleFollowWindow on; changed only between backendBlockRedraws and
// backendUnblockRedraws.
int following = 0;
int fitted = 0;   // the window has fit since the watch began
int tooSmall = 0; // the too-small line is on show, the screens held
std::vector<layoutNeed> needed;
// backendBegin's prefix, then the too-small line, for each width of window (consoleFollowWindow)
std::vector<std::string> tooSmallBytes;

// At least count layouts from now on: one added starts as a copy of the first one, its screen
// on show and its screen being built.
void useLayouts(std::size_t count) {
    if (count <= pending.size()) {
        return;
    }
    const std::string firstPending = pending.empty() ? std::string() : pending[firstLayout];
    const std::string firstShown = shown.empty() ? std::string() : shown[firstLayout];
    backendBlockRedraws();
    pending.resize(count, firstPending);
    shown.resize(count, firstShown);
    backendUnblockRedraws();
}

// The too-small line for a window of size have.
const std::string &tooSmallFor(consoleSize have) {
    const auto last = static_cast<int>(tooSmallBytes.size()) - 1;
    return tooSmallBytes[static_cast<std::size_t>(std::clamp(have.columns, 0, last))];
}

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

// The window's width when the layout was last chosen for it; 0 where it is not known.
int windowColumns = 0;

// The layout for a window of size have: the first, of those not skipped, that it fits; -1
// where none fits. A size not known fits the first.
int layoutFor(consoleSize have) {
    windowColumns = have.columns;
    for (int l = skipped; l < static_cast<int>(needed.size()); ++l) {
        if (windowFits(have, needed[static_cast<std::size_t>(l)].size)) {
            return l;
        }
    }
    return -1;
}

// A centred layout stands in the middle of a window wider than it: each of its lines after as
// many blanks as the window has spare columns on either side. The others stay at the window's
// left edge.
int marginOf(int layout) {
    if (layout < 0 || layout >= static_cast<int>(needed.size())) {
        return 0;
    }
    const layoutNeed &need = needed[static_cast<std::size_t>(layout)];
    const int spare = windowColumns - need.size.columns;
    return need.centred && need.size.columns > 0 && spare > 0 ? spare / 2 : 0;
}

// Appends text to `to` with margin blanks in front of each of its lines that has text; text
// before its first line end continues a line unless atLineStart.
void appendWithMargin(std::string &to, std::string_view text, int margin, bool atLineStart) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (atLineStart && end > start) {
            to.append(static_cast<std::size_t>(margin), ' ');
        }
        const std::size_t through = end < text.size() ? end + 1 : end;
        to.append(text.substr(start, through - start));
        atLineStart = end < text.size();
        start = through;
    }
}

// The screen on show again from scratch, at the margin the window gives it.
void redrawShown() {
    const std::string_view screen = shown[static_cast<std::size_t>(onShow)];
    const int margin = marginOf(onShow);
    if (margin == 0) {
        backendRedraw(screen, typedText);
        return;
    }
    std::string centred(screen.substr(0, shownPrefix));
    appendWithMargin(centred, screen.substr(shownPrefix), margin, true);
    backendRedraw(centred, typedText);
}

// Text that continues the screen on show, or a whole screen, sent at the margin the window
// gives it: in one write, as without one.
void sendWithMargin(std::string_view text, bool newScreen, bool atLineStart) {
    const int margin = marginOf(onShow);
    if (margin == 0) {
        backendSend(text, newScreen);
        return;
    }
    std::string out;
    appendWithMargin(out, text, margin, atLineStart);
    backendSend(out, newScreen);
}

// The screen on show, and its redraw at a wake of the backend's waits; below.
std::string_view shownText();
bool woke(backendWake wake);

} // namespace

consoleKind consoleKindOf() { return backendKind(); }

void consoleBegin() {
    useLayouts(1);
    backendBlockRedraws();
    shown[firstLayout] = backendBegin(closeWindowLine);
    std::fill(shown.begin() + 1, shown.end(), shown[firstLayout]);
    shownPrefix = shown[firstLayout].size();
    backendUnblockRedraws();
}

void consoleWrite(std::string_view text) {
    useLayouts(1);
    for (std::string &p : pending) {
        appendTranslated(p, text);
    }
}

void consoleWriteLayouts(std::span<const std::string> texts) {
    useLayouts(texts.size());
    for (std::size_t l = 0; l < texts.size(); ++l) {
        appendTranslated(pending[l], texts[l]);
    }
}

void consoleSkipLayouts(int count) {
    useLayouts(static_cast<std::size_t>(std::max(count, 0)) + 1);
    backendBlockRedraws();
    skipped = std::max(count, 0);
    onShow = skipped;
    backendUnblockRedraws();
}

// While the too-small line is on show, the screen is kept but not sent: it comes back in full
// once the window fits, from the backend's word or, where the backend looks at the window only
// now and then (Windows: in key waits), at the first flush that finds it fitting.
void consoleFlush() {
    useLayouts(1);
    if (std::all_of(pending.begin(), pending.end(),
                    [](const std::string &p) { return p.empty(); }) &&
        !clearPending) {
        return;
    }
    while (woke(backendWaitForeground())) {
    }
    backendBlockRedraws();
    const auto onShowAt = static_cast<std::size_t>(onShow);
    bool atLineStart = false;
    for (std::size_t l = 0; l < shown.size(); ++l) {
        if (clearPending) {
            shown[l].resize(shownPrefix);
        }
        if (l == onShowAt) {
            atLineStart = shown[l].size() == shownPrefix || shown[l].back() == '\n';
        }
        shown[l] += pending[l];
    }
    const bool newScreen = clearPending;
    clearPending = false;
    const int layout = tooSmall != 0 ? layoutFor(backendWindowSize()) : -1;
    if (layout >= 0) {
        tooSmall = 0;
        onShow = layout;
        sendWithMargin(shownText(), true, true);
    } else if (tooSmall == 0) {
        sendWithMargin(pending[onShowAt], newScreen, atLineStart);
    }
    for (std::string &p : pending) {
        p.clear();
    }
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
        while (woke(backendReadKey())) {
        }
        backendEndKeyWait();
    }
}

bool consoleWaitKeyOrResize() {
    const bool keyboard = backendStartKeyWait();
    consoleFlush();
    if (!keyboard) {
        return true; // no keyboard: nobody can resize for it either; play
    }
    // A change of size ends the wait; a continue too where it may have changed the size.
    backendWake wake = backendReadKeyOrChange();
    while (woke(wake) && wake != backendWake::newSize && !backendWindowChanged()) {
        wake = backendReadKeyOrChange();
    }
    backendEndKeyWait();
    return wake == backendWake::done;
}

consoleSize consoleWindowSize() { return backendWindowSize(); }

bool windowFits(consoleSize have, consoleSize need) {
    if (have.columns <= 0 || have.rows <= 0) {
        return true;
    }
    return have.columns >= need.columns && have.rows >= need.rows;
}

void consoleFollowWindow(std::span<const layoutNeed> needs,
                         const std::vector<std::string> &tooSmallLines) {
    useLayouts(std::max<std::size_t>(needs.size(), 1));
    std::vector<std::string> bytes;
    for (const std::string &line : tooSmallLines) {
        bytes.emplace_back(shown[firstLayout], 0, shownPrefix);
        appendTranslated(bytes.back(), line);
    }
    std::vector<layoutNeed> kept(needs.begin(), needs.end());
    backendBlockRedraws();
    needed = std::move(kept);
    tooSmallBytes = std::move(bytes);
    const int layout = layoutFor(backendWindowSize());
    fitted = layout >= 0 ? 1 : 0;
    if (layout >= 0) {
        onShow = layout;
    }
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
    // After a redraw the pause goes on for what is left of its second.
    for (bool goOn = false; woke(backendSleepSecond(goOn)); goOn = true) {
    }
}

void consoleKeepScreen() { keepScreen = true; }

namespace {

// The window closes as the process ends: the last screen stays on show, with a line of its own
// under it, until a key. The line is not part of the screen kept on the player's buffer.
void holdLastScreen() {
    consoleFlush();
    std::vector<std::size_t> screenEnd(shown.size());
    for (std::size_t l = 0; l < shown.size(); ++l) {
        screenEnd[l] = shown[l].size();
        if (screenEnd[l] > shownPrefix && shown[l].back() != '\n') {
            appendTranslated(pending[l], "\n");
        }
    }
    consoleWrite(closeWindowLine);
    consoleWaitKey();
    backendBlockRedraws();
    for (std::size_t l = 0; l < shown.size(); ++l) {
        shown[l].resize(screenEnd[l]);
    }
    backendUnblockRedraws();
}

} // namespace

void consoleExit(int status) {
    if (backendWindowIsOwn()) {
        holdLastScreen();
    }
    consoleFlush();
    backendExit(status, keepScreen ? shownText() : std::string_view());
}

namespace {

// The screen on show without the prefix: the text sent since the last clear.
std::string_view shownText() {
    if (shown.empty()) {
        return {};
    }
    return std::string_view(shown[static_cast<std::size_t>(onShow)]).substr(shownPrefix);
}

// The screen on show again: after a continue in the foreground (sizeChanged false), or because
// the window's size may have changed (true). Once the game follows the window
// (consoleFollowWindow), a window that has become too small gets the too-small line instead,
// and a change of size before that draws nothing (the size notice watches the window itself).
// A change of layout is a redraw like any other: the whole screen, in the other layout.
void showAgain(bool sizeChanged) {
    if (following == 0) {
        if (!sizeChanged && !shown.empty() &&
            shown[static_cast<std::size_t>(onShow)].size() > shownPrefix) {
            redrawShown();
        }
        return;
    }
    const consoleSize size = backendWindowSize();
    const int layout = layoutFor(size);
    if (layout >= 0) {
        fitted = 1;
        onShow = layout;
    } else if (fitted != 0) {
        tooSmall = 1;
        backendRedraw(tooSmallFor(size), {});
        return;
    }
    tooSmall = 0;
    if (shown[static_cast<std::size_t>(onShow)].size() > shownPrefix) {
        redrawShown();
    }
}

// True when a wait woke for a redraw, which is then done: the caller waits again.
bool woke(backendWake wake) {
    if (wake == backendWake::done) {
        return false;
    }
    showAgain(wake == backendWake::newSize);
    return true;
}

// The columns the prompt's line may take: the typed text stops one short of 80 columns, so it
// never wraps in the smallest window the screens are shown in, and Backspace always finds it.
constexpr std::size_t promptLineLimit = 79;

// The lines entered at each prompt in the run, oldest first, for Up and Down: a prompt is
// known by its line on the screen (the full layout's, which does not change with the window).
// A line is the prompt's where it was entered, whichever reads take its rest.
std::map<std::string, std::vector<std::string>, std::less<>> histories;

// The typed text changes: kept for the redraws as the prompt shows it, and echoed unless the
// too-small line is on show (the redraw when the window fits again shows it).
void showTyped(const promptLine &edit, const std::string &echo) {
    std::string shownTyped = promptShown(edit);
    backendBlockRedraws();
    typedText = std::move(shownTyped);
    if (tooSmall == 0 && !echo.empty()) {
        backendSend(echo, false);
    }
    backendUnblockRedraws();
}

// Reads one line typed at the prompt on show, key by key (backendPromptReadsKeys): sends the
// screen, echoes each key and edits the line (prompt_line.h); what was typed and not entered
// is kept apart from the screen on show and follows it in every redraw. Enter makes the text
// part of the screen on show and gives the line with its line end; false at the end of input.
bool readPromptLine(std::string &line) {
    backendStartPrompt();
    consoleFlush();
    promptLine edit;
    const std::string_view full = shown[firstLayout];
    std::vector<std::string> &history =
        histories[std::string(full.substr(std::min(full.size(), full.rfind('\n') + 1)))];
    edit.history = &history;
    edit.utf8 = backendCharset() != screenCharset::ascii;
    edit.replacement = backendCharset() == screenCharset::utf8 ? "\xEF\xBF\xBD" : "?";
    std::size_t used = 0;
    for (const std::string &layout : shown) {
        used = std::max(used, lineColumns(layout));
    }
    edit.room = used < promptLineLimit ? promptLineLimit - used : 0;
    edit.endWithEnter = backendEndOfInputNeedsEnter();
    const char endOfInput = backendEndOfInputKey();
    std::string echo;
    for (;;) {
        int byte = -1;
        if (woke(backendPromptByte(byte))) {
            continue; // the redraw showed what was typed; the line goes on
        }
        const promptKeyEffect effect =
            byte < 0 ? promptKeyEffect::ended
                     : promptKey(edit, static_cast<unsigned char>(byte), endOfInput, echo);
        if (effect == promptKeyEffect::changed) {
            showTyped(edit, echo);
        } else if (effect == promptKeyEffect::entered) {
            showTyped(edit, echo); // the cursor after the line
            if (!edit.typed.empty()) {
                history.push_back(edit.typed);
            }
            backendBlockRedraws();
            for (std::string &layout : shown) {
                layout += typedText; // entered, it stays on show until the next screen
            }
            typedText.clear();
            backendUnblockRedraws();
            backendEndPrompt();
            line = edit.typed;
            line += '\n';
            return true;
        } else if (effect == promptKeyEffect::ended) {
            showTyped(promptLine{}, {});
            backendEndPrompt();
            return false;
        }
    }
}

// Standard input as the prompts read it on a terminal: a line at a time, typed and edited at
// the prompt, handed to the same formatted reads as a stream's.
class promptInputBuffer : public std::streambuf {
  public:
    void reset() {
        line.clear();
        setg(nullptr, nullptr, nullptr);
    }

  protected:
    int_type underflow() override {
        if (gptr() == egptr()) {
            if (!readPromptLine(line)) {
                return traits_type::eof();
            }
            setg(line.data(), line.data(), line.data() + line.size());
        }
        return traits_type::to_int_type(*gptr());
    }

  private:
    std::string line;
};

// Standard input as a stream (backendStreamInput), read from the backend's buffer a character
// at a time with nothing held here, each once the backend's wait has returned: the screen on
// show is redrawn at a wake while the game waits for its input.
class streamInputBuffer : public std::streambuf {
  public:
    void readFrom(std::streambuf *buffer) { from = buffer; }

  protected:
    int_type underflow() override {
        awaitInput();
        return from->sgetc();
    }
    int_type uflow() override {
        awaitInput();
        return from->sbumpc();
    }

  private:
    static void awaitInput() {
        while (woke(backendStreamWait())) {
        }
    }

    std::streambuf *from = nullptr;
};

// Built on first use, so that nothing of it is constructed before main.
struct inputStreams {
    promptInputBuffer promptBuffer;
    std::istream prompts{&promptBuffer};
    streamInputBuffer streamBuffer;
    std::istream stream{&streamBuffer};
};

inputStreams &inputs() {
    static inputStreams streams;
    return streams;
}

} // namespace

std::istream &consoleInput() {
    inputStreams &in = inputs();
    if (backendPromptReadsKeys()) {
        return in.prompts;
    }
    in.streamBuffer.readFrom(backendStreamInput().rdbuf());
    return in.stream;
}

void screenReset() {
    pending.clear();
    shown.clear();
    needed.clear();
    clearPending = false;
    keepScreen = false;
    skipped = 0;
    shownPrefix = 0;
    typedText.clear();
    onShow = firstLayout;
    following = 0;
    fitted = 0;
    tooSmall = 0;
    tooSmallBytes.clear();
    histories.clear();
    windowColumns = 0;
    inputStreams &in = inputs();
    in.promptBuffer.reset();
    in.prompts.clear();
    in.stream.clear();
}
