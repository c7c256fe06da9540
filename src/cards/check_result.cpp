#include "cards/check_result.h"

#include "cards/hand_rank.h"
#include "console/console.h"
#include "display/main_menu.h"
#include "game/state.h"

void checkResult() {
    mainMenu();
    const handCategory category = rankHand(card);
    consoleWrite("\n\t");
    consoleWrite(categoryMessage(category));
    chips += wager * categoryMultiplier(category);
    if (chips == 0) {
        youLose();
    }
}

void youLose() {
    consoleWrite("\n\t\t\t\t\t\t\tGAME OVER ");
    consoleWrite("\n\t\t\t\t\tThank you for playing Video Poker");
    consoleExit(0);
}
