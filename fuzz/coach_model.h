// The run checker's reading of coach mode: the advice above the hold prompt and the verdict
// after the outcome line, in the wording of the test-side text copy. The values of the holds
// come from the coach (the oracle for the figures), checked where they are known without it:
// keeping all five pays what the hand pays, and drawing all five is the same for every hand.
// The choice of the best hold, the rounding and the wording are the model's own.
#pragma once

#include <string>

#include "coach/coach_holds.h"
#include "core/state.h"

// What is wrong with the coach's values of the hand's holds, where the model knows them
// without the coach; nullptr when nothing is.
const char *knownValueFault(const holdValues &values, const playerCards (&hand)[handSize]);

// The advice line for those values at the wager, with its line end.
std::string expectedAdvice(const holdValues &values, int wager);

// The verdict for the hold kept (bit p: position p kept), with the line end in front.
std::string expectedVerdict(const holdValues &values, int held, int wager);
