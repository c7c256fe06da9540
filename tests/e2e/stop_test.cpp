// Stops and signals are exact: stop signals that come while a stop is being handled make that
// one stop, and whatever a stop or Ctrl-C does, the leave of the alternate screen and the modes
// as found reach the terminal, also while its output is held.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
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

} // namespace
