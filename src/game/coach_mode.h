// Coach mode (--coach): the session-best hold (this hand's payout plus the worth of the start
// it leaves) and the next best above the hold prompt; after the
// outcome line what the typed hold paid against the best, and the practice tally; at the end of
// the run the session's figures. With --warn as well (which turns coach mode on), a hold that
// pays less than the best is named with the best before any card is replaced, and the hold
// prompt asks again. Off unless main turns it on; while it is off, nothing here works anything
// out or prints anything.
#pragma once

#include "game/coach_lines.h"

extern bool coachMode;
extern bool warnMode; // only together with coachMode

// Works out every hold of the hand just dealt, and which of them are certain, for the game's
// coach lines (the hand changes before the verdict).
void coachStudyHand();
// Prints the advice: the line between the board and the hold prompt.
void coachWriteAdvice();
// True when the hold typed (bit p set: position p held) is to be warned about: warnMode is on
// and the hold pays less than the best, not as much (a tie).
bool coachWarnsAbout(int held);
// Prints the warning about that hold: the line between the advice and the hold prompt asked
// again.
void coachWriteWarning(int held);
// Keeps the hold the player settled on.
void coachKeepHold(int held);
// After the outcome line: counts the hand, settled with `paid` chips, in the practice tally and
// prints the verdict and the tally, or at game over the verdict and the session's figures.
void coachWriteVerdict(long long paid, bool gameOver);
// At the end of input: prints the session's figures when a hand was settled, and has the
// screen stay on the terminal after the exit, as at game over.
void coachWriteInputEnd();
// What the coach worked out for the hand dealt last: its figures as its lines use them (read
// by the fuzz checker, which checks them).
const coachStudy &coachStudiedHand();
// Forgets the session's hands, as at the start of a run.
void coachResetTally();
