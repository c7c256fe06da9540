// The strategy chart: a short ranked list of hand patterns, each with the cards it keeps. A
// player takes the first line the hand matches. The patterns read ranks and suits, and one of
// them a position (the card at position 5 alone); when a line matches more than one set of
// cards, the cards further left are kept. The lines' order is derived from the exact per-hold
// payouts (bench/chart_derive.cpp) and shipped in chart_lines.inc.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "coach/coach_holds.h"
#include "core/state.h"

// Every pattern the chart can use, made hands first.
enum class chartPattern : int {
    royalFlush,
    straightFlush,
    fourOfAKind,
    fullHouse,
    flush,
    straight,
    threeOfAKind,
    twoPairs,
    onePair,
    royal4,
    royal3,
    royal2,
    straightFlush4Open,
    straightFlush4Inside,
    straightFlush3Gap0,
    straightFlush3Gap1,
    straightFlush3Gap2,
    straightFlush2Gap0,
    straightFlush2Gap1,
    straightFlush2Gap2,
    straightFlush2Gap3,
    straight4Open,
    straight4Inside,
    straight3Gap0,
    straight3Gap1,
    straight3Gap2,
    straight2Gap0,
    straight2Gap1,
    straight2Gap2,
    straight2Gap3,
    flush4,
    flush3,
    flush2,
    oneMiddleCard,
    oneCardNearMiddle,
    fifthCard,
    drawFive,
};
inline constexpr int patternCount = static_cast<int>(chartPattern::drawFive) + 1;

// The pattern in plain words ("four to a flush") and what to hold ("hold the four").
std::string_view patternName(chartPattern pattern);
std::string_view patternHoldWords(chartPattern pattern);
// The pattern's name in code ("flush4"), as chart_lines.inc spells it.
std::string_view patternEnumName(chartPattern pattern);

// For each pattern, the hold (bit p keeps position p) it takes on this hand, or -1 when the
// hand does not match it. Cards are suit * 13 + rank and may repeat.
void patternHolds(const int (&cards)[handSize], int (&holdOf)[patternCount]);

// For each hold, the patterns whose cards it keeps (bit p: chartPattern p): a hand can match
// a pattern with more than one set of cards.
void holdPatterns(const int (&cards)[handSize], std::uint64_t (&patternsOf)[holdCount]);

// The shipped chart, best line first; its last line matches every hand.
const std::vector<chartPattern> &shippedChart();

// The session rules on top of a chart: of the lines the hand matches, and of the sets of
// cards each matches, the one with the highest line worth plus the worth of where its draw
// leaves the next deal's start.
struct sessionRules {
    double lineWorth[patternCount] = {}; // by pattern: the average pay of its hold when played
    double nextStart[handSize] = {};     // by the marker the draw leaves (position after the
                                         // last card replaced, 0 after the fifth)
};
const sessionRules &shippedRules();

struct chartPick {
    int line = 0; // 1 for the first line
    chartPattern pattern = chartPattern::drawFive;
    int hold = 0;
};

// The first line of `chart` the hand matches; the chart's last line must match every hand
// (drawing all five, or the card at position 5).
chartPick chartPickOf(const std::vector<chartPattern> &chart, const int (&cards)[handSize]);
// The same on the shipped chart, for a dealt hand (every card dealt).
chartPick shippedChartPick(const playerCards (&hand)[handSize]);

// A numbered chart line as --strategy prints it: "7. four to a flush: hold the four".
std::string chartLineText(const std::vector<chartPattern> &chart, int line);
