/*
 * Copies the game's global state into one value, so the layouts are filled from the same figures.
 */
#include "game/layout_texts.h"

#include <algorithm>

#include "core/state.h"

boardValues boardValuesNow() {
    boardValues values;
    values.chips = chips;
    values.wager = wager;
    std::copy(card, card + handSize, values.cards);
    std::copy(paymatrix, paymatrix + payTableRows, values.pay);
    return values;
}
