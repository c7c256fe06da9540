// What the POSIX backend's files share: every change the game makes to the terminal can be
// undone and redone from a signal handler, and the handlers that do it.
#pragma once

#include <csignal>
#include <cstddef>

// Standard output (output_posix.cpp). The first three are async-signal-safe.
// Shows the normal screen again, if the game's screens are on the alternate screen.
void screenLeave();
// True unless the terminal's foreground process group is another than the game's.
bool inForeground();
// Counts a continue, which ends a stop for output (backendWaitForeground).
void noteContinue();
// Writes all of it, waiting where the descriptor is not ready; false with errno on an error.
// Async-signal-safe.
bool writeAll(int fd, const char *data, std::size_t size);
// A write to standard output failed: puts the terminal back, reports the reason on standard
// error and ends the process with status 1.
[[noreturn]] void outputFailed(int error);

// The keyboard (key_wait_posix.cpp).
// Puts the controlling terminal in the game's modes for the run; called once, by backendBegin.
void terminalTake();
// The last three are async-signal-safe. Puts the modes back as found: at the exit and before a
// signal ends the process; before a stop, noting that they are to be read again at the return.
void terminalGiveBack();
void terminalGiveBackForStop();
// After a continue in the foreground: the game's modes again, those of the wait going on.
void terminalRetake();

// The signals (signals_posix.cpp).
// Installs the handlers: a stop and a continue, the signals that end the process, a change
// of window size. A signal that was ignored when the game started stays ignored.
void installTerminalSignals();
// True when the signal, sent to the game, would stop it: neither ignored nor blocked from the
// start (a job started with SIGTTOU ignored writes in the background as the terminal lets it).
bool stopSignalTakesEffect(int sig);
// Blocks the handled signals while the main flow changes what the handlers read, so that no
// handler sees it half changed. Returns the mask to put back.
sigset_t blockTerminalSignals();
void restoreSignals(const sigset_t &previous);

// The window (window_posix.cpp). Async-signal-safe: notes that the window's size may have
// changed (a change of size, or a continue after a stop), for backendWindowChanged.
void noteWindowChange();
