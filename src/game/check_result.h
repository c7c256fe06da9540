// Settlement: the outcome of the final hand, the payout and game over.
#pragma once

// Redraws the board, prints the outcome line, pays wager times the category's multiplier
// into chips, and ends the run through youLose when no chips are left.
void checkResult();

// Prints the farewell and ends the process with status 0.
[[noreturn]] void youLose();
