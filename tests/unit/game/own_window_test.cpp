// A window of the game's own (a Windows console opened for the game alone, as after a
// double-click) closes when the game ends: it is fitted to the screens at the start, and the
// last screen stays on show until a key. A window the player started the game in (any
// terminal, cmd, PowerShell) is left as it is and the game ends at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card_notation.h"
#include "core/state.h"
#include "game/coach_mode.h"
#include "game/game_start.h"
#include "game/size_notice.h"
#include "golden.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

using E = consoleEvent;

class OwnWindow : public ::testing::Test {
  protected:
    void TearDown() override { coachMode = false; }
};

// Fitted once, before the first screen, with a row for the closing line; the player's window
// never.
TEST_F(OwnWindow, IsFittedToTheScreensAndTheClosingLine) {
    const struct {
        bool own;
        bool coach;
        std::vector<consoleSize> fittedTo;
    } cases[] = {
        {true, false, {{113, 32}}},
        {true, true, {{113, 34}}},
        {false, false, {}},
        {false, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.own ? "own" : "player's") + (c.coach ? ", coach" : ""));
        resetConsole(); // the input ends at the first wager prompt
        console().ownWindow = c.own;
        console().windowSizes = {{113, 34}};
        coachMode = c.coach;
        ASSERT_EQ(exitStatusOf(mainLoop), 0);
        EXPECT_EQ(console().fittedTo.size(), c.fittedTo.size());
        for (std::size_t i = 0; i < c.fittedTo.size() && i < console().fittedTo.size(); ++i) {
            EXPECT_EQ(console().fittedTo[i].columns, c.fittedTo[i].columns);
            EXPECT_EQ(console().fittedTo[i].rows, c.fittedTo[i].rows);
        }
        const std::vector<E> &events = console().events;
        ASSERT_GE(events.size(), 2U);
        EXPECT_EQ(events[1] == E::fitWindow, c.own) << "right after the terminal is taken";
    }
}

// The window's size is asked again after the fit: a window of 120 x 30 that the fit makes
// 120 x 32 gets the full board; one the screen keeps at 100 x 30 plays the compact board, with
// no size notice. The player's window of 120 x 30 plays the compact board too; one of 66 x 20
// gets the notice.
TEST_F(OwnWindow, IsMeasuredAgainAfterTheFit) {
    const struct {
        const char *name;
        bool own;
        std::vector<consoleSize> sizes;
        std::string firstScreen;
    } cases[] = {
        {"own, grown", true, {{120, 30}, {120, 32}}, std::string(screenText::title)},
        {"own, the screen too small", true, {{100, 30}}, withMargin(screenText::compactTitle, 10)},
        {"player's", false, {{120, 30}}, withMargin(screenText::compactTitle, 20)},
        {"player's, too small for both",
         false,
         {{66, 20}},
         screenText::fill(sizeNoticeForm, {"79", "21", "113", "31", "66", "20", ""})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole();
        console().ownWindow = c.own;
        console().windowSizes = c.sizes;
        console().noticeWaitKeys = {true};
        ASSERT_EQ(exitStatusOf(mainLoop), 0);
        ASSERT_GE(console().screens.size(), 2U);
        EXPECT_EQ(console().screens[1], c.firstScreen);
    }
}

// At game over and at the end of input: in a window of the game's own the last screen gets the
// closing line on a line of its own and a key wait; the screen kept for the player's buffer is
// the last screen without it. In the player's window the run ends with no wait.
TEST_F(OwnWindow, KeepsTheLastScreenUntilAKeyAtTheEnd) {
    const std::string gameOverInput = "3\n12345\n";
    const struct {
        const char *name;
        bool own;
        bool gameOver;
    } cases[] = {
        {"own window, game over", true, true},
        {"own window, end of input", true, false},
        {"player's window, game over", false, true},
        {"player's window, end of input", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole(c.gameOver ? gameOverInput : "", randomsFor("Ah 2d 3c 4s 6h"));
        chips = 3;
        console().ownWindow = c.own;
        ASSERT_EQ(exitStatusOf(mainLoop), 0);
        const scriptedConsole &run = console();
        const std::string &last = run.screens.back();
        const std::string ending =
            c.gameOver ? std::string(screenText::farewell) : std::string(screenText::inputEnded);
        const std::string closing =
            c.own ? (c.gameOver ? "\n" : "") + std::string(closeWindowLine) : "";
        ASSERT_GE(last.size(), ending.size() + closing.size());
        EXPECT_EQ(last.substr(last.size() - ending.size() - closing.size()), ending + closing);

        std::vector<E> end; // the closing line goes out before the wait for the key
        if (c.own) {
            end = {E::flush, E::keyWait};
        }
        if (c.gameOver) {
            end.push_back(E::keepScreen);
        }
        end.push_back(E::exit);
        ASSERT_GE(run.events.size(), end.size());
        EXPECT_EQ(
            std::vector<E>(run.events.end() - static_cast<long>(end.size()), run.events.end()),
            end);
        if (c.gameOver) {
            EXPECT_EQ(run.keptScreen, last.substr(0, last.size() - closing.size()));
        }
    }
}

// The last screen of a window of the game's own at game over, as a UTF-8 terminal shows it, with
// the closing line under it, held to its golden file (own_window_game_over.out). With
// KAVREL_UPDATE_GOLDEN=1 the file is written from the game instead.
TEST_F(OwnWindow, GoldenLastScreenAtGameOver) {
    resetConsole("3\n12345\n", randomsFor("Ah 2d 3c 4s 6h"));
    chips = 3;
    console().ownWindow = true;
    ASSERT_EQ(exitStatusOf(mainLoop), 0);
    const std::string last = screenText::utf8Of(console().screens.back());
    EXPECT_EQ(last, golden::expectedOrWritten("own_window_game_over", last))
        << "after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
}

} // namespace
