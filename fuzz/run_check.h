// The run checker: a model of one whole run, fed every call of the screen layer to its backend
// and every other console call the game makes. It predicts each screen byte for byte, each
// read of standard input, the balance and the wager, and aborts the process on the first
// difference so that libFuzzer reports it.
#pragma once

#include <cstdint>
#include <string_view>

// A new run over the given standard input; the game state must already be reset.
void checkStart(std::string_view input);
// The run plays coach mode (or not), with the warning of --warn (or not); after checkStart,
// before the run begins.
void checkCoachMode(bool on, bool warn);

// The terminal is taken for the run; must come first.
void checkBegin();
// The window's size is asked, before the title screen.
void checkWindowSize();
// The size notice waits: never right, the fuzz console's window has no known size.
void checkNoticeWait();
// Bytes sent to the terminal in one write; with newScreen, a clear goes in front of them.
void checkSend(std::string_view bytes, bool newScreen);
void checkWaitKey();
// The game is about to read standard input (a wager or a hold word).
void checkInput();
void checkTime(std::int64_t now);
void checkSleep();
void checkSeed(std::uint32_t seed);
void checkRandom();
// The screen is to stay after the exit: at game over, and in coach mode at the end of input
// once a hand was settled.
void checkKeepScreen();
// The game ends the process; the run must be complete.
void checkExit(int status);

// After the run: it ended through an exit, at the end of the input or at game over.
void checkEnded(int status);
