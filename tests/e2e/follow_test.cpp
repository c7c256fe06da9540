// The game follows the player's terminal: a change of the window's size at any wait redraws
// the screen in full, a window that becomes too small gets one line until it fits again, and
// a game in the background writes nothing until it is back in the foreground.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <string>

#include "game_steps.h"
#include "golden.h"
#include "terminal_protocol.h"
#include "terminal_screen.h"

namespace {

const std::string clearScreen{terminalProtocol::clearScreen};
const std::string tooSmallLine = onTerminal(screenText::fill(tooSmallForm, {"79", "21"}));
constexpr windowSize smallWindow{70, 20}; // too small for the compact board too

class ResizeAtWait : public testing::TestWithParam<waitKind> {};

// The screen of the wait comes again in full, prompt included, from a clear (the game is on
// the alternate screen already), and the wait goes on; the game then plays on.
TEST_P(ResizeAtWait, RedrawsTheScreenInFull) {
    const waitKind w = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, w));
    s.drain();
    const std::string screen = currentScreen(s);
    ASSERT_TRUE(s.resize({140, 52}));
    ASSERT_TRUE(s.waitFor(clearScreen + screen)) << "no redraw: " << s.unmatched();
    switch (w) {
    case waitKind::wagerPrompt:
        ASSERT_TRUE(placeWager(s, 1)) << "the resize ended the read";
        break;
    case waitKind::holdPrompt:
        ASSERT_TRUE(holdAndSettle(s, "12345")) << "the resize ended the read";
        break;
    case waitKind::keyWait:
        EXPECT_FALSE(s.waitFor(clearScreen, 200ms)) << "the resize ended the wait";
        ASSERT_TRUE(s.send("k"));
        ASSERT_TRUE(s.waitFor(wagerPrompt));
        break;
    case waitKind::revealPause:
        ASSERT_TRUE(atKeyWait(s)) << "the game did not go on to settlement";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(, ResizeAtWait, testing::ValuesIn(everyWait), waitName());

// Shrunk at the wager prompt, the window gets the line; grown back, the whole board comes back
// with its prompt and both digits typed after it: a 9 typed before the shrink and one typed
// meanwhile (not echoed over the line). Both count: 99 is refused, where a lost digit would
// leave 9, a wager the game takes.
TEST(Resize, ShrinkThenGrowBringsTheBoardBackAndTheDigitsTypedCount) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    s.drain();
    const std::string screen = currentScreen(s);
    ASSERT_TRUE(s.send("9") && s.waitFor("9"));
    ASSERT_TRUE(s.resize(smallWindow));
    ASSERT_TRUE(s.waitFor(clearScreen + tooSmallLine)) << s.unmatched();
    ASSERT_TRUE(s.send("9"));
    s.readFor(100ms);
    EXPECT_EQ(s.drain(), "") << "echoed over the line";
    ASSERT_TRUE(s.resize(roomyWindow));
    ASSERT_TRUE(s.waitFor(clearScreen + screen + "99")) << "the board did not come back";
    ASSERT_TRUE(s.send("\n"));
    ASSERT_TRUE(s.waitFor(invalidWager)) << "a digit was lost";
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(placeWager(s, 1));
}

// A terminal without a clear: the too-small line, and the screen when the window fits again,
// start on lines of their own, not after the prompt and what was typed at it.
TEST(Resize, OnADumbTerminalEachRedrawStartsALine) {
    ptySession s(withVariables({"TERM=dumb"}, pokerCommand()));
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.send("7") && s.waitFor("7"));
    ASSERT_TRUE(s.resize(smallWindow));
    ASSERT_TRUE(s.waitFor("\r\n" + tooSmallLine)) << s.unmatched();
    ASSERT_TRUE(s.resize(roomyWindow));
    ASSERT_TRUE(s.waitFor(wagerPrompt + "7")) << "the board did not come back";
}

// The game does not wait for the window: shrunk at the hold prompt, it draws, reveals and
// settles behind the line, writing nothing more, and grown back it shows the settled board.
TEST(Resize, TheGameGoesOnWhileTheWindowIsTooSmall) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 1));
    ASSERT_TRUE(s.resize(smallWindow));
    ASSERT_TRUE(s.waitFor(clearScreen + tooSmallLine)) << s.unmatched();
    ASSERT_TRUE(s.send("1234\n"));
    ASSERT_TRUE(atKeyWait(s)) << "the game did not settle";
    EXPECT_EQ(s.drain(), "") << "written over the line";
    ASSERT_TRUE(s.resize(roomyWindow));
    ASSERT_TRUE(s.waitFor(clearScreen));
    ASSERT_TRUE(s.waitFor(boardEndOnTerminal())) << "no whole board";
    EXPECT_FALSE(s.drain().empty()) << "no outcome line below the board";
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
}

// The compact board's last two rows, the same for every hand: the positions and the rule.
std::string compactBoardEnd() {
    const std::string board =
        screenText::cp437Of(golden::readFile(golden::pathOf("compact_board_widest", "out")));
    const std::size_t labels = board.rfind('\n', board.rfind('\n', board.size() - 2) - 1) + 1;
    return onTerminal(board.substr(labels));
}

std::size_t clearsIn(std::string_view output) {
    std::size_t clears = 0;
    for (std::size_t at = output.find(clearScreen); at != std::string_view::npos;
         at = output.find(clearScreen, at + 1)) {
        ++clears;
    }
    return clears;
}

constexpr waitKind layoutSwitchWaits[] = {waitKind::wagerPrompt, waitKind::holdPrompt,
                                          waitKind::revealPause};

class LayoutSwitch : public testing::TestWithParam<waitKind> {};

// Shrunk from the full board's size to 80 x 24 at a wait, the screen comes again in the compact
// layout, and grown back in the full one, the wait going on through both. What was typed before
// the shrink still counts: at the wager prompt a 9 before and a 9 after make 99, refused; at the
// hold prompt 12 before and 345 after stand pat, so no card is drawn: three boards to the key
// wait, where a lost digit would draw and reveal a card.
TEST_P(LayoutSwitch, ShrinkToCompactAndGrowBackRedrawInTheOtherLayout) {
    const waitKind w = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, w));
    s.drain();
    const std::string fullScreen = currentScreen(s);
    const std::string before = w == waitKind::wagerPrompt ? "9" : "12";
    if (w != waitKind::revealPause) {
        ASSERT_TRUE(s.send(before) && s.waitFor(before));
    }
    ASSERT_TRUE(s.resize({80, 24}));
    ASSERT_TRUE(s.waitFor(clearScreen)) << s.unmatched();
    ASSERT_TRUE(s.waitFor(compactBoardEnd())) << "no compact board: " << s.unmatched();
    if (w != waitKind::revealPause) {
        // The prompt's words: the compact board lays them out at its own margin.
        const std::string &prompt = w == waitKind::wagerPrompt ? wagerPrompt : holdPrompt;
        ASSERT_TRUE(s.waitFor(prompt.substr(prompt.find_last_of("\t\n") + 1)));
    }
    s.drain();
    ASSERT_TRUE(s.resize(roomyWindow));
    if (w == waitKind::revealPause) {
        ASSERT_TRUE(s.waitFor(clearScreen));
        ASSERT_TRUE(s.waitFor(boardEndOnTerminal())) << "no full board: " << s.unmatched();
        ASSERT_TRUE(atKeyWait(s)) << "the game did not go on to settlement";
        return;
    }
    ASSERT_TRUE(s.waitFor(clearScreen + fullScreen)) << "no full board: " << s.unmatched();
    if (w == waitKind::wagerPrompt) {
        ASSERT_TRUE(s.send("9\n"));
        ASSERT_TRUE(s.waitFor(invalidWager)) << "a digit was lost";
        ASSERT_TRUE(s.waitFor(wagerPrompt));
        ASSERT_TRUE(placeWager(s, 1));
        return;
    }
    const std::size_t typed = s.output().size();
    ASSERT_TRUE(s.send("345\n"));
    ASSERT_TRUE(atKeyWait(s));
    s.drain();
    EXPECT_EQ(clearsIn(std::string_view(s.output()).substr(typed)), 3U) << "a digit was lost";
}

INSTANTIATE_TEST_SUITE_P(, LayoutSwitch, testing::ValuesIn(layoutSwitchWaits), waitName());

// Ctrl-Z in a reveal pause, then bg: the game runs on in the background and stops with
// SIGTTOU ("Stopped (tty output)") before its next write, having written nothing; after fg it
// redraws and goes on to the outcome. Named Background, so that the valgrind run leaves it out
// with the Suspend tests.
TEST(Background, AfterBgInAPauseNothingIsWrittenUntilFg) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::revealPause));
    ASSERT_TRUE(s.send("\x1a"));
    ASSERT_TRUE(stoppedBy(s, SIGTSTP));
    s.drain();
    const std::size_t before = s.output().size();
    ASSERT_TRUE(s.toBackground());
    ASSERT_TRUE(continued(s));
    ASSERT_TRUE(stoppedBy(s, SIGTTOU)) << "the game did not stop for output";
    s.readFor(200ms);
    EXPECT_EQ(s.output().substr(before), "") << "written in the background";
    ASSERT_TRUE(s.toForeground());
    ASSERT_TRUE(continued(s));
    ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::altScreenEnter) + clearScreen))
        << "no redraw";
    ASSERT_TRUE(atKeyWait(s)) << "the game did not go on to settlement";
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
}

// Ctrl-Z at a prompt, bg, then a SIGTERM with the continue a shell's kill sends: the game
// ends by the signal, also where it had stopped again for the terminal in the background.
TEST(Background, KilledAfterBgItEnds) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(s.send("\x1a"));
    ASSERT_TRUE(stoppedBy(s, SIGTSTP));
    ASSERT_TRUE(s.toBackground());
    ASSERT_TRUE(continued(s));
    // In the background it stops at its next need of the terminal: the prompt's modes.
    const std::optional<int> stopped = s.waitStatus();
    ASSERT_TRUE(stopped && WIFSTOPPED(*stopped) &&
                (WSTOPSIG(*stopped) == SIGTTIN || WSTOPSIG(*stopped) == SIGTTOU))
        << stopped.value_or(-1);
    ASSERT_EQ(kill(s.pid(), SIGTERM), 0);
    ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status) << "still running after the kill";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
}

// Started with &: the game stops before it writes anything, and plays once in the foreground,
// with the terminal's modes as it was given them, not those of the shell's line editor while
// it was in the background.
TEST(Background, StartedInTheBackgroundItStopsBeforeDrawing) {
    ptySession s(pokerCommand(), roomyWindow, jobStart::background);
    ASSERT_TRUE(stoppedBy(s, SIGTTOU)) << "the game did not stop";
    s.readFor(200ms);
    EXPECT_EQ(s.output(), "") << "written in the background";
    ASSERT_TRUE(s.toForeground());
    ASSERT_TRUE(continued(s));
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 1));
    ASSERT_TRUE(s.send("\x04")); // Ctrl-D: the end of input
    ASSERT_TRUE(s.waitExit());
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "the line editor's modes kept";
}

// In a window wider than the compact board, the board and its lines stand in the middle; a
// resize centres them again, what was typed and the cursor with them, and Enter plays it.
TEST(CompactCentred, ResizeCentresTheBoardAndThePromptAgain) {
    ptySession s(pokerCommand(), {120, 30});
    terminalScreen t(s, {120, 30});
    ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::clearScreen)) && atKeyWait(s));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.send("5"));
    // The prompt's line at the compact layout's inner margin, after its line end, and the 5.
    std::string prompt = "  ";
    prompt += screenText::wagerPrompt.substr(1);
    prompt += '5';
    const auto centredAt = [&](int margin) {
        return t.waitUntil([&](const terminalScreen &now) {
            const std::string blanks(static_cast<std::size_t>(margin), ' ');
            return now.row(1) == blanks + "| Welcome to Kavrel Poker        Your Chips :  50"
                                          "          Wager: 0           |" &&
                   now.row(now.cursorRow()) == blanks + prompt &&
                   now.cursorColumn() == margin + static_cast<int>(prompt.size());
        });
    };
    EXPECT_TRUE(centredAt(20)) << t.dump();
    ASSERT_TRUE(t.resize({100, 30}));
    EXPECT_TRUE(centredAt(10)) << t.dump();
    ASSERT_TRUE(t.resize({80, 24}));
    EXPECT_TRUE(centredAt(0)) << t.dump();
    ASSERT_TRUE(t.resize({121, 30}));
    EXPECT_TRUE(centredAt(21)) << t.dump();
    ASSERT_TRUE(s.send("\r"));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return now.row(1).find("Wager: 5") != std::string::npos;
    })) << t.dump();
}

} // namespace
