// The game in the player's terminal: the size notice as the window changes, keys typed too
// early, output errors and the command line. (Whole runs on the alternate screen and in plain
// text, with what stays behind, are the golden transcripts: golden_test.cpp.)
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "game_steps.h"
#include "golden.h"
#include "terminal_protocol.h"
#include "terminal_screen.h"

namespace {

// The windows the screens need: the board's width, the tallest screen's rows; the full board's
// and the compact one's.
constexpr windowSize screensNeed{113, 31};
constexpr windowSize compactNeed{79, 21};

// A window of unknown size (0 x 0) gets no notice.
bool fits(windowSize w, windowSize need) {
    return w.columns == 0 || w.rows == 0 || (w.columns >= need.columns && w.rows >= need.rows);
}
bool fits(windowSize w) { return fits(w, compactNeed); }

// The title in the layout a window gets; one too small for both (a key at the notice) the full.
std::string titleFor(windowSize w) {
    return std::string(fits(w, screensNeed) || !fits(w) ? screenText::title
                                                        : screenText::compactTitle);
}

std::string noticeFor(windowSize w) {
    return screenText::fill(sizeNoticeForm,
                            {std::to_string(compactNeed.columns), std::to_string(compactNeed.rows),
                             std::to_string(screensNeed.columns), std::to_string(screensNeed.rows),
                             std::to_string(w.columns), std::to_string(w.rows), ""});
}

struct noticeCase {
    const char *name;
    windowSize start;
    std::vector<windowSize> resizes; // one after the other, each once the screen before it is up
    bool keyAtNotice;                // then a key at the notice
};

void PrintTo(const noticeCase &c, std::ostream *os) { *os << c.name; }

const noticeCase noticeCases[] = {
    {"GrowsToFit", {66, 20}, {{130, 40}}, false},
    {"WideButShortThenNarrowButTallThenJustRight", {130, 20}, {{70, 40}, {79, 21}}, false},
    {"KeyPlaysAnyway", {66, 20}, {}, true},
    {"SizeUnknown", {0, 0}, {}, false},
};

class SizeNotice : public testing::TestWithParam<noticeCase> {};

// The notice stands in for the title screen while the window is too small; each change of
// size redraws it, and the title follows by itself once the window fits, or at once on a key.
TEST_P(SizeNotice, ComesBeforeTheTitleUntilTheWindowFits) {
    const noticeCase &c = GetParam();
    ptySession s(pokerCommand(), c.start);
    std::vector<std::string> expected = {std::string(terminalProtocol::altScreenEnter)};
    if (!fits(c.start)) {
        expected.push_back(noticeFor(c.start));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
        ASSERT_TRUE(atKeyWait(s));
    }
    for (const windowSize r : c.resizes) {
        ASSERT_TRUE(s.resize(r));
        expected.push_back(fits(r) ? titleFor(r) : noticeFor(r));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    if (c.keyAtNotice) {
        ASSERT_TRUE(s.send("k"));
        expected.push_back(std::string(screenText::title));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    if (fits(c.start)) {
        expected.push_back(titleFor(c.start));
        ASSERT_TRUE(s.waitFor(onTerminal(expected.back())));
    }
    ASSERT_TRUE(atKeyWait(s));
    for (std::string &screen : expected) {
        screen = screenText::utf8Of(screen);
    }
    EXPECT_EQ(splitScreens(s.output()), expected);
    ASSERT_TRUE(s.send("k"));
    // The prompt's words, in either layout (the compact one lays them out at its margin).
    ASSERT_TRUE(s.waitFor(wagerPrompt.substr(wagerPrompt.find_last_of('\n') + 1)))
        << "the game did not start";
}

INSTANTIATE_TEST_SUITE_P(Windows, SizeNotice, testing::ValuesIn(noticeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// In a narrow window the notice and the too-small line break their lines at blanks, as the
// player reads them: no word is cut at the window's edge, and the last column stays free; the
// rows as the golden file has them at each width.
struct narrowCase {
    unsigned short columns;
};

void PrintTo(const narrowCase &c, std::ostream *os) { *os << c.columns << " columns"; }

const narrowCase narrowCases[] = {{60}, {40}, {20}};

// The rows of a text as its golden file (size_notice_widths.out) has it for the width.
std::vector<std::string> rowsOf(const std::string &what) {
    std::vector<std::string> rows;
    const std::string text = golden::sectionOfFile("size_notice_widths", "== ", what);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

class NarrowWindow : public testing::TestWithParam<narrowCase> {};

bool showsRows(const terminalScreen &t, const std::vector<std::string> &rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (t.row(static_cast<int>(r)) != rows[r]) {
            return false;
        }
    }
    return t.row(static_cast<int>(rows.size())).empty();
}

TEST_P(NarrowWindow, TheNoticeAndTheTooSmallLineWrapAtBlanks) {
    const narrowCase &c = GetParam();
    const std::string width = std::to_string(c.columns);
    const std::vector<std::string> notice = rowsOf("the notice, a terminal of " + width + " x 20");
    const std::vector<std::string> tooSmall =
        rowsOf("the too-small line, a window of " + width + " columns");
    {
        ptySession s(pokerCommand(), {c.columns, 20});
        terminalScreen t(s, {c.columns, 20});
        ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) { return showsRows(now, notice); }))
            << t.dump();
    }
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(t.resize({c.columns, 20}));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) { return showsRows(now, tooSmall); }))
        << t.dump();
}

INSTANTIATE_TEST_SUITE_P(, NarrowWindow, testing::ValuesIn(narrowCases), [](const auto &info) {
    return std::to_string(info.param.columns) + "Columns";
});

// A key typed during the reveal pauses was typed before the outcome was shown: it is dropped,
// and the wait after the game takes only a key pressed once the outcome is on screen.
TEST(StaleKeys, KeyDuringThePauseDoesNotEndTheWaitAfterTheGame) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, waitKind::revealPause));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(atKeyWait(s));
    s.drain();
    EXPECT_FALSE(s.waitFor(terminalProtocol::clearScreen, 300ms))
        << "the key from the pause ended the wait";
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
    EXPECT_EQ(s.output(), onTerminal(screenText::fill(outputErrorForm, {GetParam().reason})));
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

// A usage error names the program as it was started: here by its path, the argv[0] it gets.
std::string asStarted(std::string_view error) {
    std::string text = onTerminal(error);
    const std::string_view name = "kavrel-poker";
    const std::string path = pokerCommand().back();
    for (std::size_t at = text.find(name); at != std::string::npos;
         at = text.find(name, at + path.size())) {
        text.replace(at, name.size(), path);
    }
    return text;
}

// What the game prints for its arguments (as the golden file's command line shows them), as
// started here.
std::string usageErrorFor(std::string_view arguments) {
    return asStarted(
        golden::sectionOfFile("usage_errors", "$ ", "kavrel-poker " + std::string(arguments)));
}

const std::string usage = usageErrorFor("--bogus");
const std::string help = onTerminal(golden::readFile(golden::pathOf("help", "out")));
const std::string analysisExample =
    onTerminal(golden::readFile(golden::pathOf("analysis_example", "out")));
const std::string fullDisk = onTerminal(golden::readFile(golden::pathOf("output_error", "out")));

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        commandLineCase{"Help", "--help 2>/dev/null", 0, help},
        commandLineCase{"ShortHelp", "-h 2>/dev/null", 0, help},
        // The version project() names, in the line its golden file holds.
        commandLineCase{"Version", "--version 2>/dev/null", 0,
                        onTerminal(golden::readFile(golden::pathOf("version", "out")))},
        commandLineCase{"VersionOfTheProject", "--version 2>/dev/null", 0,
                        onTerminal(screenText::fill(versionForm, {KAVREL_EXPECTED_VERSION}))},
        commandLineCase{"Unknown", "--bogus >/dev/null", 2, usage},
        commandLineCase{"UnknownAfterHelp", "--help --bogus >/dev/null", 2, usage},
        // "--" ends the options: what follows is an operand, and there are none.
        commandLineCase{"OperandAfterTheOptions", "-- --help >/dev/null", 2,
                        usageErrorFor("-- --help")},
        commandLineCase{"HelpToAFullDisk", "--help >/dev/full", 1, fullDisk},
        commandLineCase{"Analyse", "--analyse 'KC 9C QS 6S 7C' 2>/dev/null", 0, analysisExample},
        commandLineCase{"AnalyseWithSymbols", "--analyse 'K♣ 9♣ Q♠ 6♠ 7♣' 2>/dev/null", 0,
                        analysisExample},
        commandLineCase{"AnalyseABadCard", "--analyse 'KC 9C QS 6S 7X' >/dev/null", 2,
                        usageErrorFor("--analyse 'KC 9C QS 6S 7X'")},
        commandLineCase{"AnalyseABadStart", "--analyse 'KC 9C QS 6S 7C' --start 6 >/dev/null", 2,
                        usageErrorFor("--analyse 'KC 9C QS 6S 7C' --start 6")},
        commandLineCase{"StartWithoutAnalyse", "--start 3 >/dev/null", 2,
                        usageErrorFor("--start 3")},
        // --start goes with --odds only beside the --analyse it needs.
        commandLineCase{"StartWithTheOddsAlone", "--odds --start 3 >/dev/null", 2,
                        usageErrorFor("--odds --start 3")},
        commandLineCase{"AnalyseWithoutAHand", "--analyse >/dev/null", 2,
                        usageErrorFor("--analyse")},
        // Options that do not go together end before either runs: --odds works nothing out.
        commandLineCase{"OddsWithTheCoach", "--odds --coach >/dev/null", 2,
                        usageErrorFor("--odds --coach")},
        commandLineCase{"VersionAndHelp", "--version --help >/dev/null", 2,
                        usageErrorFor("--version --help")},
        commandLineCase{"AnalyseTwice",
                        "--analyse 'KC 9C QS 6S 7C' --analyse 'KC 9C QS 6S 8C' >/dev/null", 2,
                        usageErrorFor("--analyse 'KC 9C QS 6S 7C' --analyse 'KC 9C QS 6S 8C'")},
        // The escape sequence typed reaches the terminal as text, not as a control.
        commandLineCase{"AnalyseAnEscape",
                        "--analyse \"$(printf '\\033[31mKC 9C QS 6S 7C')\" >/dev/null", 2,
                        usageErrorFor("--analyse $'\\033[31mKC 9C QS 6S 7C'")},
        commandLineCase{"AnalyseToAFullDisk", "--analyse 'KC 9C QS 6S 7C' >/dev/full", 1,
                        fullDisk}),
    [](const auto &info) { return std::string(info.param.name); });

// Started under another name, as play.sh starts it (exec -a), the game names that one, so the
// hint runs as typed.
TEST(CommandLine, UsageErrorNamesTheProgramAsStarted) {
    ptySession s({"/bin/bash", "-c",
                  "exec -a ./play.sh '" + pokerCommand().back() + "' --bogus >/dev/null"});
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 2) << *status;
    s.drain();
    EXPECT_EQ(s.output(),
              onTerminal(screenText::fill(
                  usageErrorForm,
                  {"./play.sh", screenText::fill(unknownOptionForm, {"--bogus"}), "./play.sh"})));
}

// "--" alone ends the options and the game plays.
TEST(CommandLine, EndOfTheOptionsAloneStartsTheGame) {
    std::vector<std::string> command = pokerCommand();
    command.emplace_back("--");
    ptySession s(command);
    EXPECT_TRUE(passTitle(s));
}

} // namespace
