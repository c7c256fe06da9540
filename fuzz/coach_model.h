// The run checker's reading of coach mode: the advice above the hold prompt, the verdict and
// the practice tally after the outcome line, and the session's figures at game over and at the
// end of input, in the wording of the tests' texts. The values of the holds,
// and which of them pay the same on every draw, come from the coach (the oracle for the
// figures), checked where they are known without it: keeping all five pays what the hand
// pays, always; drawing all five is the same for every hand, and never certain. The choice of
// the best and the next best hold, the ties, the decimals and the wording are the model's own.
#pragma once

#include <cstdint>
#include <string>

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
};

// What is wrong with the coach's figures for the hand, where the model knows them without
// the coach; nullptr when nothing is.
const char *knownFigureFault(const coachFigures &f, const playerCards (&hand)[handSize]);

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
// session-best play's expectation.
struct tallyModel {
    int hands = 0;
    int advised = 0;
    double givenAway = 0;
    long long won = 0;
    double bestExpected = 0;
};

// Counts a settled hand: the hold kept, the wager and what settlement paid.
void countHand(tallyModel &t, const coachFigures &f, int held, int wager, long long paid);

// The tally line after the verdict, with the line end in front.
std::string expectedTally(const tallyModel &t);

// The session's line, at game over in place of the tally and at the end of input, with the
// line end in front.
std::string expectedSession(const tallyModel &t);
