// kavrel-poker --odds on a terminal, run once: the progress line on standard error while it
// works, wiped at the end, then the figures exactly as golden/odds.out has them. Not timed:
// the benchmarks time it (bench/run).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game_steps.h"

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
    ptySession s(pokerShellCommand("--odds"));
    const std::optional<int> status = s.waitExit(600s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    s.drain();
    const std::string &output = s.output();
    const std::string figures = onTerminal(golden);
    ASSERT_GE(output.size(), figures.size());
    EXPECT_EQ(output.substr(output.size() - figures.size()), figures);

    // Before the figures: progress lines, each rewritten over the one before, and the wipe.
    const std::string progress = output.substr(0, output.size() - figures.size());
    EXPECT_NE(progress.find("\rkavrel-poker --odds: every fresh deal "), std::string::npos)
        << progress;
    EXPECT_NE(progress.find("\rkavrel-poker --odds: the real game "), std::string::npos)
        << progress;
    EXPECT_NE(progress.find("\rkavrel-poker --odds: the session-best play "), std::string::npos)
        << progress;
    EXPECT_EQ(progress.find('\n'), std::string::npos) << "no line of its own";
    const std::size_t wipe = progress.rfind('\r', progress.size() - 2);
    ASSERT_NE(wipe, std::string::npos);
    EXPECT_EQ(progress.substr(wipe), "\r" + std::string(60, ' ') + "\r");
}

} // namespace
