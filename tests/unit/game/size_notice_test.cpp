#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "card_notation.h"
#include "console/backend.h"
#include "core/state.h"
#include "game/coach_mode.h"
#include "game/game_start.h"
#include "game/screen_size.h"
#include "game/size_notice.h"
#include "golden.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

using E = consoleEvent;

// The notice for a window of the given size: the compact board needs 79 columns and 21 rows
// (24 with the coach), the full one 113 and 31 (33).
std::string noticeFor(int columns, int rows, bool coach = false) {
    return screenText::fill(sizeNoticeForm, {"79", coach ? "24" : "21", "113", coach ? "33" : "31",
                                             std::to_string(columns), std::to_string(rows), ""});
}

TEST(ScreenSize, BoardWidthAndTheTallestScreenBelowIt) {
    resetConsole();
    // The board's right bar is at column 112. Its 27 lines, then at game over the outcome
    // line, GAME OVER and the farewell: 31 rows; after a rejected wager, its message, the
    // prompt and the row its Enter moves to: 31 too.
    const consoleSize need = screenSizeNeeded();
    EXPECT_EQ(need.columns, 113);
    EXPECT_EQ(need.rows, 31);
    // Coach mode adds a row to the hold screen (30 rows, 31 with the advice, 32 with the
    // warning of --warn) and two to the outcome screens: at game over the verdict and the
    // session's figures come between the outcome line and the farewell, 33 rows; the end of
    // input after the warning takes as many. Its widest lines, the verdict and the session's
    // figures of a long session, stay within the board's width.
    const consoleSize withCoach = screenSizeNeeded(true);
    EXPECT_EQ(withCoach.columns, 113);
    EXPECT_EQ(withCoach.rows, 33);
}

// The compact board: 79 columns, so the last column of an 80-column window stays free, and 17
// rows; the tallest screens below it are those of the full board. Coach mode's widest lines,
// the worst cases of every kind of hold and payout (screen_size.cpp), stay within the 79
// columns, and its session's figures take two rows: 24, the 80 x 24 window's height.
TEST(ScreenSize, TheCompactBoardFitsAnEightyByTwentyFourWindow) {
    resetConsole();
    const consoleSize need = screenSizeNeeded(false, screenLayout::compact);
    EXPECT_EQ(need.columns, 79);
    EXPECT_EQ(need.rows, 21);
    const consoleSize withCoach = screenSizeNeeded(true, screenLayout::compact);
    EXPECT_EQ(withCoach.columns, 79);
    EXPECT_EQ(withCoach.rows, 24);
}

// The figure against the screens of a real run: a rejected wager, then game over; with and
// without the coach's lines, in both layouts (the compact one in an 80 x 24 window). With the
// coach, standing pat on a hand worth drawing to is warned about under --warn, and Enter keeps
// it. Every screen fits its layout's figure, the tallest fills it, and every compact screen fits
// 80 x 24 with the last column free.
struct runCase {
    bool coach;
    screenLayout layout;
};
void PrintTo(const runCase &c, std::ostream *os) {
    *os << (c.layout == screenLayout::compact ? "compact" : "full") << (c.coach ? ", coach" : "");
}

class ScreenSizeOfARun : public ::testing::TestWithParam<runCase> {
  protected:
    void TearDown() override {
        coachMode = false;
        warnMode = false;
        coachResetTally();
    }
};

TEST_P(ScreenSizeOfARun, EveryScreenFitsAndTheLastFillsIt) {
    const runCase c = GetParam();
    const bool compact = c.layout == screenLayout::compact;
    resetConsole("11\n3\n12345\n\n", randomsFor("Ah 2d 3c 4s 6h"));
    if (compact) {
        console().windowSizes = {{80, 24}};
    }
    chips = 3;
    coachMode = c.coach;
    warnMode = c.coach;
    const consoleSize need = screenSizeNeeded(coachMode, c.layout);
    ASSERT_EQ(exitStatusOf(mainLoop), 0);
    int tallest = 0;
    for (const std::string &screen : console().screens) {
        // Each line, and the row the cursor is left on.
        const int rows = static_cast<int>(std::count(screen.begin(), screen.end(), '\n')) + 1;
        tallest = std::max(tallest, rows);
        for (const std::string &line : splitLines(screen)) {
            EXPECT_LE(static_cast<int>(expandTabs(line).size()), need.columns) << line;
            if (compact) {
                EXPECT_LE(static_cast<int>(expandTabs(line).size()), 79) << line;
            }
        }
    }
    EXPECT_EQ(tallest, need.rows);
    if (compact) {
        EXPECT_LE(tallest, 24);
    }
    // The game-over screen's line ends: the board's 27 or 17 rows, the outcome line, GAME OVER
    // and the farewell, and the coach's verdict and session line (two rows in the compact one).
    const std::string &last = console().screens.back();
    EXPECT_EQ(std::count(last.begin(), last.end(), '\n'),
              compact ? (c.coach ? 23 : 20) : (c.coach ? 32 : 30));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ScreenSizeOfARun,
    ::testing::Values(runCase{false, screenLayout::full}, runCase{true, screenLayout::full},
                      runCase{false, screenLayout::compact}, runCase{true, screenLayout::compact}),
    [](const auto &info) {
        return std::string(info.param.layout == screenLayout::compact ? "Compact" : "Full") +
               (info.param.coach ? "Coach" : "Plain");
    });

TEST(WindowFits, UnknownSizesFitAndKnownOnesNeedBothDirections) {
    const consoleSize need{113, 31};
    struct fitCase {
        consoleSize have;
        bool fits;
    };
    const fitCase cases[] = {
        {{0, 0}, true},     {{80, 0}, true},    {{0, 24}, true},    {{113, 31}, true},
        {{200, 60}, true},  {{112, 31}, false}, {{113, 30}, false}, {{80, 24}, false},
        {{130, 24}, false}, {{100, 40}, false},
    };
    for (const fitCase &c : cases) {
        EXPECT_EQ(windowFits(c.have, need), c.fits) << c.have.columns << "x" << c.have.rows;
    }
}

struct noticeCase {
    const char *name;
    std::vector<consoleSize> sizes;   // what the window says, one query after another
    std::vector<bool> waitKeys;       // how each wait of the notice ends: true a key
    std::vector<std::string> notices; // the screens shown, in order
};

TEST(SizeNotice, ShowsUntilTheWindowFitsOrAKeyIsPressed) {
    const noticeCase cases[] = {
        {"size unknown", {}, {}, {}},
        {"large enough for the full board", {{113, 31}}, {}, {}},
        {"large enough for the compact board", {{79, 21}}, {}, {}},
        {"grows to fit", {{66, 20}, {130, 40}}, {false}, {noticeFor(66, 20)}},
        {"a key plays anyway", {{66, 20}}, {true}, {noticeFor(66, 20)}},
        {"one column short", {{78, 21}, {79, 21}}, {false}, {noticeFor(78, 21)}},
        {"one row short", {{79, 20}, {79, 21}}, {false}, {noticeFor(79, 20)}},
        {"still too small after a change",
         {{130, 20}, {70, 40}, {80, 24}},
         {false, false},
         {noticeFor(130, 20), noticeFor(70, 40)}},
        {"a key after a change",
         {{66, 20}, {70, 20}},
         {false, true},
         {noticeFor(66, 20), noticeFor(70, 20)}},
    };
    for (const noticeCase &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole();
        console().windowSizes = c.sizes;
        console().noticeWaitKeys = c.waitKeys;
        sizeNotice();
        std::vector<E> events;
        std::vector<std::string> screens = {""};
        for (const std::string &notice : c.notices) {
            events.insert(events.end(), {E::clear, E::keyOrResizeWait});
            screens.push_back(notice);
        }
        EXPECT_EQ(console().events, events);
        EXPECT_EQ(console().screens, screens);
    }
}

// After the notice the screens follow the window: a window that becomes too small during the
// game gets the line that says what it needs in place of the screens.
TEST(SizeNotice, ThenTheScreensFollowTheWindowWithTheTooSmallLine) {
    const struct {
        bool coach;
        const char *rows;
    } cases[] = {{false, "21"}, {true, "24"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rows);
        resetConsole();
        console().windowSizes = {{132, 50}, {132, 50}, {70, 20}};
        coachMode = c.coach;
        sizeNotice();
        coachMode = false;
        consoleClear();
        consoleWrite("the board");
        consoleFlush();
        console().wakes = {backendWake::newSize}; // the window changes during the key wait
        consoleWaitKey();
        EXPECT_EQ(console().screens,
                  (std::vector<std::string>{"", "the board",
                                            screenText::fill(tooSmallForm, {"79", c.rows})}));
    }
}

// The words of a text, apart at blanks and line ends.
std::vector<std::string> wordsOf(const std::string &text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (c == ' ' || c == '\n') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The widths the notice and the too-small line are held to, the narrow ones below 20 columns
// getting the short forms.
constexpr int noticeWidths[] = {60, 40, 20, 19, 15, 14, 4};

// In a narrow window the notice's words and the too-small line's wrap at blanks, never past the
// column before the last, every word kept in its order; below 20 columns the shortest form that
// fits stands alone (its wording: size_notice_widths.out).
TEST(SizeNotice, WrapsAtBlanksToTheWindowLessOneColumn) {
    const std::string notice =
        sizeNoticeText({79, 21}, {113, 31}, {0, 20}, consoleKind::posixTerminal);
    const std::string tooSmall = tooSmallText({79, 21}, 0);
    for (const int columns : noticeWidths) {
        SCOPED_TRACE(columns);
        const std::string wrapped =
            sizeNoticeText({79, 21}, {113, 31}, {columns, 20}, consoleKind::posixTerminal);
        const std::string wrappedLine = tooSmallText({79, 21}, columns);
        for (const std::string &text : {wrapped, wrappedLine}) {
            for (const std::string &line : splitLines(text)) {
                EXPECT_LT(static_cast<int>(line.size()), columns) << line;
            }
        }
        if (columns >= 20) {
            EXPECT_EQ(wordsOf(wrapped), wordsOf(screenText::fill(
                                            sizeNoticeForm, {"79", "21", "113", "31",
                                                             std::to_string(columns), "20", ""})));
            EXPECT_EQ(wordsOf(wrappedLine), wordsOf(tooSmall));
            EXPECT_NE(wrapped.find("\n\n"), std::string::npos) << "the paragraphs stay apart";
        } else {
            EXPECT_EQ(splitLines(wrapped).size(), columns >= 15 ? 2U : 1U) << wrapped;
            EXPECT_EQ(splitLines(wrappedLine).size(), 1U) << wrappedLine;
        }
    }
    EXPECT_EQ(tooSmall, screenText::fill(tooSmallForm, {"79", "21"})) << "a width not known";
    EXPECT_EQ(tooSmallText({79, 21}, 79), tooSmall);
    EXPECT_EQ(notice, screenText::fill(sizeNoticeForm, {"79", "21", "113", "31", "0", "20", ""}));
}

// The notice and the too-small line as the game words and wraps them, at every width above and
// a window of unknown width, held to their golden file, size_notice_widths.out (each under a line
// "== WHAT"). With KAVREL_UPDATE_GOLDEN=1 the file is written from the game instead.
TEST(Golden, SizeNoticeAndTooSmallLineAtEachWidth) {
    const auto noticeAt = [](int columns, consoleKind on) {
        return sizeNoticeText({79, 21}, {113, 31}, {columns, 20}, on);
    };
    std::string text; // piece by piece: GCC 12 warns falsely (-Wrestrict) on "..." + string
    const auto section = [&text](const std::string &what, const std::string &lines) {
        text += "== ";
        text += what;
        text += '\n';
        text += lines;
    };
    section("the notice, a terminal of 66 x 20", noticeAt(66, consoleKind::posixTerminal));
    section("the notice, a Windows console of 66 x 20", noticeAt(66, consoleKind::windowsConsole));
    section("the notice, a Windows console of 40 x 20", noticeAt(40, consoleKind::windowsConsole));
    for (const int columns : noticeWidths) {
        std::string what = "the notice, a terminal of ";
        what += std::to_string(columns);
        what += " x 20";
        section(what, noticeAt(columns, consoleKind::posixTerminal));
    }
    section("the too-small line, a window of unknown width", tooSmallText({79, 21}, 0));
    for (const int columns : noticeWidths) {
        std::string what = "the too-small line, a window of ";
        what += std::to_string(columns);
        what += " columns";
        section(what, tooSmallText({79, 21}, columns));
    }
    EXPECT_EQ(text, golden::expectedOrWritten("size_notice_widths", text))
        << "after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
}

// In coach mode the notice asks for the rows the coach adds.
TEST(SizeNotice, CountsTheCoachsRowsInCoachMode) {
    resetConsole();
    console().windowSizes = {{79, 23}, {79, 24}};
    console().noticeWaitKeys = {false};
    coachMode = true;
    sizeNotice();
    coachMode = false;
    EXPECT_EQ(console().screens, (std::vector<std::string>{"", noticeFor(79, 23, true)}));
}

// A Windows console's notice also says how to make the window larger there (the notice as its
// golden file has it).
TEST(SizeNotice, SaysHowToGrowAWindowsConsole) {
    resetConsole();
    console().kind = consoleKind::windowsConsole;
    console().windowSizes = {{66, 20}};
    console().noticeWaitKeys = {true};
    sizeNotice();
    EXPECT_EQ(console().screens,
              (std::vector<std::string>{
                  "", golden::sectionOfFile("size_notice_widths",
                                            "== ", "the notice, a Windows console of 66 x 20")}));
}

// The notice comes after the terminal is taken and before the title screen; a key there plays
// the full board, as in a window of unknown size.
TEST(SizeNotice, ComesBeforeTheTitle) {
    resetConsole();
    console().windowSizes = {{66, 20}};
    console().noticeWaitKeys = {true};
    EXPECT_EQ(exitStatusOf(mainLoop), 0); // the input ends at the first wager prompt
    const std::vector<E> &events = console().events;
    ASSERT_GE(events.size(), 5U);
    EXPECT_EQ(std::vector<E>(events.begin(), events.begin() + 5),
              (std::vector<E>{E::begin, E::clear, E::keyOrResizeWait, E::clear, E::keyWait}));
    ASSERT_GE(console().screens.size(), 3U);
    EXPECT_EQ(console().screens[1], noticeFor(66, 20));
    EXPECT_EQ(console().screens[2], screenText::title);
}

// --compact: the compact title and board in a window of any size, a window of unknown size (a
// file, a pipe) too; below the compact board's size the notice comes first, as without it.
TEST(SizeNotice, CompactOnlyShowsTheCompactBoardInAnyWindow) {
    const struct {
        const char *name;
        std::vector<consoleSize> sizes;
        std::string firstScreen;
    } cases[] = {
        {"a window larger than the full board, in the middle of it",
         {{200, 60}},
         withMargin(screenText::compactTitle, 60)},
        {"a window of unknown size", {}, std::string(screenText::compactTitle)},
        {"too small for the compact board", {{66, 20}}, noticeFor(66, 20)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole(); // the input ends at the first wager prompt
        console().windowSizes = c.sizes;
        compactOnlyMode = true;
        const std::optional<int> status = exitStatusOf(mainLoop);
        compactOnlyMode = false;
        ASSERT_EQ(status, 0);
        const std::vector<std::string> &screens = console().screens;
        ASSERT_GE(screens.size(), 3U);
        EXPECT_EQ(screens[1], c.firstScreen);
        // The pay table's first row, the same on every compact board.
        const std::string payRow = screenText::cp437Of(
            splitLines(golden::readFile(golden::pathOf("compact_board_widest", "out"))).at(3));
        EXPECT_NE(screens.back().find(payRow), std::string::npos) << "no compact board";
    }
}

} // namespace
