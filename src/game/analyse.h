// --analyse: every hold of a hand the player writes down, from the best to the worst for the
// session: the coach's exact average payout of each, plus the worth of the start it leaves
// (the session's solution), for a deal that started where --start says.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coach/coach_holds.h"
#include "core/state.h"

// What is wrong with --analyse's or --start's value, after "kavrel-poker: --analyse: " (the
// usage error's badValueForm). %s: the word that is not a card, with its control characters
// escaped (\t, \033) and cut to fit the line; %d: the number of words.
inline constexpr std::string_view notACardForm = "'%s' is not a card";
inline constexpr std::string_view notFiveCardsForm = "a hand is five cards, not %d";
// %s: either of the two above; then what a hand is.
inline constexpr std::string_view badHandForm =
    "%s\nA hand is five cards such as \"KC 9C QS 6S 7C\": ranks A 2 3 4 5 6 7 8 9 10\n"
    "(or T) J Q K, suits H D C S (or the suit symbols).";
// %s: --start's value, escaped and cut as a card's word.
inline constexpr std::string_view badStartForm = "'%s' is not a position from 1 to 5";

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

// The answer to --analyse for the hand dealt from position `start` (1 to 5, as the player
// counts; `startGiven` false when --start was not given and position 1 is assumed): the hand,
// then one row per hold, ranked by session value.
std::string analysisText(const playerCards (&hand)[handSize], int start = 1,
                         bool startGiven = false);

// The lines under the table: the chart's line for the hand and its hold ("chart: line 9
// (four to a flush): hold 1235", "hold 0" for drawing all five), and what following it gives
// away on this hand where its hold is not the best. With `startGiven`, the chart plays with
// its session rules and is judged against the session-best hold; else against the best for
// the hand alone.
std::string chartAnalysisText(const playerCards (&hand)[handSize], int start, bool startGiven);

// The session values of the hand's holds: payout plus the next start's worth, per chip.
holdValues sessionValuesOf(const playerCards (&hand)[handSize], int start);

// Reads --start's value: a position from 1 to 5, or nothing.
std::optional<int> readStart(std::string_view text);

// The checks of --analyse's and --start's values in the options table: nothing when the
// value can be read, else what is wrong with it (the hand's with what a hand is).
std::optional<std::string> handValueError(std::string_view text);
std::optional<std::string> startValueError(std::string_view text);

// The usage error for a --start that is not a position.
std::string badStartText(const std::string &text);

// The usage error for a hand that cannot be read, for standard error.
std::string badHandText(const std::string &reason);

// Answers --analyse: the analysis on standard output (status 0, or 1 when it cannot be
// written), or the usage error on standard error (status 2).
int runAnalyse(const std::string &text, const std::optional<std::string> &start = std::nullopt);
