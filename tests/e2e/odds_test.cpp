// kavrel-poker --analyse HAND --odds on a terminal, run once: the analysis and a blank line,
// the progress line on standard error while the odds are worked out, wiped at the end, then the
// figures exactly as golden/odds.out has them. Not timed: the benchmarks time it (bench/run).
// With KAVREL_UPDATE_GOLDEN=1 it writes golden/odds.out from the figures instead.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game_steps.h"
#include "golden.h"
#include "screen_texts.h"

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
        // The figures follow the wipe of the progress line; the terminal ends lines in CR LF.
        const std::string wipe = "\r" + std::string(60, ' ') + "\r";
        const std::size_t at = output.rfind(wipe);
        ASSERT_NE(at, std::string::npos) << output;
        std::string figures;
        for (const char c : output.substr(at + wipe.size())) {
            if (c != '\r') {
                figures += c;
            }
        }
        std::ofstream(KAVREL_ODDS_GOLDEN, std::ios::binary) << figures;
        return;
    }
    const std::string figures = onTerminal(golden);
    ASSERT_GE(output.size(), figures.size());
    EXPECT_EQ(output.substr(output.size() - figures.size()), figures);

    const std::string analysis = onTerminal(std::string(screenText::analysisExample) + "\n");
    ASSERT_EQ(output.substr(0, analysis.size()), analysis);

    // Between them: progress lines, each rewritten over the one before, and the wipe.
    const std::string progress =
        output.substr(analysis.size(), output.size() - figures.size() - analysis.size());
    EXPECT_NE(progress.find("\rkavrel-poker --odds: every fresh deal "), std::string::npos)
        << progress;
    EXPECT_NE(progress.find("\rkavrel-poker --odds: the real game "), std::string::npos)
        << progress;
    EXPECT_EQ(progress.find('\n'), std::string::npos) << "no line of its own";
    const std::size_t wipe = progress.rfind('\r', progress.size() - 2);
    ASSERT_NE(wipe, std::string::npos);
    EXPECT_EQ(progress.substr(wipe), "\r" + std::string(60, ' ') + "\r");
}

} // namespace
