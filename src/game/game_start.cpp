#include "game/game_start.h"

#include <istream>
#include <limits>
#include <string>

#include "console/console.h"
#include "console/read_input.h"
#include "core/below_board.h"
#include "core/state.h"
#include "game/card_generator.h"
#include "game/check_result.h"
#include "game/coach_mode.h"
#include "game/main_menu.h"
#include "game/main_scr.h"
#include "game/size_notice.h"

namespace {

// Standard input has ended, so no entry can ever come: leave cleanly instead of re-prompting.
[[noreturn]] void inputEnded() {
    coachWriteInputEnd();
    writeBelowBoard(inputEndedText);
    consoleExit(0);
}

// Reads wagers until one is from 1 to 10 and within the chips. Each value is stored before
// it is checked, so the board after a rejection shows the rejected number.
void takeWager() {
    for (;;) {
        writeBelowBoard(wagerPromptText);
        consoleFlush();
        if (readInteger(consoleInput(), wager) == readStatus::end) {
            inputEnded();
        }
        if (wager > 10 || wager <= 0) {
            mainMenu();
            writeBelowBoard(invalidWagerText);
        } else if (wager > chips) {
            mainMenu();
            writeBelowBoard(tooFewChipsText);
        } else {
            return;
        }
    }
}

// The hold a word names: bit p set when the digit of position p (1 to 5) is in the word, of
// which readWord keeps the first five characters.
int holdOf(const std::string &holdWord) {
    int held = 0;
    for (int p = 0; p < handSize; ++p) {
        if (holdWord.find(static_cast<char>('1' + p)) != std::string::npos) {
            held |= 1 << p;
        }
    }
    return held;
}

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The answer to the warning, on the line after the hold word's: what was typed after the hold
// word came before the warning, so the rest of its line is dropped. A blank line (Enter) keeps
// the hold and leaves `word` empty; otherwise the line's first word is read as at the hold
// prompt, the rest of the line left pending.
readStatus readAnswer(std::istream &in, std::string &word) {
    word.clear();
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    for (int c = in.peek(); c != std::char_traits<char>::eof(); c = in.peek()) {
        if (c == '\n') {
            in.get();
            return readStatus::ok;
        }
        if (!isBlank(c)) {
            return readWord(in, word, 5);
        }
        in.get();
    }
    return readStatus::end;
}

// The hold prompt and its word, then with --warn, when the hold pays less than the best, the
// warning and the prompt once more: the hold then goes as answered, without a second warning.
int takeHold() {
    coachWriteAdvice();
    writeBelowBoard(holdPromptText);
    consoleFlush();
    std::string holdWord;
    if (readWord(consoleInput(), holdWord, 5) == readStatus::end) {
        inputEnded();
    }
    const int held = holdOf(holdWord);
    if (!coachWarnsAbout(held)) {
        return held;
    }
    mainMenu();
    coachWriteAdvice();
    coachWriteWarning(held);
    writeBelowBoard(holdPromptText);
    consoleFlush();
    std::string answer;
    if (readAnswer(consoleInput(), answer) == readStatus::end) {
        inputEnded();
    }
    return answer.empty() ? held : holdOf(answer);
}

void holdAndDraw() {
    const int held = takeHold();
    coachKeepHold(held);
    for (int p = 0; p < handSize; ++p) {
        if ((held & (1 << p)) == 0) {
            cardMarker = p;
            cardGenerator();
            mainMenu();
        }
    }
}

void revealReplacements() {
    for (playerCards &c : card) {
        if (c.hide == 1) {
            c.hide = 0;
            consoleSleepSecond();
            mainMenu();
        }
    }
}

} // namespace

void gameStart() {
    consoleSeedRandom(static_cast<std::uint32_t>(consoleTime()));
    for (int dealt = 0; dealt < handSize; ++dealt) {
        cardGenerator();
    }
    mainMenu();
    wager = 0;
    takeWager();
    chips -= wager;
    for (playerCards &c : card) {
        c.hide = 0;
    }
    coachStudyHand(); // before the board, so the board and the advice go out together
    mainMenu();
    holdAndDraw();
    mainMenu();
    revealReplacements();
    mainMenu();
    checkResult();
}

void mainLoop() {
    consoleBegin();
    consoleSkipLayouts(skippedLayouts());
    sizeNotice();
    mainScr();
    for (;;) {
        mainMenu();
        gameStart();
        consoleWaitKey();
    }
}
