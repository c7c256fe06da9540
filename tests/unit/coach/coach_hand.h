// A hand for the coach written as text ("Ah Xd Qs 2c 2c"), see card_notation.h.
#pragma once

#include <string_view>
#include <vector>

#include "card_notation.h"
#include "core/state.h"

struct coachHand {
    playerCards cards[handSize];
};

inline coachHand handOf(std::string_view text) {
    const std::vector<playerCards> list = cardsOf(text);
    coachHand h{};
    for (int i = 0; i < handSize && i < static_cast<int>(list.size()); ++i) {
        h.cards[i] = list[static_cast<std::size_t>(i)];
    }
    return h;
}
