// The title screen on the console.
#pragma once

// Clears the console, shows the title screen and waits for one key press.
void mainScr();
