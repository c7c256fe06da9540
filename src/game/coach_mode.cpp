#include "game/coach_mode.h"

#include "coach/coach_holds.h"
#include "console/console.h"
#include "core/state.h"
#include "game/coach_lines.h"

bool coachMode = false;

namespace {

holdValues studiedValues{}; // of the hand as it was dealt
int keptHold = 0;

} // namespace

void coachStudyHand() {
    if (coachMode) {
        studiedValues = coachHolds(card);
    }
}

void coachWriteAdvice() {
    if (coachMode) {
        consoleWrite(coachAdviceText(studiedValues, wager));
    }
}

void coachKeepHold(int held) {
    if (coachMode) {
        keptHold = held;
    }
}

void coachWriteVerdict() {
    if (coachMode) {
        consoleWrite(coachVerdictText(studiedValues, keptHold, wager));
    }
}
