#include "game/coach_mode.h"

#include <cstdint>

#include "coach/certain_pay.h"
#include "coach/coach_holds.h"
#include "coach/practice_tally.h"
#include "console/console.h"
#include "core/state.h"
#include "game/coach_lines.h"

bool coachMode = false;
bool warnMode = false;

namespace {

holdValues studiedValues{};       // of the hand as it was dealt
std::uint32_t studiedCertain = 0; // its holds that pay the same on every draw
int keptHold = 0;
practiceTally tally;

} // namespace

void coachStudyHand() {
    if (coachMode) {
        studiedValues = coachHolds(card);
        studiedCertain = certainHolds(card);
    }
}

void coachWriteAdvice() {
    if (coachMode) {
        consoleWriteLayouts(
            coachAdviceText(studiedValues, studiedCertain, wager, screenLayout::full),
            coachAdviceText(studiedValues, studiedCertain, wager, screenLayout::compact));
    }
}

bool coachWarnsAbout(int held) {
    return coachMode && warnMode && !tiesWithBest(studiedValues, held);
}

void coachWriteWarning(int held) {
    if (coachMode) {
        consoleWriteLayouts(coachWarningText(studiedValues, held, wager, screenLayout::full),
                            coachWarningText(studiedValues, held, wager, screenLayout::compact));
    }
}

void coachKeepHold(int held) {
    if (coachMode) {
        keptHold = held;
    }
}

void coachWriteVerdict(long long paid, bool gameOver) {
    if (coachMode) {
        countHand(tally, studiedValues, keptHold, wager, paid);
        consoleWriteLayouts(
            coachVerdictText(studiedValues, studiedCertain, keptHold, wager, screenLayout::full),
            coachVerdictText(studiedValues, studiedCertain, keptHold, wager,
                             screenLayout::compact));
        consoleWriteLayouts(gameOver ? coachSessionText(tally, screenLayout::full)
                                     : coachTallyText(tally, screenLayout::full),
                            gameOver ? coachSessionText(tally, screenLayout::compact)
                                     : coachTallyText(tally, screenLayout::compact));
    }
}

void coachWriteInputEnd() {
    if (coachMode && tally.hands > 0) {
        consoleWriteLayouts(coachSessionText(tally, screenLayout::full),
                            coachSessionText(tally, screenLayout::compact));
        consoleKeepScreen(); // the session's figures stay in the player's terminal
    }
}

void coachResetTally() { tally = practiceTally{}; }
