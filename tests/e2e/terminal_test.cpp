// The game in the player's terminal: the size notice, the alternate screen and what stays
// behind after it, plain text where escape sequences mean nothing, keys typed too early,
// output errors and the command line.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>

#include "console/cp437.h"
#include "display/main_menu.h"
#include "display/main_scr.h"
#include "game/options.h"
#include "game/size_notice.h"
#include "game/state.h"
#include "game_steps.h"

namespace {

constexpr consoleSize screensNeed{113, 31};

bool fits(windowSize w) { return windowFits({w.columns, w.rows}, screensNeed); }

std::string noticeFor(windowSize w) { return sizeNoticeText(screensNeed, {w.columns, w.rows}); }

struct noticeCase {
    const char *name;
    windowSize start;
    std::vector<windowSize> resizes; // one after the other, each once the screen before it is up
    bool keyAtNotice;                // then a key at the notice
};

void PrintTo(const noticeCase &c, std::ostream *os) { *os << c.name; }

const noticeCase noticeCases[] = {
    {"GrowsToFit", {80, 24}, {{130, 40}}, false},
    {"WideButShortThenNarrowButTallThenJustRight", {130, 24}, {{100, 40}, {113, 31}}, false},
    {"KeyPlaysAnyway", {80, 24}, {}, true},
    {"SizeUnknown", {0, 0}, {}, false},
};

class SizeNotice : public testing::TestWithParam<noticeCase> {};

// The notice stands in for the title screen while the window is too small; each change of
// size redraws it, and the title follows by itself once the window fits, or at once on a key.
TEST_P(SizeNotice, ComesBeforeTheTitleUntilTheWindowFits) {
    const noticeCase &c = GetParam();
    ptySession s(pokerCommand(), c.start);
    std::vector<std::string> expected = {std::string(enterAltScreen)};
    if (!fits(c.start)) {
        expected.push_back(noticeFor(c.start));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
        ASSERT_TRUE(atKeyWait(s));
    }
    for (const windowSize r : c.resizes) {
        ASSERT_TRUE(s.resize(r));
        expected.push_back(fits(r) ? titleText() : noticeFor(r));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    if (c.keyAtNotice) {
        ASSERT_TRUE(s.send("k"));
        expected.push_back(titleText());
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    if (fits(c.start)) {
        expected.push_back(titleText());
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    ASSERT_TRUE(atKeyWait(s));
    for (std::string &screen : expected) {
        screen = cp437ToUtf8(screen);
    }
    EXPECT_EQ(splitScreens(s.output()), expected);
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt)) << "the game did not start";
}

INSTANTIATE_TEST_SUITE_P(Windows, SizeNotice, testing::ValuesIn(noticeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The chips the last board on screen shows.
int chipsShown(const std::string &output) {
    const std::string label = "Your Chips :  ";
    const std::size_t at = output.rfind(label);
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + label.size()));
}

const std::string farewell = onTerminal("\t\t\t\t\tThank you for playing Video Poker");

// From a wager prompt: plays games at the highest stake the chips allow, holding every card,
// until the chips are gone.
bool playToGameOver(ptySession &s) {
    for (int game = 0; game < 2000; ++game) {
        const int stake = std::min(10, chipsShown(s.output()));
        if (stake <= 0 || !placeWager(s, stake) || !s.send("12345\n")) {
            return false;
        }
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while ((s.modes().c_lflag & ICANON) != 0) { // until the key wait after the game
            if (s.waitFor(farewell, 20ms)) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
        }
        s.drain();
        if (!s.send("k") || !s.waitFor(wagerPrompt)) {
            return false;
        }
    }
    return false;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size())) {
        ++n;
    }
    return n;
}

// Game over leaves the alternate screen and prints the last screen once more on the normal
// one (board, outcome line, farewell), then a line end for the shell's prompt. The scrollback
// is never erased.
TEST(AlternateScreen, GameOverLeavesItWithTheLastScreenBehind) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(playToGameOver(s));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    s.drain();
    const std::string &out = s.output();
    EXPECT_TRUE(out.starts_with(std::string(enterAltScreen) + std::string(clearScreen)));
    EXPECT_EQ(occurrences(out, enterAltScreen), 1U);
    EXPECT_EQ(occurrences(out, leaveAltScreen), 1U);
    EXPECT_EQ(out.find("\x1b[3J"), std::string::npos) << "the scrollback was erased";

    const std::string last = splitScreens(out).back();
    const std::size_t leave = last.find(leaveAltScreen);
    ASSERT_NE(leave, std::string::npos);
    const std::string onAlt = last.substr(0, leave);
    EXPECT_TRUE(onAlt.ends_with("\t\t\t\t\tThank you for playing Video Poker")) << onAlt;
    EXPECT_EQ(last.substr(leave + leaveAltScreen.size()), onAlt + "\n");
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

struct plainCase {
    const char *name;
    std::vector<std::string> command;
};

void PrintTo(const plainCase &c, std::ostream *os) { *os << c.name; }

class PlainOutput : public testing::TestWithParam<plainCase> {};

// Where nothing interprets escape sequences, the screens simply follow one another, with the
// key waits still read from the terminal.
TEST_P(PlainOutput, HasNoEscapeSequences) {
    ptySession s(GetParam().command);
    ASSERT_TRUE(s.waitFor(onTerminal(titleText())));
    ASSERT_TRUE(atKeyWait(s));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    resetState();
    std::string expected = titleText() + boardText();
    for (playerCards &c : card) {
        c = playerCards{0, 0, 1};
    }
    expected += boardText() + "\nplace your wager(1-10)";
    EXPECT_EQ(s.output(), onTerminal(expected));
    ASSERT_TRUE(s.send("\x04"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    s.drain();
    EXPECT_EQ(s.output().find('\x1b'), std::string::npos) << s.output();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, PlainOutput,
    testing::Values(plainCase{"DumbTerminal", pokerCommandWith("TERM=dumb")},
                    plainCase{"Pipe", {"/bin/sh", "-c", pokerShellWords() + " | cat"}}),
    [](const auto &info) { return std::string(info.param.name); });

// A key typed during the reveal pauses was typed before the outcome was shown: it is dropped,
// and the wait after the game takes only a key pressed once the outcome is on screen.
TEST(StaleKeys, KeyDuringThePauseDoesNotEndTheWaitAfterTheGame) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::revealPause));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(atKeyWait(s));
    s.drain();
    EXPECT_FALSE(s.waitFor(clearScreen, 300ms)) << "the key from the pause ended the wait";
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
}

struct errorCase {
    const char *name;
    std::string redirection;
    std::string reason;
};

void PrintTo(const errorCase &c, std::ostream *os) { *os << c.name; }

class OutputError : public testing::TestWithParam<errorCase> {};

// Output that cannot be written ends the game at once: the terminal as found, one line on
// standard error, status 1. With standard output closed, the terminal the key waits read is
// not opened in its place, so nothing but that line reaches the terminal.
TEST_P(OutputError, ReportsTheReasonAndEndsWithStatusOne) {
    if (GetParam().redirection == ">&-" && std::getenv("KAVREL_E2E_LAUNCHER") != nullptr) {
        GTEST_SKIP() << "a launcher (valgrind) opens its own files in the closed descriptor";
    }
    ptySession s(pokerShellCommand(GetParam().redirection));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status) << "still running: " << s.output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
    s.drain();
    EXPECT_EQ(s.output(),
              "kavrel-poker: cannot write to standard output: " + GetParam().reason + "\r\n");
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputError,
    testing::Values(errorCase{"FullDisk", ">/dev/full", "No space left on device"},
                    errorCase{"Closed", ">&-", "Bad file descriptor"},
                    // A terminal, so escape sequences are in use, that cannot be written.
                    errorCase{"ReadOnlyTerminal", "1</dev/tty", "Bad file descriptor"}),
    [](const auto &info) { return std::string(info.param.name); });

struct commandLineCase {
    const char *name;
    std::string after; // arguments and redirections
    int status;
    std::string output; // everything the terminal shows
};

void PrintTo(const commandLineCase &c, std::ostream *os) { *os << c.name; }

class CommandLine : public testing::TestWithParam<commandLineCase> {};

// Options are answered before the terminal is touched; help and version on standard output,
// the usage error on standard error (the other stream is sent away in each case).
TEST_P(CommandLine, AnswersAndEnds) {
    const commandLineCase &c = GetParam();
    ptySession s(pokerShellCommand(c.after));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == c.status) << *status;
    s.drain();
    EXPECT_EQ(s.output(), c.output);
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

const std::string usage = withCarriageReturns("kavrel-poker: unknown option '--bogus'\n"
                                              "Try 'kavrel-poker --help' for more information.\n");

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        commandLineCase{"Help", "--help 2>/dev/null", 0, withCarriageReturns(helpText())},
        commandLineCase{"ShortHelp", "-h 2>/dev/null", 0, withCarriageReturns(helpText())},
        commandLineCase{"Version", "--version 2>/dev/null", 0,
                        "kavrel-poker " KAVREL_EXPECTED_VERSION "\r\n"},
        commandLineCase{"Unknown", "--bogus >/dev/null", 2, usage},
        commandLineCase{"UnknownAfterHelp", "--help --bogus >/dev/null", 2, usage},
        commandLineCase{"HelpToAFullDisk", "--help >/dev/full", 1,
                        "kavrel-poker: cannot write to standard output: No space left on "
                        "device\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
