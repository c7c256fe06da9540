// The two lines coach mode adds: the advice above the hold prompt and, after the outcome
// line, what the typed hold was worth. Pure texts from the coach's values.
#pragma once

#include <string>

#include "coach/coach_holds.h"

// Chips with two decimals, "2.41", rounded to the nearest hundredth.
std::string chipsText(double chips);

// The line printed between the board and the hold prompt's "eg: 134" line, with its line
// end: the best hold, its expected payout and that of drawing all five, in chips for the
// wager.
std::string coachAdviceText(const holdValues &values, int wager);

// The line printed after the outcome line, with the line end in front of it as the outcome
// line has: the expected payout of the hold the player kept (bit p: position p) and of the
// best hold, in chips for the wager.
std::string coachVerdictText(const holdValues &values, int held, int wager);
