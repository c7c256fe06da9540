/*
 * Defines the one copy of the game's shared values and a reset for those that change during play.
 */
#include "core/state.h"

playerCards card[handSize] = {};
std::int32_t chips = 50;
std::int32_t wager = 0;
const std::int32_t paymatrix[9] = {250, 50, 25, 9, 6, 4, 3, 2, 1};
const char cardNumber[13] = {'A', '2', '3', '4', '5', '6', '7', '8', '9', 'X', 'J', 'Q', 'K'};
const char cardSuit[4] = {3, 4, 5, 6};
std::int32_t cardMarker = 0;

void resetState() {
    for (playerCards &c : card) {
        c = playerCards{};
    }
    // Repeats the starting value given above; change both together.
    chips = 50;
    wager = 0;
    cardMarker = 0;
}
