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
#include "core/below_lines.h"
#include "core/state.h"
#include "game/coach_lines.h"
#include "game/layout_texts.h"

bool coachMode = false;
bool warnMode = false;

namespace {

// Writes a coach's line, line(layout's id), in every layout, laid out there.
template <class Line> void writeCoachLine(const Line &line) {
    writeEachLayout(
        [&line](const layoutRow &layout) { return belowLines(layout.below, line(layout.id)); });
}

coachStudy studied; // the hand as it was dealt
// Bit p stands for position p, so 5 keeps the first and third cards.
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
        writeCoachLine([](screenLayout layout) { return coachAdviceText(studied, wager, layout); });
    }
}

bool coachWarnsAbout(int held) {
    // Judged by payout plus the next start's worth, so a hold with a smaller payout can still
    // pass.
    return coachMode && warnMode && !tiesWithBest(sessionValuesOf(studied), held);
}

void coachWriteWarning(int held) {
    if (coachMode) {
        writeCoachLine(
            [held](screenLayout layout) { return coachWarningText(studied, held, wager, layout); });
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
        writeCoachLine(
            [](screenLayout layout) { return coachVerdictText(studied, keptHold, wager, layout); });
        // The first hand of a run explains "next deal" in place of its tally.
        const auto after = [gameOver](screenLayout layout) {
            return gameOver           ? coachSessionText(tally, layout)
                   : tally.hands == 1 ? coachNextDealText(layout)
                                      : coachTallyText(tally, layout);
        };
        writeCoachLine(after);
    }
}

void coachWriteInputEnd() {
    if (coachMode && tally.hands > 0) {
        writeCoachLine([](screenLayout layout) { return coachSessionText(tally, layout); });
        consoleKeepScreen(); // the session's figures stay in the player's terminal
    }
}

const coachStudy &coachStudiedHand() { return studied; }

void coachResetTally() { tally = practiceTally{}; }
