// --analyse: every hold of a hand the player writes down, from the best to the worst, with
// the coach's exact average payout of each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/coach_holds.h"
#include "core/state.h"

// Reads five cards separated by white space, in position order: a rank (A 2 3 4 5 6 7 8 9
// 10 J Q K, or T for 10) and a suit (H D C S, or the symbols ♥ ♦ ♣ ♠ in UTF-8, each of them
// optionally followed by the emoji variation selector U+FE0F); letters in either case.
// Identical cards are allowed. On success fills `hand` (face up) and returns nothing; else
// returns what is wrong, naming the card that is not one.
std::optional<std::string> readHand(std::string_view text, playerCards (&hand)[handSize]);

struct rankedHold {
    int hold;
    double value; // average payout per chip staked
    int place;    // 1 for the best; holds that tie share a place
    bool tie;     // it ties with another hold
};

// The 32 holds from the highest value down. Holds whose values agree within a billionth of
// a chip (relative above one chip) tie; within a tie the coach's order holds (fewer cards
// kept, then the lower positions), so the first row is the coach's best hold.
std::vector<rankedHold> rankHolds(const holdValues &values);

// The answer to --analyse for the hand: the hand, then one row per hold.
std::string analysisText(const playerCards (&hand)[handSize]);

// The usage error for a hand that cannot be read, for standard error.
std::string badHandText(const std::string &reason);

// Answers --analyse: the analysis on standard output (status 0, or 1 when it cannot be
// written), or the usage error on standard error (status 2).
int runAnalyse(const std::string &text);
