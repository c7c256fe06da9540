// What every deal shares: the value of each hold keeping at most three cards, for every
// choice of kept cards, and what the holds keeping four or five are worked out from. With
// these the 32 hold values of a hand are a few lookups instead of the coach's full sums.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/coach_holds.h"
#include "coach/hold_outcomes.h"

inline constexpr int fourRankMultisets = 1820; // multisets of four ranks out of thirteen

// A hold's value depends only on the kept cards and their positions, and not on which suit
// is which. A hold keeping at most three cards has a slot for every choice of its kept cards
// (repeats included), and the slots whose cards are the same up to suits share one shape,
// the kept cards with their suits renamed in order of first appearance.
struct oddsTables {
    int slotOffset[holdCount] = {};     // first slot of each hold keeping at most three cards
    std::vector<double> value;          // by slot: the hold's expected pay per chip
    std::vector<std::int32_t> shape;    // by slot: its shape
    std::vector<outcomeChances> chance; // by shape: the chance of each final category

    // A hand of five ranks by its multiset index: pay and category, mixed suits or a flush.
    std::vector<std::uint8_t> pay[2];
    std::vector<std::uint8_t> category[2];
    // Four kept ranks (multiset index of four) and the rank of the fifth card: the five's
    // multiset index; and over every fifth card of the deck, the pay of the mixed-suit
    // hands plus what the flushes add (the flushes when the four share a suit).
    std::vector<std::int16_t> withFifth; // by four * 13 + rank
    std::vector<std::int32_t> fifthPaySum[2];
    int share[rankCount][handSize] = {}; // rankShare
};

// Works out the shapes' chances on `threads` threads.
oddsTables buildOddsTables(int threads);

// The slot of a hold keeping at most three cards of the hand.
int slotOf(const oddsTables &tables, const int (&cards)[handSize], int hold);

// The expected pay per chip of every hold of the hand, as coachHolds gives them (to
// rounding). The hand may hold identical cards.
void tableHoldValues(const oddsTables &tables, const int (&cards)[handSize],
                     double (&values)[holdCount]);

// The hold the coach names for these values (bestHold's rule): the highest value, and of the
// holds within a billionth of it, the one keeping the fewest cards, then the first positions.
int bestOf(const double (&values)[holdCount]);

// For the hold that replaces only position q: how many of the cards it can draw make each
// category, and how many it can draw (52 less the distinct cards below q).
int fourHoldCounts(const oddsTables &tables, const int (&cards)[handSize], int q,
                   std::int64_t (&counts)[outcomeCount]);

// The category of the whole hand.
handCategory handCategoryOf(const oddsTables &tables, const int (&cards)[handSize]);
