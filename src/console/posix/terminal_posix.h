// What the POSIX backend's files share: the one owner of the terminal (terminal_owner_posix.cpp),
// for the game's screens and for --odds' progress line alike. It holds the signal handlers,
// which only record what came and wake the wait going on; the modes found and those of each
// kind of wait; and what a stop, a continue and the end do to the terminal, done in ordinary
// code by the wait that wakes. What is on show comes back after a continue or at a change of
// the window's size through the owner's word to the waits (terminalTakeShow), which hand it on
// to the code that shows it. Nothing changes the terminal while the game is in the
// background: a need of it there stops the game as job control expects (SIGTTOU), with the
// signals that end it deliverable.
#pragma once

#include <cstddef>

#include "console/backend.h"

// The modes the terminal is to have; found is the terminal as it was found.
enum class terminalModes {
    found,
    run,      // between waits: no echo where the prompts read keys, NOFLSH
    key,      // a key wait: one key, non-canonical, no echo
    prompt,   // a prompt read key by key: as a key wait, without the terminal's extensions
    progress, // --odds' progress line: no echo, NOFLSH
};

// Installs the handlers (a signal ignored at start stays ignored), opens the controlling
// terminal and, once in the foreground (a start in the background stops first), reads the
// modes found and sets base. promptsReadKeys decides the run modes: no echo and no end-of-file
// key, for prompts that read keys and echo them themselves. leave (may be null) takes what is
// on show off the terminal before a stop and at the end, in ordinary code, in the foreground.
// False where there is no controlling terminal or its modes cannot be read: the handlers are
// installed all the same.
bool terminalTake(terminalModes base, bool promptsReadKeys, void (*leave)());
// The game's modes are on the terminal (terminalTake succeeded).
bool terminalTaken();
// The prompts are read key by key (terminalTake's promptsReadKeys, where it succeeded).
bool terminalPromptsReadKeys();
// The controlling terminal's descriptor (never 0 to 2), -1 without one.
int terminalFd();
// The modes found's end-of-file key, Ctrl-D where it has none.
char terminalEndOfFileKey();
// The modes for what follows: set now unless they are on already, after a stop in the
// background first.
void terminalUse(terminalModes modes);
// Discards what was typed and not read yet (the start of a key wait), in the foreground.
void terminalDiscardInput();
// True unless the terminal's foreground process group is another than the game's.
bool terminalInForeground();

// The result of a wait.
enum class terminalWake {
    ready, // the descriptor can be read (or tells an error)
    event, // a signal came and was dealt with (a continue, a change of size)
    timeout,
};
// Waits until fd can be read, a signal comes or, with timeoutMs >= 0, the time is up. Signals
// that came before are dealt with first: an end ends the process, a stop stops it, a continue
// or a change of size is noted for terminalTakeShow. Where fd >= 0 the modes set by
// terminalUse are put on first (the wait reads the terminal); fd < 0 waits for signals and
// time alone.
terminalWake terminalWait(int fd, int timeoutMs);
// Deals with the signals that came, as terminalWait does, without waiting; true when there
// was one.
bool terminalService();
// Ends the process now if a signal that ends it has come (after an interrupted write).
void terminalEndIfAsked();
// What is on show is to come back: after a continue in the foreground (again), or because the
// window's size may have changed (newSize); again where both came.
enum class terminalShow {
    none,
    again,
    newSize,
};
// What the signals dealt with so far ask of what is on show, once: it is forgotten then. Kept
// until a wait asks for it, also where they were dealt with outside a wait (a stop for a
// change of modes).
terminalShow terminalTakeShow();
// The same as the wake a wait of the game's returns (backend.h): done where nothing is asked.
inline backendWake terminalTakeWake() {
    switch (terminalTakeShow()) {
    case terminalShow::again:
        return backendWake::showAgain;
    case terminalShow::newSize:
        return backendWake::newSize;
    case terminalShow::none:
        break;
    }
    return backendWake::done;
}

// Returns once the process may write to the terminal: in the background it stops with SIGTTOU
// until it is back in the foreground (the continue noted for terminalTakeShow). Returns at
// once where such a stop cannot happen (SIGTTOU ignored or blocked from the start, an orphaned
// job).
void terminalWaitForeground();
// The same in the middle of a write: the stop, and an end asked meanwhile, but the continue is
// left for the next wait to deal with, which shows the screen again.
void terminalHoldUntilForeground();
// Gives the terminal back at the end: in the foreground, the output drained, what was typed
// and not read discarded, the modes as found.
void terminalGiveBack();
// Puts the signals back as they were found and forgets leave: after --odds' work.
void terminalRelease();

// The pipe the handlers write to, for a wait of its own (--odds' watch), and a wake of it.
int terminalWakeFd();
void terminalWakeUp();

// Writes all of it, going on after signals; false with errno on an error.
bool writeAll(int fd, const char *data, std::size_t size);

// The window (window_posix.cpp): notes that the window's size may have changed (a change of
// size, or a continue after a stop), for backendWindowChanged.
void noteWindowChange();
