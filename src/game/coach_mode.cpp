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
        consoleWrite(coachAdviceText(studiedValues, studiedCertain, wager));
    }
}

bool coachWarnsAbout(int held) {
    return coachMode && warnMode && !tiesWithBest(studiedValues, held);
}

void coachWriteWarning(int held) {
    if (coachMode) {
        consoleWrite(coachWarningText(studiedValues, held, wager));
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
        consoleWrite(coachVerdictText(studiedValues, studiedCertain, keptHold, wager));
        consoleWrite(gameOver ? coachSessionText(tally) : coachTallyText(tally));
    }
}

void coachWriteInputEnd() {
    if (coachMode && tally.hands > 0) {
        consoleWrite(coachSessionText(tally));
        consoleKeepScreen(); // the session's figures stay in the player's terminal
    }
}

void coachResetTally() { tally = practiceTally{}; }
