// Cards written as text, for the tests, the benchmarks and the fuzz target's messages:
// "Ah Xd Qs" is ace of hearts, ten of diamonds, queen of spades. The one reader and writer of
// this notation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/state.h"

// The ranks in ace-low order, 'X' the ten, and the suits' letters in the order of their codes
// 3, 4, 5, 6 (hearts, diamonds, clubs, spades).
inline constexpr std::string_view rankSymbols = "A23456789XJQK";
inline constexpr std::string_view suitLetters = "hdcs";

// The cards of a space-separated list, face up; std::invalid_argument for anything else.
std::vector<playerCards> cardsOf(std::string_view text);

// Five cards into a hand, face up.
void putHand(std::string_view text, playerCards (&hand)[handSize]);

// Puts five cards into the game's hand, face up.
void setHand(std::string_view text);

// The random numbers that make the dealer draw these cards in order: suit index, rank index.
std::vector<std::uint32_t> randomsFor(std::string_view text);

// One card as text ("Ah"); a face-down card reads "--", an unknown byte '?'.
std::string cardText(const playerCards &c);

// A hand as "Ah 2d -- Xc Ks".
std::string handText(const playerCards (&hand)[handSize]);

// The game's hand as "Ah 2d -- Xc Ks".
std::string handText();
