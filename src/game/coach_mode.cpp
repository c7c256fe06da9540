#include "game/coach_mode.h"

#include <cstdint>

#include "coach/certain_pay.h"
#include "coach/coach_holds.h"
#include "console/console.h"
#include "core/state.h"
#include "game/coach_lines.h"

bool coachMode = false;

namespace {

holdValues studiedValues{};       // of the hand as it was dealt
std::uint32_t studiedCertain = 0; // its holds that pay the same on every draw
int keptHold = 0;

} // namespace

void coachStudyHand() {
    if (coachMode) {
        studiedValues = coachHolds(card);
        studiedCertain = certainHolds(card);
    }
}

void coachWriteAdvice() {
    if (coachMode) {
        consoleWrite(coachAdviceText(studiedValues, studiedCertain, wager));
    }
}

void coachKeepHold(int held) {
    if (coachMode) {
        keptHold = held;
    }
}

void coachWriteVerdict() {
    if (coachMode) {
        consoleWrite(coachVerdictText(studiedValues, studiedCertain, keptHold, wager));
    }
}
