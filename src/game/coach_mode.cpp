#include "game/coach_mode.h"

#include <cstdint>

#include "coach/certain_pay.h"
#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/coach_holds.h"
#include "coach/hold_outcomes.h"
#include "coach/practice_tally.h"
#include "coach/session.h"
#include "console/console.h"
#include "core/compact_lines.h"
#include "core/state.h"
#include "game/coach_lines.h"

bool coachMode = false;
bool warnMode = false;

namespace {

coachStudy studied; // the hand as it was dealt
int keptHold = 0;
practiceTally tally;

} // namespace

void coachStudyHand() {
    if (coachMode) {
        studied.pay = coachHolds(card);
        studied.certain = certainHolds(card);
        // After a deal of five the marker stands where the deal started.
        studied.next = shippedStartWorths(card, cardMarker);
        int ids[handSize];
        studied.chart = cardIdsOf(card, ids)
                            ? sessionChartPick(shippedChart(), shippedRules(), ids, cardMarker)
                            : chartPick{0, chartPattern::drawFive, 0};
    }
}

void coachWriteAdvice() {
    if (coachMode) {
        consoleWriteLayouts(coachAdviceText(studied, wager, screenLayout::full),
                            compactLines(coachAdviceText(studied, wager, screenLayout::compact)));
    }
}

bool coachWarnsAbout(int held) {
    return coachMode && warnMode && !tiesWithBest(sessionValuesOf(studied), held);
}

void coachWriteWarning(int held) {
    if (coachMode) {
        consoleWriteLayouts(
            coachWarningText(studied, held, wager, screenLayout::full),
            compactLines(coachWarningText(studied, held, wager, screenLayout::compact)));
    }
}

void coachKeepHold(int held) {
    if (coachMode) {
        keptHold = held;
    }
}

void coachWriteVerdict(long long paid, bool gameOver) {
    if (coachMode) {
        countHand(tally, sessionValuesOf(studied), keptHold, wager, paid,
                  sessionGain(shippedSession()));
        consoleWriteLayouts(
            coachVerdictText(studied, keptHold, wager, screenLayout::full),
            compactLines(coachVerdictText(studied, keptHold, wager, screenLayout::compact)));
        // The first hand of a run explains "next deal" in place of its tally.
        const auto after = [gameOver](screenLayout layout) {
            return gameOver           ? coachSessionText(tally, layout)
                   : tally.hands == 1 ? coachNextDealText(layout)
                                      : coachTallyText(tally, layout);
        };
        consoleWriteLayouts(after(screenLayout::full), compactLines(after(screenLayout::compact)));
    }
}

void coachWriteInputEnd() {
    if (coachMode && tally.hands > 0) {
        consoleWriteLayouts(coachSessionText(tally, screenLayout::full),
                            compactLines(coachSessionText(tally, screenLayout::compact)));
        consoleKeepScreen(); // the session's figures stay in the player's terminal
    }
}

const coachStudy &coachStudiedHand() { return studied; }

void coachResetTally() { tally = practiceTally{}; }
