// Hands written as text for tests: "Ah Xd Qs" is ace of hearts, ten of diamonds, queen of
// spades. Ranks from "A23456789XJQK", suits h d c s (codes 3, 4, 5, 6).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

// The cards of a space-separated list, face up.
std::vector<playerCards> cardsOf(std::string_view text);

// Puts five cards into the hand, face up.
void setHand(std::string_view text);

// The random numbers that make the dealer draw these cards in order: suit index, rank index.
std::vector<std::uint32_t> randomsFor(std::string_view text);

// One card as text ("Ah"); a face-down card reads "--", an unknown byte '?'.
std::string cardText(const playerCards &c);

// The hand as "Ah 2d -- Xc Ks".
std::string handText();
