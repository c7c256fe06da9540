// A hand for the coach written as text ("Ah Xd Qs 2c 2c"), see card_notation.h.
#pragma once

#include <string_view>

#include "card_notation.h"
#include "core/state.h"

struct coachHand {
    playerCards cards[handSize];
};

// Five cards, or std::invalid_argument (putHand): a mistyped hand fails its test at once.
inline coachHand handOf(std::string_view text) {
    coachHand h{};
    putHand(text, h.cards);
    return h;
}
