/*
 * Settles a final hand below a freshly drawn board, paying before the coach's verdict, and ends
 * the run when the chips are gone.
 */
#include "game/check_result.h"

#include <cstdint>

#include "console/console.h"
#include "core/below_board.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "game/coach_mode.h"
#include "game/main_menu.h"

void checkResult() {
    mainMenu();
    const outcome &result = outcomeOf(rankHand(card));
    writeBelowBoard(result.line);
    const std::int32_t paid = wager * result.multiplier;
    chips += paid;
    coachWriteVerdict(paid, chips == 0);
    // Tested after the payout, so a paying last wager plays on.
    if (chips == 0) {
        youLose();
    }
}

void youLose() {
    writeBelowBoard(gameOverText);
    consoleKeepScreen(); // the result stays in the player's terminal
    consoleExit(0);
}
