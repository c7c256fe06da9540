#include "game/game_start.h"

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
    consoleWrite(inputEndedText);
    consoleExit(0);
}

// Reads wagers until one is from 1 to 10 and within the chips. Each value is stored before
// it is checked, so the board after a rejection shows the rejected number.
void takeWager() {
    for (;;) {
        consoleWrite(wagerPromptText);
        consoleFlush();
        if (readInteger(consoleInput(), wager) == readStatus::end) {
            inputEnded();
        }
        if (wager > 10 || wager <= 0) {
            mainMenu();
            consoleWrite(invalidWagerText);
        } else if (wager > chips) {
            mainMenu();
            consoleWrite(tooFewChipsText);
        } else {
            return;
        }
    }
}

// The card at position p is held when its digit (1 to 5) is in the hold word, of which
// readWord keeps the first five characters.
bool isHeld(const std::string &holdWord, int p) {
    return holdWord.find(static_cast<char>('1' + p)) != std::string::npos;
}

void holdAndDraw() {
    coachWriteAdvice();
    consoleWrite(holdPromptText);
    consoleFlush();
    std::string holdWord;
    if (readWord(consoleInput(), holdWord, 5) == readStatus::end) {
        inputEnded();
    }
    int held = 0;
    for (int p = 0; p < handSize; ++p) {
        if (isHeld(holdWord, p)) {
            held |= 1 << p;
        }
    }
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
    sizeNotice();
    mainScr();
    for (;;) {
        mainMenu();
        gameStart();
        consoleWaitKey();
    }
}
