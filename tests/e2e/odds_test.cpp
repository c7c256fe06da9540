// kavrel-poker --analyse HAND --odds on a terminal, run once: the analysis and a blank line,
// the progress line on standard error while the odds are worked out, wiped at the end, then the
// figures exactly as golden/odds.out has them. Not timed: the benchmarks time it (bench/run).
// With KAVREL_UPDATE_GOLDEN=1 it writes golden/odds.out from the figures instead.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

#include "game_steps.h"
#include "golden.h"
#include "screen_texts.h"
#include "terminal_screen.h"

namespace {

std::string goldenOdds() {
    std::ifstream in(KAVREL_ODDS_GOLDEN, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Odds, PrintsTheGoldenFiguresAfterAProgressLine) {
    const std::string golden = goldenOdds();
    ASSERT_FALSE(golden.empty()) << KAVREL_ODDS_GOLDEN;
    // With --analyse, which goes together with --odds: the analysis first, then a blank line.
    ptySession s(pokerShellCommand("--analyse 'KC 9C QS 6S 7C' --odds"));
    const std::optional<int> status = s.waitExit(600s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    s.drain();
    const std::string &output = s.output();
    if (golden::updating()) {
        // The figures follow the last progress line and its wipe: a carriage return, blanks as
        // wide as the line and a carriage return. The terminal ends lines in CR LF.
        const std::size_t last = output.rfind("\rkavrel-poker --odds: ");
        ASSERT_NE(last, std::string::npos) << output;
        const std::size_t wipe = output.find('\r', last + 1);
        ASSERT_NE(wipe, std::string::npos) << output;
        const std::size_t end = output.find('\r', wipe + 1);
        ASSERT_NE(end, std::string::npos) << output;
        std::ofstream(KAVREL_ODDS_GOLDEN, std::ios::binary)
            << withoutCarriageReturns(output.substr(end + 1));
        return;
    }
    const std::string figures = onTerminal(golden);
    ASSERT_GE(output.size(), figures.size());
    EXPECT_EQ(output.substr(output.size() - figures.size()), figures);

    const std::string analysis =
        onTerminal(golden::readFile(golden::pathOf("analysis_example", "out")) + "\n");
    ASSERT_EQ(output.substr(0, analysis.size()), analysis);

    // Between them: progress lines, each rewritten over the one before, and the wipe.
    const std::string progress =
        output.substr(analysis.size(), output.size() - figures.size() - analysis.size());
    EXPECT_NE(progress.find("\rkavrel-poker --odds: every fresh deal "), std::string::npos)
        << progress;
    EXPECT_NE(progress.find("\rkavrel-poker --odds: the real game "), std::string::npos)
        << progress;
    EXPECT_NE(progress.find("\rkavrel-poker --odds: the session-best play "), std::string::npos)
        << progress;
    EXPECT_EQ(progress.find('\n'), std::string::npos) << "no line of its own";
    const std::size_t wipe = progress.rfind('\r', progress.size() - 2);
    ASSERT_NE(wipe, std::string::npos);
    const std::size_t last = progress.rfind('\r', wipe - 1);
    ASSERT_NE(last, std::string::npos);
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "\r" + std::string(...).
    std::string wipeLine(1, '\r');
    wipeLine.append(wipe - last - 1, ' ');
    wipeLine += '\r';
    EXPECT_EQ(progress.substr(wipe), wipeLine) << "the wipe covers the last line";
}

// kavrel-poker --strategy: the chart and its figures exactly as golden/strategy.out has them
// (the docs quote it); with KAVREL_UPDATE_GOLDEN=1 it writes the file instead.
TEST(Strategy, PrintsTheGoldenChart) {
    ptySession s(pokerShellCommand("--strategy"));
    const std::optional<int> status = s.waitExit(600s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    s.drain();
    if (golden::updating()) {
        std::ofstream(KAVREL_STRATEGY_GOLDEN, std::ios::binary)
            << withoutCarriageReturns(s.output());
        return;
    }
    std::ifstream in(KAVREL_STRATEGY_GOLDEN, std::ios::binary);
    std::ostringstream golden;
    golden << in.rdbuf();
    ASSERT_FALSE(golden.str().empty()) << KAVREL_STRATEGY_GOLDEN;
    EXPECT_EQ(s.output(), onTerminal(golden.str()));
}

} // namespace

namespace {

// The rows of the window a progress line shows on.
int progressRows(const terminalScreen &t) {
    int rows = 0;
    for (const std::string &row : t.rows()) {
        rows += row.find('%') != std::string::npos || row.find("kavrel-poker") != std::string::npos
                    ? 1
                    : 0;
    }
    return rows;
}

// In a terminal narrower than the line: one row of progress at a time, shortened, none left
// behind at the end, nor after Ctrl-C.
TEST(Odds, ProgressFitsANarrowTerminal) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "Ctrl-C" : "to the end");
        constexpr windowSize narrow{40, 24};
        ptySession s(pokerShellCommand("--odds >/dev/null"), narrow);
        terminalScreen t(s, narrow);
        int most = 0;
        ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
            most = std::max(most, progressRows(now));
            return now.dump().find("the real game") != std::string::npos;
        })) << t.dump();
        if (interrupted) {
            ASSERT_TRUE(s.send("\x03"));
        }
        std::optional<int> status;
        while (!status) {
            status = s.waitExit(10ms);
            t.update();
            most = std::max(most, progressRows(t));
        }
        s.drain();
        t.update();
        EXPECT_EQ(most, 1) << "more than one row of progress at a time";
        EXPECT_EQ(progressRows(t), 0) << "left behind:\n" << t.dump();
        EXPECT_EQ(interrupted, WIFSIGNALED(*status)) << *status;
    }
}

// Ctrl-Z wipes the line before the stop; the continue in the foreground writes it again.
TEST(Odds, ProgressIsWipedForAStopAndBackAfterIt) {
    constexpr windowSize narrow{40, 24};
    ptySession s(pokerShellCommand("--odds >/dev/null"), narrow);
    terminalScreen t(s, narrow);
    ASSERT_TRUE(t.waitUntil([](const terminalScreen &now) { return progressRows(now) == 1; }))
        << t.dump();
    ASSERT_TRUE(s.send("\x1a"));
    std::optional<int> status = s.waitStatus();
    ASSERT_TRUE(status && WIFSTOPPED(*status)) << status.value_or(-1);
    s.drain();
    t.update();
    EXPECT_EQ(progressRows(t), 0) << "not wiped for the stop:\n" << t.dump();
    ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
    EXPECT_TRUE(t.waitUntil([](const terminalScreen &now) { return progressRows(now) == 1; }))
        << "not back after the continue:\n"
        << t.dump();
    // The odds are worked out to the end by the tests above; here Ctrl-C ends the run.
    ASSERT_TRUE(s.send("\x03"));
    ASSERT_TRUE(s.waitExit(60s));
}

} // namespace
