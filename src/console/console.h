// The console layer: the only code that touches the terminal, the clock, the random
// source and process exit. The screens below are written once (screen.cpp) over a thin
// backend per platform (backend.h); the test, fuzz and bench consoles are backends too.
#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A window's size in character cells; 0 where it is not known.
struct consoleSize {
    int columns = 0;
    int rows = 0;
};

// The program's arguments, its name first, in UTF-8: on Windows read from the wide command
// line, so the suit symbols come through whatever the code page, elsewhere argv as it is. On
// Windows it also puts standard output and error in binary mode, so the plain texts end their
// lines in LF as the screens do. Called once, first.
std::vector<std::string> consoleArguments(int argc, char *argv[]);

// The kind of console the game runs in, which decides the keys the help names and how the size
// notice says to make the window larger.
enum class consoleKind {
    posixTerminal,
    windowsConsole,
};
consoleKind consoleKindOf();

// Takes the terminal for the run, before the first screen: where the terminal interprets
// escape sequences, the screens go to its alternate screen, and every way out puts the
// terminal back as it was found. Called once.
void consoleBegin();
// Appends code page 437 text to the current screen; nothing is written until a flush.
// Every screen is built in each of the game's layouts, in its order of preference (as many as
// it writes texts for, at least one), and the window's size decides which of them is shown
// (consoleFollowWindow): consoleWrite appends the same text to every layout,
// consoleWriteLayouts texts[l] to layout l.
void consoleWrite(std::string_view text);
void consoleWriteLayouts(std::span<const std::string> texts);
// From now on the first `count` layouts are not shown whatever the window's size: the next one
// and those after it are. Called before the first screen.
void consoleSkipLayouts(int count);
// Sends what is pending in one write.
void consoleFlush();
// Sends the previous screen, then starts a new one with a clear of the whole console.
void consoleClear();
// Waits for one key press, read without echo and without Enter, and discards it whole.
// Keys typed before the screen went out are discarded first. Input pending on standard
// input neither satisfies nor is consumed by the wait.
void consoleWaitKey();
// The size of the window the screens are shown in; {0, 0} when it is not known (output
// that is no terminal, a terminal that does not tell).
consoleSize consoleWindowSize();
// True when a window of the size have shows screens that need the size need without wrapping
// or scrolling; a size that is not known (0 in either direction) counts as fitting.
bool windowFits(consoleSize have, consoleSize need);
// What a layout's screens need: the window's size, and whether they stand in the middle of a
// window wider than that (each line after half the spare columns), else at its left edge.
struct layoutNeed {
    consoleSize size;
    bool centred = false;
};
// From now on the screens follow the window: a change of its size at any wait (a prompt, a
// key wait, a pause) shows the screen on show again in full, at the new size, and what was
// typed at a prompt still counts. The first layout (not skipped, consoleSkipLayouts) whose
// need (needs[l], one for each layout) the window fits is shown; a change of layout is such a
// redraw too. A window that becomes smaller than the last layout's need, once it has fit,
// shows a too-small line (code page 437 text) in place of the screens until it fits again:
// tooSmall[c] in a window c columns wide, the last entry in a wider one, tooSmall[0] where the
// width is not known (at least one entry); the game goes on meanwhile and its screens are
// kept, so the latest one comes back in full. A window that has never fit (the player went on
// from the size notice) keeps the layout it had.
void consoleFollowWindow(std::span<const layoutNeed> needs,
                         const std::vector<std::string> &tooSmall);
// Where the window is the game's own (a Windows console opened for it alone, as after a
// double-click), makes it large enough for screens of size need and one line more, for the
// line that keeps the last screen on show at the end, as far as the screen allows, and returns
// true: the window's size is then worth asking again. Elsewhere the window is the player's; it
// is left as it is, and the answer is false. Called once, after consoleBegin and before the
// first screen.
bool consoleFitWindow(consoleSize need);
// Like consoleWaitKey, but also ends when the window's size changes. True when a key
// ended it (and was consumed), false for a change of size.
bool consoleWaitKeyOrResize();
// Standard input, for the formatted reads of the wager and the hold word.
std::istream &consoleInput();
// Calendar time in whole seconds.
std::int64_t consoleTime();
void consoleSleepSecond();
void consoleSeedRandom(std::uint32_t seed);
// A non-negative pseudo-random number.
std::uint32_t consoleRandom();
// The processors the process may run on (its CPU affinity), at least 1: how many workers the
// trainer's long computations start.
int consoleCpuCount();
// The current screen is to stay on the terminal after the exit: where the screens were on
// the alternate screen, consoleExit prints it once more on the normal one, then a newline.
void consoleKeepScreen();
// The line under the last screen while a window of the game's own waits for its last key.
inline constexpr std::string_view closeWindowLine = "Press any key to close this window.";
// Flushes, leaves the terminal as it was found and ends the process. In a window of the game's
// own, which closes with it, the last screen first stays on show, with a line under it that
// says so, until a key.
[[noreturn]] void consoleExit(int status);
