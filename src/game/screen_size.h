// The window size the game's screens need, worked out from the screens themselves.
#pragma once

#include "console/console.h"
#include "core/layout.h"

// Columns: the widest line of the title screen, the board and the texts below it, with tabs
// at every 8 columns. Rows: the tallest screen, which is the board with the most that is
// ever printed below it, counting the row the cursor ends on (after a prompt, the row its
// Enter moves to). withCoach counts the lines of coach mode too: the advice on the hold
// screen, the verdict and the tally after the outcome line, the session's figures at game over
// and at the end of input, and the warning of --warn, which plays in coach mode. The board is
// drawn from the game state of the moment, whose start values give its usual width. The layout
// is that of the title, the board and the coach's lines.
consoleSize screenSizeNeeded(bool withCoach = false, screenLayout layout = screenLayout::full);
