// The lines coach mode adds: the advice above the hold prompt; after the outcome line, what the
// typed hold paid against the best and the practice tally so far; at the end of the run, the
// session's figures; and, with --warn, the warning before a hold that pays less than the best.
// Pure texts from the coach's values, each a form of coach_forms.h filled in.
//
// A hold is named as it is typed at the prompt: "hold 134"; keeping all five is "hold 12345
// (stand pat)" and keeping none "hold 0 (draw all)". A figure is the hold's payout for the
// wager staked, in chips: "pays 5.18 on average for your 5", or "always pays 125 for your 5"
// when every draw pays the same; an average has two decimals, a certain payout is a whole
// number of chips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "coach/chart.h"
#include "coach/coach_holds.h"
#include "coach/practice_tally.h"
#include "core/layout.h"

// A hold as it is typed at the prompt: "134"; keeping all five "12345 (stand pat)" and
// keeping none "0 (draw all)". The coach's lines and --analyse name holds so.
std::string holdForm(int hold);

// A hold as the coach's lines name it: as holdForm in the full board, by its digits alone
// ("12345", "0") in the compact one.
std::string coachHoldName(int hold, screenLayout layout);

// Chips rounded to the given decimals: chipsText(2.4092, 2) is "2.41", chipsText(2.4092, 3)
// "2.409".
std::string chipsText(double chips, int decimals = 2);

// Chips given away: two decimals, or as many more, up to nine, as it takes to show a positive
// amount as more than nothing (givenAwayText(0.004) is "0.004"). Two holds that do not tie
// differ by more than a billionth of a chip (tiesWithBest), which nine decimals show.
inline constexpr int givenAwayDecimals = 9;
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
// `chart`: the strategy chart's line for the hand, with its session rules (line 0 until a hand
// is studied).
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

// The coach's lines for the session, each from a form of coach_forms.h. Every dealt hand has
// a line of the chart (study.chart.line from 1). The advice names the chart's line and its
// hold, with its payout and what the draw is worth to the next deal when the hold is the best
// for the session, else how much more the session-best hold is worth. A line that would pass
// the board's width leaves out the chart line's pattern.
std::string coachAdviceText(const coachStudy &study, int wager, screenLayout layout);
// The verdict against the session-best hold: what a hold that is not the best (nor ties with
// it) gave away against the best, and the chart's line; else the best with its payout (and its
// next deal where the hand's own best is another), or the tie with the best.
std::string coachVerdictText(const coachStudy &study, int held, int wager, screenLayout layout);
// The warning (--warn) between the advice and the hold prompt asked again, with its line end,
// in session values: what the hold typed (bit p: position p) gives away against the best.
std::string coachWarningText(const coachStudy &study, int held, int wager, screenLayout layout);

// The columns a text takes, its widest row: a tab to the next multiple of 8.
std::size_t coachLineColumns(std::string_view text);
// The board's width, the widest a line naming the chart's pattern may be.
std::size_t coachBoardColumns(screenLayout layout);
