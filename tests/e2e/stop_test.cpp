// Stops and signals are exact: stop signals that come while a stop is being handled make that
// one stop, and whatever a stop or Ctrl-C does, the leave of the alternate screen and the modes
// as found reach the terminal, also while its output is held. What was typed for the game never
// reaches the shell, a stop in the background never keeps a signal that ends the game from
// ending it, and the modes found stay the user's.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <ostream>
#include <string>
#include <thread>

#include "game_steps.h"
#include "terminal_screen.h"

namespace {

// The stop's handler is held in its write of the leave sequence (the output held, as by
// Ctrl-S) while a second SIGTSTP comes: one stop, and one continue brings the game back.
TEST(Stop, TwoStopSignalsWhileTheFirstIsHandledNeedOneContinue) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.holdOutput(true));
    ASSERT_EQ(kill(s.pid(), SIGTSTP), 0);
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(kill(s.pid(), SIGTSTP), 0);
    std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(s.holdOutput(false));
    std::optional<int> status = s.waitStatus();
    ASSERT_TRUE(status && WIFSTOPPED(*status) && WSTOPSIG(*status) == SIGTSTP)
        << status.value_or(-1);
    ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
    status = s.waitStatus();
    ASSERT_TRUE(status && WIFCONTINUED(*status)) << status.value_or(-1);
    status = s.waitStatus(500ms);
    EXPECT_FALSE(status) << "stopped again: " << status.value_or(-1);
    ASSERT_TRUE(placeWager(s, 1)) << "the game did not go on";
    // A stop after the continue is a stop as usual.
    ASSERT_TRUE(s.send("\x1a"));
    status = s.waitStatus();
    ASSERT_TRUE(status && WIFSTOPPED(*status)) << status.value_or(-1);
}

// While the game owns the terminal, a Ctrl-C, Ctrl-\ or Ctrl-Z discards none of the output on
// its way (NOFLSH), at every wait; the exit puts the modes back as found.
TEST(Stop, OutputIsNeverDiscardedWhileTheGameOwnsTheTerminal) {
    ptySession s(pokerCommand());
    ASSERT_EQ(s.initialModes().c_lflag & NOFLSH, 0U);
    ASSERT_TRUE(s.waitFor(titleScreen) && atKeyWait(s));
    EXPECT_NE(s.modes().c_lflag & NOFLSH, 0U) << "key wait";
    ASSERT_TRUE(s.send("k") && s.waitFor(wagerPrompt) && atPrompt(s));
    EXPECT_NE(s.modes().c_lflag & NOFLSH, 0U) << "prompt";
    ASSERT_TRUE(placeWager(s, 1));
    ASSERT_TRUE(s.send("1234\n") && s.waitFor(boardEndOnTerminal()));
    EXPECT_NE(s.modes().c_lflag & NOFLSH, 0U) << "reveal pause";
    ASSERT_TRUE(atKeyWait(s) && s.send("k") && s.waitFor(wagerPrompt) && atPrompt(s));
    ASSERT_TRUE(s.send("\x04"));
    ASSERT_TRUE(s.waitExit());
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

// Ctrl-S holds the screen the game is writing; Ctrl-C then ends the game with the terminal on
// the normal screen and in its modes as found.
TEST(Stop, CtrlCWhileOutputIsHeldLeavesTheTerminalAsFound) {
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.send("\x13")); // Ctrl-S
    ASSERT_TRUE(s.send("1\n"));  // the hold screen goes out into the held output
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(s.send("\x03"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT)
        << status.value_or(-1);
    s.drain();
    t.update();
    EXPECT_FALSE(t.onAltScreen()) << "left on the alternate screen";
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

// The terminal as a shell's line editor holds it while the game is in the background
// (ptySession::toBackground): the game leaves it so.
termios shellEditorModes(const termios &initial) {
    termios editor = initial;
    editor.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    return editor;
}

struct typedAheadCase {
    const char *name;
    const char *key;
    int sig;    // the signal the key makes
    bool stops; // it stops the game rather than ending it
};

void PrintTo(const typedAheadCase &c, std::ostream *os) { *os << c.name; }

const typedAheadCase typedAheadCases[] = {
    {"CtrlC", "\x03", SIGINT, false},
    {"CtrlBackslash", "\x1c", SIGQUIT, false},
    {"CtrlZ", "\x1a", SIGTSTP, true},
};

class TypedForTheGame : public testing::TestWithParam<typedAheadCase> {};

// A line typed in a reveal pause waits in the terminal for the next prompt; Ctrl-C, Ctrl-Z or
// Ctrl-backslash then (which with NOFLSH discard nothing themselves) leave none of it for the
// process that reads the terminal next.
TEST_P(TypedForTheGame, NeverReachesTheShell) {
    const typedAheadCase &c = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::revealPause));
    ASSERT_TRUE(s.send(std::string("echo hi\r") + c.key));
    const std::optional<int> status = c.stops ? s.waitStatus() : s.waitExit();
    ASSERT_TRUE(status);
    if (c.stops) {
        ASSERT_TRUE(WIFSTOPPED(*status) && WSTOPSIG(*status) == c.sig) << *status;
    } else {
        ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.sig) << *status;
    }
    EXPECT_EQ(s.typedAhead(), "") << "the shell runs it";
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

INSTANTIATE_TEST_SUITE_P(Stop, TypedForTheGame, testing::ValuesIn(typedAheadCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct stopInOneWriteCase {
    const char *name;
    bool atTitle; // else at the wait below
    waitKind wait;
    const char *typed; // typed first, once the wait is on
    const char *keys;  // what ends the wait, with Ctrl-Z in the same write
};

void PrintTo(const stopInOneWriteCase &c, std::ostream *os) { *os << c.name; }

const stopInOneWriteCase stopInOneWriteCases[] = {
    {"Title", true, waitKind::keyWait, "", "k\x1a"},
    {"WagerPrompt", false, waitKind::wagerPrompt, "5", "\r\x1a"},
    {"HoldPrompt", false, waitKind::holdPrompt, "12345", "\r\x1a"},
};

bool reachCase(ptySession &s, const stopInOneWriteCase &c) {
    if (!(c.atTitle ? s.waitFor(titleScreen) && atKeyWait(s) : reach(s, c.wait))) {
        return false;
    }
    const std::string typed = c.typed;
    return typed.empty() || (s.send(typed) && s.waitFor(typed));
}

class StopInOneWrite : public testing::TestWithParam<stopInOneWriteCase> {};

// The key that ends a wait and Ctrl-Z in one write, then bg: the game stops at once or at its
// next need of the terminal, and a shell's kill (SIGTERM, then the continue) ends it within a
// second, the terminal left as the shell holds it.
TEST_P(StopInOneWrite, ThenBgAndKillItEnds) {
    const stopInOneWriteCase &c = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reachCase(s, c));
    ASSERT_TRUE(s.send(c.keys));
    ASSERT_TRUE(stoppedBy(s, SIGTSTP));
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "at the stop";
    ASSERT_TRUE(s.toBackground());
    ASSERT_TRUE(continued(s));
    s.readFor(200ms);
    ASSERT_EQ(kill(s.pid(), SIGTERM), 0);
    ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
    const std::optional<int> status = s.waitExit(1s);
    ASSERT_TRUE(status) << "still there a second after the kill";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
    EXPECT_TRUE(sameLineModes(s.modes(), shellEditorModes(s.initialModes())))
        << "the terminal changed from the background";
}

// After a continue in the background, with the shell's modes on the terminal, fg: the game
// plays on and its end leaves the modes it found at the start.
TEST_P(StopInOneWrite, ThenBgAndFgTheModesFoundStay) {
    const stopInOneWriteCase &c = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reachCase(s, c));
    ASSERT_TRUE(s.send(c.keys));
    ASSERT_TRUE(stoppedBy(s, SIGTSTP));
    ASSERT_TRUE(s.toBackground());
    ASSERT_TRUE(continued(s));
    s.readFor(200ms);
    ASSERT_TRUE(s.toForeground());
    s.readFor(200ms);
    ASSERT_TRUE(s.send("\x03"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT)
        << status.value_or(-1);
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "the modes found were not kept";
}

INSTANTIATE_TEST_SUITE_P(Stop, StopInOneWrite, testing::ValuesIn(stopInOneWriteCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
