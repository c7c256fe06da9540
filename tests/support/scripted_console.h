// A console for tests: the real screen layer over a scripted backend. Scripted standard input
// and random numbers, a fixed clock, no real sleeping, output captured screen by screen as the
// screen layer sends it (code page 437, untranslated), and process exit thrown as an
// exception.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"

struct consoleExited {
    int status;
};

// One event in the order the backend saw it. begin: the terminal taken for the run (the
// alternate screen on a POSIX terminal); clear: a screen sent with the clear in front of it;
// flush: text sent that continues the screen on show; keyWait: a key read; keyOrResizeWait:
// the wait of the size notice; read: a line of standard input taken by the game, or its end
// found; redraw: a screen shown again from scratch (after a continue, at a change of size),
// a screen of its own; fitWindow: the window is fitted to the screens (a window of the game's
// own); keepScreen: the exit keeps the screen on show on the terminal; exit: the process ends.
enum class consoleEvent {
    begin,
    clear,
    keyWait,
    keyOrResizeWait,
    sleep,
    flush,
    read,
    redraw,
    fitWindow,
    keepScreen,
    exit
};

struct scriptedConsole {
    std::vector<std::uint32_t> randoms; // served first; afterwards a seeded std::mt19937
    std::int64_t clock = 1'700'000'000; // calendar seconds
    // The window size each query returns in turn; the last one stays. None: not known.
    std::vector<consoleSize> windowSizes;
    // How each wait of the size notice ends in turn: true a key, false a change of size.
    // Once they are used up, a key.
    std::vector<bool> noticeWaitKeys;
    // What the waits return in turn before they end as they would without (a continue, a change
    // of the window's size, as a real backend tells them): each wait, whichever comes next (the
    // wait for the foreground before a write, a key wait, the size notice's, the pause, the
    // wait for standard input, a prompt's key), takes the next one off and returns it; done
    // there, and once they are used up, it ends as usual.
    std::vector<backendWake> wakes;
    // Whether the prompts read standard input key by key, as on a terminal (the screen layer
    // echoes and edits the line), or as a stream.
    bool promptKeys = false;
    std::vector<bool> pauseGoesOn; // for each call of the pause: it goes on after a wake
    // The console the backend reports: its kind, and whether the window is the game's own.
    consoleKind kind = consoleKind::posixTerminal;
    bool ownWindow = false;
    std::vector<consoleSize> fittedTo; // each size the window was fitted to
    // Each line of standard input joins the current screen when the game reads it, as a
    // terminal echoes a line typed at a prompt; with echoLineEnd its line end too (a terminal's
    // own echo in canonical mode, not the game's, where Enter moves nothing).
    bool echoInput = false;
    bool echoLineEnd = true;
    std::vector<std::string> screens; // text sent, split at each clear; [0] before any
    std::vector<consoleEvent> events;
    std::string keptScreen; // at an exit that keeps the screen: the screen layer's screen on show
    std::vector<std::uint32_t> seeds;
    int keyWaits = 0;
    int sleeps = 0;
    int randomDraws = 0; // calls of consoleRandom, scripted or not
};

// Empties the console, the screen layer and the game state; input and randoms as given.
void resetConsole(const std::string &input = "", std::vector<std::uint32_t> randoms = {});
// The console as a test reads it. What the screen layer still holds is sent first, as the
// exit would send it, so the screen the game is building is among the screens.
scriptedConsole &console();

// Everything sent, screens joined with no clear marks.
std::string allOutput();
// Characters of standard input not yet read.
std::string pendingInput();

// Runs step; the exit status when it ended the process, nothing when it returned.
std::optional<int> exitStatusOf(void (*step)());
