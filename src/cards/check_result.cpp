/*
 * Settles a hand: ranks the cards, writes the messages, credits the wager times the category's
 * multiplier and ends the process when the balance is zero.
 */
#include "cards/check_result.h"

#include "cards/hand_rank.h"
#include "console/console.h"
#include "display/main_menu.h"
#include "game/below_board.h"
#include "game/coach_mode.h"
#include "game/state.h"

void checkResult() {
    mainMenu();
    const handCategory category = rankHand(card);
    consoleWrite(outcomeLeadText);
    consoleWrite(categoryMessage(category));
    coachWriteVerdict();
    // A multiplier of 0 leaves chips unchanged; the wager isn't subtracted here.
    chips += wager * categoryMultiplier(category);
    if (chips == 0) {
        youLose();
    }
}

void youLose() {
    consoleWrite(gameOverText);
    consoleKeepScreen(); // the result stays in the player's terminal
    consoleExit(0);
}
