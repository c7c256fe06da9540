// --coach and --warn under a pseudo-terminal, with the clock pinned by libfaketime so that each
// run deals a known hand: the hold the advice names, typed exactly as printed, is the hold the
// game plays, the verdict calls it the best, and nothing of it is left over for the next game;
// a hold worth less is warned about before the draw, and Enter on the prompt asked again keeps
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "game_steps.h"
#include "golden.h"
#include "screen_texts.h"
#include "terminal_protocol.h"

namespace {

namespace t = screenText;

// What the advice says of the best hold: its name as the advice writes it.
struct advice {
    std::string hold; // "235", "12345 (stand pat)"
    std::string line; // the whole line, its line end included
};

// The coach's lines as the player reads them, written out here: how the advice starts, and
// the line on "next deal" after the first hand.
const std::string adviceLead = "\tcoach: chart ";
const std::string nextDealExplained =
    "\n\tcoach: \"next deal +0.36\": what the draw is worth to the next deal, in chips";

// The advice on a hold screen: the line between the board's last line and the hold prompt.
// It names the chart's line and its hold; where the chart's hold is not the best, the best
// after "the best is ".
std::optional<advice> adviceOn(const std::string &screen) {
    const std::string rule{t::boardRule};
    const std::string prompt{t::holdPrompt};
    if (!screen.ends_with(prompt)) {
        return std::nullopt;
    }
    const std::string aboveThePrompt = screen.substr(0, screen.size() - prompt.size());
    const std::size_t boardEnd = aboveThePrompt.rfind(rule);
    if (boardEnd == std::string::npos) {
        return std::nullopt;
    }
    const std::string line = aboveThePrompt.substr(boardEnd + rule.size());
    const std::string bestIs = "; the best is ";
    const std::size_t holdAt = line.find(": hold ");
    if (!line.starts_with(adviceLead) || holdAt == std::string::npos) {
        ADD_FAILURE() << "no advice above the hold prompt: " << line;
        return std::nullopt;
    }
    std::string hold;
    if (const std::size_t at = line.find(bestIs); at != std::string::npos) {
        const std::size_t from = at + bestIs.size();
        hold = line.substr(from, line.find(", ", from) - from);
    } else {
        const std::size_t from = holdAt + 7;
        const std::size_t to = std::min(line.find(" pays ", from), line.find(" always ", from));
        hold = line.substr(from, to - from);
    }
    return advice{hold, line};
}

// What settlement printed below the board: the outcome line, then the verdict.
std::string verdictOn(const std::string &screen) {
    for (const t::outcomeLine &o : t::outcomes) {
        const std::string lead = std::string(t::boardRule) + std::string(o.line);
        const std::size_t at = screen.rfind(lead);
        if (at != std::string::npos) {
            return screen.substr(at + lead.size());
        }
    }
    ADD_FAILURE() << "no outcome line below the board:\n" << screen;
    return "";
}

struct pinnedDeal {
    const char *name;
    std::int64_t clock; // the second the clock stands still at, which seeds the dealer
    const char *typed;  // what the advice for the hand dealt then tells to type
};

void PrintTo(const pinnedDeal &d, std::ostream *os) { *os << d.name; }

class CoachAdvice : public testing::TestWithParam<pinnedDeal> {};

TEST_P(CoachAdvice, TypedAsPrintedPlaysTheBestHold) {
    const pinnedDeal &d = GetParam();
    const std::optional<std::string> fakeTime = fakeTimeLibrary();
    if (!fakeTime) {
        GTEST_FAIL() << "libfaketime is gone since configuring (Debian package faketime): "
                        "the deal needs the clock pinned";
    }
    std::vector<std::string> command = pokerCommand();
    command.emplace_back("--coach");
    ptySession s(withVariables(clockPinnedAt(d.clock, *fakeTime), command));
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 5));
    const std::optional<advice> a = adviceOn(splitScreens(s.output()).back());
    ASSERT_TRUE(a);
    // The word to type is the name up to its first space, as the prompt reads a word.
    const std::string word = a->hold.substr(0, a->hold.find(' '));
    EXPECT_EQ(word, d.typed) << "the hand dealt at this second";

    ASSERT_TRUE(holdAndSettle(s, word));
    // The verdict on the best (for the hand, or for the session), then the first hand's line on
    // "next deal".
    const std::string verdict = verdictOn(splitScreens(s.output()).back());
    const std::string lead = "\n\tcoach: your hold " + a->hold;
    EXPECT_TRUE(verdict.starts_with(lead + " was the best: it ") ||
                verdict.starts_with(lead + ", the session's best, "))
        << verdict;
    EXPECT_TRUE(verdict.ends_with(nextDealExplained)) << verdict;
    // The whole word went to the hold: the next game's wager prompt waits for an answer.
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    EXPECT_EQ(s.drain(200ms), "");
    ASSERT_TRUE(placeWager(s, 1));
}

INSTANTIATE_TEST_SUITE_P(
    PinnedDeals, CoachAdvice,
    testing::Values(pinnedDeal{"ThreeCardsApart", 1'700'000'005, "235"}, // 2d 9s Xh Qs 7d
                    pinnedDeal{"TwoPairs", 1'700'000'127, "1245"},       // 7h Qd 9h 7c Qh
                    pinnedDeal{"StandPat", 1'700'000'071, "12345"}),     // 4c 5d 2c 6c 3s
    [](const auto &info) { return std::string(info.param.name); });

// 2d 9s Xh Qs 7d, wager 5 (the golden run warn), dealt from position 1: hold 12 pays 0.69 on
// average and leaves the next deal at position 1 (worth nothing); the session-best, 235, pays
// 1.62 and leaves it at position 5, worth 0.60 (--analyse: 0.119020 per chip); 12 gives away
// 1.52 and draws nothing that pays. --warn plays with the coach's lines. The chart's line 16
// (three to a straight, one gap) matches 234 and 235; its session rules hold 235.
TEST(Warn, EnterKeepsTheHoldAndTheSessionStaysOnTheTerminal) {
    const std::optional<std::string> fakeTime = fakeTimeLibrary();
    if (!fakeTime) {
        GTEST_FAIL() << "libfaketime is gone since configuring (Debian package faketime): "
                        "the deal needs the clock pinned";
    }
    std::vector<std::string> command = pokerCommand();
    command.emplace_back("--warn");
    ptySession s(withVariables(clockPinnedAt(1'700'000'005, *fakeTime), command));
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 5));
    const std::optional<advice> a = adviceOn(splitScreens(s.output()).back());
    ASSERT_TRUE(a);
    EXPECT_EQ(a->hold, "235");

    // The warning comes on a screen of its own, the prompt under it waits: no card is drawn.
    const std::string warning =
        "\tcoach: your hold 12 gives away 1.52 against 235: Enter keeps it, or type another hold\n";
    ASSERT_TRUE(s.send("12\n"));
    // The place is found by the prompt alone, so a changed figure fails at once, below.
    ASSERT_TRUE(s.waitFor(holdPrompt));
    EXPECT_EQ(s.drain(1200ms), "") << "nothing is drawn before the answer";
    EXPECT_TRUE(
        splitScreens(s.output())
            .back()
            .ends_with(std::string(t::boardRule) + a->line + warning + std::string(t::holdPrompt)));

    ASSERT_TRUE(holdAndSettle(s, "")); // Enter
    // The session-best play expects its gain, 1.150959531 per chip, times the stake.
    const std::string session =
        "\n\tcoach: staked 5, paid back 0 (-5); session-best play expects 5.8 back";
    // What 12 gave away for the session, (1.62 + 0.60) - 0.69, and the chart's line for the hand
    // (line 16).
    EXPECT_EQ(verdictOn(splitScreens(s.output()).back()),
              "\n\tcoach: your hold 12 gave away 1.52 against 235; chart 16, three to a straight, "
              "one gap" +
                  nextDealExplained);

    // Ctrl-D at the next wager prompt: the session's figures, and the screen stays after the
    // alternate screen is left.
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(s.send("\x04"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    const std::string out = withoutCarriageReturns(s.output());
    const std::size_t left = out.rfind(terminalProtocol::altScreenLeave);
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(out.find(std::string(t::wagerPrompt) + session, left), std::string::npos)
        << out.substr(left);
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

} // namespace
