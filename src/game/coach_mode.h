// Coach mode (--coach): the best and the next best hold above the hold prompt, and after the
// outcome line what the typed hold paid against the best. Off unless main turns it on; while it is
// off, nothing here works anything out or prints anything.
#pragma once

extern bool coachMode;

// Works out every hold of the hand just dealt, and which of them are certain, for the game's
// two coach lines (the hand changes before the second).
void coachStudyHand();
// Prints the advice: the line between the board and the hold prompt.
void coachWriteAdvice();
// Keeps the hold the player typed: bit p set when the card at position p is held.
void coachKeepHold(int held);
// Prints what the kept hold paid against the best: the line after the outcome line.
void coachWriteVerdict();
