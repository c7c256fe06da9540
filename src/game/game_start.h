// One game of five-card draw, and the loop that plays games one after another.
#pragma once

// Deals, takes the wager, takes the hold word, draws, reveals and settles one game.
void gameStart();

// Shows the title screen, then plays games until settlement ends the run.
[[noreturn]] void mainLoop();
