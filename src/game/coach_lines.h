// The lines coach mode adds: the advice above the hold prompt; after the outcome line, what the
// typed hold paid against the best and the practice tally so far; at the end of the run, the
// session's figures; and, with --warn, the warning before a hold that pays less than the best.
// Pure texts from the coach's values.
//
// A hold is named as it is typed at the prompt: "hold 134"; keeping all five is "hold 12345
// (stand pat)" and keeping none "hold 0 (draw all)". A figure is the hold's payout for the
// wager staked, in chips: "pays 5.18 on average for your 5", or "always pays 125 for your 5"
// when every draw pays the same. Two figures side by side get as many decimals as it takes
// to tell them apart; a certain payout is a whole number of chips.
#pragma once

#include <cstdint>
#include <string>

#include "coach/chart.h"
#include "coach/coach_holds.h"
#include "coach/practice_tally.h"
#include "core/layout.h"

// A hold as it is typed at the prompt: "134"; keeping all five "12345 (stand pat)" and
// keeping none "0 (draw all)". The coach's lines and --analyse name holds so.
std::string holdForm(int hold);

// Chips rounded to the given decimals: chipsText(2.4092, 2) is "2.41", chipsText(2.4092, 3)
// "2.409".
std::string chipsText(double chips, int decimals = 2);

// The line printed between the board and the hold prompt's "eg: 134" line, with its line
// end: the best hold and its payout, then the next best and its payout, or that the two tie.
// `certain`: bit h set when hold h pays the same on every draw (certainHolds).
std::string coachAdviceText(const holdValues &values, std::uint32_t certain, int wager,
                            screenLayout layout = screenLayout::full);

// The line printed after the outcome line, with the line end in front of it as the outcome
// line has: what the hold the player kept (bit p: position p) pays, and the best hold's
// payout when it was not the best or tied with it.
std::string coachVerdictText(const holdValues &values, std::uint32_t certain, int held, int wager,
                             screenLayout layout = screenLayout::full);

// Chips given away: two decimals, or as many more, up to nine, as it takes to show a positive
// amount as more than nothing (givenAwayText(0.004) is "0.004").
std::string givenAwayText(double chips);

// The line after the verdict, with the line end in front of it: the hands played as advised
// so far and what the others gave away on average, in chips.
std::string coachTallyText(const practiceTally &tally, screenLayout layout = screenLayout::full);

// The session lines, at game over in place of the tally and at the end of input, with the line
// end in front of it: the hands, those played as advised, the chips given away; then the
// chips staked, paid back and the net, and what the session-best play expects to pay back
// for the same stakes (its gain times the stakes).
std::string coachSessionText(const practiceTally &tally, screenLayout layout = screenLayout::full);

// What the coach knows of a hand for the session: every hold's payout per chip (coachHolds),
// the holds whose payout is certain (certainHolds), and the worth per chip of the start each
// hold leaves the next deal, relative to a start at position 1 (nextStartWorth).
// `chart`: the strategy chart's line for the hand, with its session rules (line 0 when the
// lines are asked for without one).
struct coachStudy {
    holdValues pay{};
    std::uint32_t certain = 0;
    holdValues next{};
    chartPick chart{0, chartPattern::drawFive, 0};
};

// The line that explains "next deal" once, on the first coached hand of a run, in place of
// the tally line, with the line end in front of it.
std::string coachNextDealText(screenLayout layout);

// Each hold's session value: its payout plus the next start's worth.
holdValues sessionValuesOf(const coachStudy &study);

// The coach's lines for the session. With a chart line, the advice names it and its hold,
// with its payout and what the draw is worth to the next deal when the hold is the best, else
// how much more the session-best hold is worth. Without one, the advice names the
// session-best hold; where the best for this hand alone is another, the line gives the
// session-best's payout and the next deal's worth, and the best for the hand alone with its
// payout; else it is the line above.
std::string coachAdviceText(const coachStudy &study, int wager, screenLayout layout);
// The verdict against the session-best hold. With a chart line and a hold that is not the
// best (nor ties with it): what the hold gave away against the best, and the chart's line.
// Else in the hand's own figures when they tell it (the best, a tie, or a hold that pays less
// and leaves the same start), else each hold's payout and next deal.
std::string coachVerdictText(const coachStudy &study, int held, int wager, screenLayout layout);
// The warning, in session values: what the hold typed is worth less than the session-best.
std::string coachWarningText(const coachStudy &study, int held, int wager, screenLayout layout);

// The warning (--warn) between the advice and the hold prompt asked again, with its line end:
// what the hold typed (bit p: position p) is worth less than the best, on average, in chips.
std::string coachWarningText(const holdValues &values, int held, int wager,
                             screenLayout layout = screenLayout::full);
