// The run checker's reading of coach mode: the advice above the hold prompt, the verdict and
// the practice tally after the outcome line, and the session's figures at game over and at the
// end of input. The values of the holds, which of them pay the same on every draw, and the
// strategy chart's line for the hand come from the coach (the oracle for the figures), checked
// where they are known without it: keeping all five pays what the hand pays, always; drawing
// all five is the same for every hand, and never certain; the chart's hold keeps as many cards
// as its pattern names. The choice of the best hold, the ties, the decimals, the signs and
// which form each line takes are the model's own; the forms' wording is the game's table
// (game/coach_forms.h), filled in by the model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "coach/chart.h"
#include "coach/coach_holds.h"
#include "core/state.h"

// What the coach says of one hand: every hold's value per chip of wager, bit h set when hold
// h pays the same on every draw, and the worth per chip of the start each hold leaves the
// next deal (the session's solution, the oracle for it); `gain` is the session-best play's
// return per chip.
struct coachFigures {
    holdValues values{};
    std::uint32_t certain = 0;
    holdValues next{};
    double gain = 0;
    // The chart's line for the hand (1 for the first), its pattern and the pattern's name in
    // the game's words, and the hold it takes (bit p: position p kept).
    int chartLine = 0;
    chartPattern pattern = chartPattern::drawFive;
    std::string patternName;
    int chartHold = 0;
};

// What is wrong with the coach's figures for the hand, where the model knows them without
// the coach; nullptr when nothing is.
const char *knownFigureFault(const coachFigures &f, const playerCards (&hand)[handSize]);

// What is wrong with the chart's line for the hand, for a chart of `chartSize` lines: a line
// outside it, a hold that is none of the 32, or one that keeps other than its pattern's cards;
// nullptr when nothing is.
const char *knownChartFault(const coachFigures &f, std::size_t chartSize);

// The advice line for those figures at the wager, with its line end.
std::string expectedAdvice(const coachFigures &f, int wager);

// The verdict for the hold kept (bit p: position p kept), with the line end in front.
std::string expectedVerdict(const coachFigures &f, int held, int wager);

// True when --warn warns about the hold kept (bit p: position p): it is worth less than the best.
bool warnsAbout(const coachFigures &f, int held);

// The warning about that hold at the wager, with its line end.
std::string expectedWarning(const coachFigures &f, int held, int wager);

// The practice tally, as the model keeps it: the hands settled, those whose hold was worth as
// much as the best for the session, the chips the others gave away, the chips paid and the
// chips staked and the session-best play's expectation.
struct tallyModel {
    int hands = 0;
    int advised = 0;
    double givenAway = 0;
    long long won = 0;
    long long staked = 0;
    double bestExpected = 0;
};

// Counts a settled hand: the hold kept, the wager and what settlement paid.
void countHand(tallyModel &t, const coachFigures &f, int held, int wager, long long paid);

// The line after the verdict, with the line end in front: the tally, but on the first hand of
// a run what "next deal" means.
std::string expectedTally(const tallyModel &t);

// The session's line, at game over in place of the tally and at the end of input, with the
// line end in front.
std::string expectedSession(const tallyModel &t);
