// The run checker's reading of coach mode: the advice above the hold prompt and the verdict
// after the outcome line, in the wording of the test-side text copy. The values of the holds,
// and which of them pay the same on every draw, come from the coach (the oracle for the
// figures), checked where they are known without it: keeping all five pays what the hand
// pays, always; drawing all five is the same for every hand, and never certain. The choice of
// the best and the next best hold, the ties, the decimals and the wording are the model's own.
#pragma once

#include <cstdint>
#include <string>

#include "coach/coach_holds.h"
#include "core/state.h"

// What the coach says of one hand: every hold's value per chip of wager, and bit h set when
// hold h pays the same on every draw.
struct coachFigures {
    holdValues values{};
    std::uint32_t certain = 0;
};

// What is wrong with the coach's figures for the hand, where the model knows them without
// the coach; nullptr when nothing is.
const char *knownFigureFault(const coachFigures &f, const playerCards (&hand)[handSize]);

// The advice line for those figures at the wager, with its line end.
std::string expectedAdvice(const coachFigures &f, int wager);

// The verdict for the hold kept (bit p: position p kept), with the line end in front.
std::string expectedVerdict(const coachFigures &f, int held, int wager);
