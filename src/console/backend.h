// The contract between the screen layer (screen.cpp, written once) and the backend of the
// platform it runs on. The screen layer implements the screens of console.h: the screen being
// built, the clear in front of it, the one write per screen, the screen on show kept for a
// redraw and for the end of the run, the window-size query, the stale-key rule and the
// prompts. A backend does only what differs by platform, through the functions below; it is
// chosen in src/console/CMakeLists.txt. The test, fuzz and bench consoles are backends too, so
// every test runs the real screen layer. Calls point down only: the screen layer calls its
// backend, never the other way round. What the backend has to tell (a continue, a change of
// the window's size) it returns from its waits; what it needs of the screens (the line of a
// window that closes, the screen kept at the end) is handed to it.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "console/console.h"

// ---- What a backend implements ----

// The bytes a backend's output takes: the screens are built as code page 437 text and the
// screen layer translates them to what the backend reports.
enum class screenCharset {
    cp437, // as they are (a console showing code page 437, and the test consoles)
    utf8,  // box-drawing and suit characters as UTF-8
    ascii, // one ASCII character per glyph, for terminals of other character sets
};
// May be called before backendBegin, and for every write.
screenCharset backendCharset();

// What a wait returns: done when it ended as it was asked to (a key, a byte, the second, the
// foreground); otherwise the screen on show is to be shown again, and the screen layer does so
// (backendRedraw) and calls the wait again, which goes on where it was: showAgain after a
// continue in the foreground, newSize when the window's size may have changed.
enum class backendWake {
    done,
    showAgain,
    newSize,
};

// Takes the terminal for the run; called once, by consoleBegin, before any screen. Every way
// out of the process from now on gives the terminal back as it was found. Returns the bytes
// that, put in front of a screen's text, show it from scratch on an output where nothing of
// the game may be on show (on a POSIX terminal: the switch to the alternate screen and the
// clear); empty where a redraw needs no bytes in front. The screen layer keeps them in front
// of the screen on show, for the redraws it asks of backendRedraw. closeLine is the line the
// screen layer shows under the last screen in a window of the game's own (backendWindowIsOwn);
// where a write fails there, the backend ends its message with it. It lasts the run.
std::string backendBegin(std::string_view closeLine);

// Sends one screen's bytes in one write, or text that continues the screen on show. With
// newScreen, the console is cleared first: by bytes in front of the text in the same write
// where the clear is an escape sequence (so the old screen stays until the new one arrives),
// through the console's own calls elsewhere. The first write after backendBegin also enters
// the alternate screen where there is one. A write that fails ends the process (status 1,
// the reason on standard error, the terminal given back).
void backendSend(std::string_view bytes, bool newScreen);

// Called before each write of the main flow, outside backendBlockRedraws: does what signals
// that came meanwhile ask (POSIX) and returns done once the process may write to the terminal.
// On POSIX a process the shell has put in the background stops there as the terminal stops it
// for output (SIGTTOU, "Stopped (tty output)"), and goes on when brought back to the
// foreground, where it returns showAgain, so the screen on show is redrawn before the write.
// Elsewhere, and where the stop cannot happen, it returns done at once.
backendWake backendWaitForeground();

// Shows a screen again from scratch: fromScratch begins with backendBegin's prefix, and typed
// (what was typed at the prompt that waits and not entered yet) follows it, the cursor after
// it. Called in the main flow, by the screen layer at a wake of a wait; it writes nothing into
// a file or pipe, nor while the process is in the background. On a terminal without a clear
// the copy starts on a line of its own. A redraw whose write fails is dropped: the next
// screen's write tells.
void backendRedraw(std::string_view fromScratch, std::string_view typed);

// While the screen layer changes the screen on show, and while it sends, a backend's code on
// another thread (the Windows console-event handler, which gives the console back) must not
// write: the screen layer brackets every change, and every send, with these two. Not nested.
// POSIX signal handlers only record, so there they do nothing.
void backendBlockRedraws();
void backendUnblockRedraws();

// The waits below (a key, a prompt's byte, a stream's input, the pause) are where a POSIX
// backend does what the signals that came ask: it ends the process or stops it there, and after
// a continue or a change of the window's size it returns the wake (backendWake) that has the
// screen layer show the screen again. A wake asked for while no wait runs (a stop for the
// terminal's modes at the start or the end of a wait) is returned by the next wait.

// A key wait. backendStartKeyWait discards every key typed so far (keys typed before the
// screen went out never end the wait) and readies the keyboard for one key; false when there
// is no keyboard to wait for (no terminal or console), and then nothing else of the wait is
// called. The screen layer then sends the screen, calls one of the two reads (again after each
// wake) and ends the wait with backendEndKeyWait, which puts the keyboard back as it was.
// Input pending on standard input is not touched.
bool backendStartKeyWait();
// Waits for one key press and takes it whole (all bytes of an arrow or function key): done.
backendWake backendReadKey();
// Waits for one key press, taken whole (done), or for backendWindowChanged to become true
// (newSize; a change before the call counts). The screen layer ends its wait at newSize, and
// at a wake after which backendWindowChanged is true.
backendWake backendReadKeyOrChange();
void backendEndKeyWait();

// The prompts. True when they are read key by key and echoed by the game (standard input and
// output are the terminal); then consoleInput reads its lines key by key, through the screen
// layer's line editing. Otherwise (a pipe, a file, the test consoles) standard input is read
// as a stream.
bool backendPromptReadsKeys();
// Around the keys of one prompt's line: the terminal's modes for it, and back.
void backendStartPrompt();
void backendEndPrompt();
// One byte typed at the prompt, into byte (done); -1 at the end of input (a hang-up, an
// error). A wake leaves byte alone.
backendWake backendPromptByte(int &byte);
// Standard input as a stream, where the prompts are not read key by key (a pipe, a file). The
// screen layer reads its buffer (rdbuf) a character at a time, each after backendStreamWait
// returned done: a read of it then does not wait, or waits without anything to show meanwhile.
std::istream &backendStreamInput();
backendWake backendStreamWait();
// The key that ends input on an empty line (the terminal's end-of-file character, Ctrl-D; on
// Windows Ctrl-Z), and whether Enter must follow it (Windows, as its console's line input has it).
char backendEndOfInputKey();
bool backendEndOfInputNeedsEnter();

// The window's size in character cells, {0, 0} when it is not known (output that is no
// terminal, a terminal that does not tell). A query starts a new watch: from it on,
// backendWindowChanged tells whether the size may have changed since.
consoleSize backendWindowSize();
// True when the window's size may have changed since the last backendWindowSize; it may also
// be true for an event after which the size is worth asking again without having changed
// (POSIX: a continue after a stop). Only backendWindowSize makes it false again.
bool backendWindowChanged();

// Pauses for one second; the screen layer has sent the screen first. After a wake, the call
// with goOn waits what is left of the second; without, a new second begins.
backendWake backendSleepSecond(bool goOn);

// Which console this is: for the texts that name its keys and how its window grows.
consoleKind backendKind();

// True when the console window is the game's alone, opened for it (a Windows console no other
// process is attached to, as after a double-click): it closes as the game ends. Then the
// screen layer fits the window to the screens (backendFitWindow) and, at the end, keeps the
// last screen on show until a key. False where output is not a console.
bool backendWindowIsOwn();
// Makes the window and its buffer at least need, as far as the screen allows; a larger window
// stays as it is. Called only where backendWindowIsOwn, before the first screen.
void backendFitWindow(consoleSize need);

// Gives the terminal back and ends the process with status; the screen layer has sent
// everything. Where the screens were on an alternate screen, keptScreen (the screen on show,
// without backendBegin's prefix; empty to keep nothing) is printed once more on the normal
// one, followed by a line end.
[[noreturn]] void backendExit(int status, std::string_view keptScreen);

// ---- What the screen layer offers the test, fuzz and bench consoles ----

// Forgets everything the screen layer holds (the screen being built, the clear, the screen on
// show, the kept screen, the state of consoleInput), as at the start of a process: for the
// test, fuzz and bench backends, which play many runs in one process. No platform's backend
// calls it.
void screenReset();
