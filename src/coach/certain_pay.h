// Which holds of a hand pay the same whatever the dealer draws.
#pragma once

#include <cstdint>

#include "core/state.h"

// Bit h set when hold h (bit p: position p kept, as in coachHolds) pays one amount on every
// draw the dealer can make, so that its expected payout is a certain one. Every card must be
// dealt, as for coachHolds; a hand with any other card gets 0.
std::uint32_t certainHolds(const playerCards (&hand)[handSize]);
