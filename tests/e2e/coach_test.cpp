// --coach under a pseudo-terminal: the advice between the board and the hold prompt, the
// verdict after the outcome line, and the game going on. The clock is pinned, so every run
// deals the same hands and takes the same branches; the figures are read off the advice and
// the verdict is checked against them, the one figure known beforehand being that of drawing
// all five, which is the same for every hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_steps.h"
#include "screen_texts.h"

namespace {

namespace t = screenText;

// With nothing kept the dealer's five cards are distinct, so every set of five is as likely as
// any other: the category counts over the 2,598,960 sets pay 589,084 per chip of wager, 0.2267,
// which is 1.13 chips at a wager of 5.
constexpr int stake = 5;
const std::string drawAllFive = "1.13";

// The texts that fill the format's %s marks in text, or nothing when text is not the format
// filled in. Each value ends where the format's next literal part first occurs.
std::optional<std::vector<std::string>> filledFrom(std::string_view format, std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t mark = format.find("%s"); mark != std::string_view::npos;
         mark = format.find("%s")) {
        parts.push_back(format.substr(0, mark));
        format.remove_prefix(mark + 2);
    }
    parts.push_back(format);
    if (!text.starts_with(parts[0])) {
        return std::nullopt;
    }
    text.remove_prefix(parts[0].size());
    std::vector<std::string> values;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        const std::size_t at =
            last ? text.size() - std::min(text.size(), parts[i].size()) : text.find(parts[i]);
        if (at == std::string_view::npos || !text.substr(at).starts_with(parts[i])) {
            return std::nullopt;
        }
        values.emplace_back(text.substr(0, at));
        text.remove_prefix(at + parts[i].size());
    }
    return values;
}

// What the advice says: the hold to type, its name in the verdict and its figure.
struct advice {
    std::string holdWord;
    std::string figure;
    bool drawsAll = false;
};

// The advice on a hold screen: the line between the board's last line and the hold prompt.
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
    if (const auto v = filledFrom(t::coachAdvice, line); v && (*v)[2] == drawAllFive) {
        std::string digits = (*v)[0];
        std::erase(digits, ' ');
        return advice{digits, (*v)[1]};
    }
    if (const auto v = filledFrom(t::coachAdviceKeepAll, line); v && (*v)[1] == drawAllFive) {
        return advice{"12345", (*v)[0]};
    }
    if (const auto v = filledFrom(t::coachAdviceDrawAll, line); v && (*v)[0] == drawAllFive) {
        return advice{"x", (*v)[0], true};
    }
    ADD_FAILURE() << "no advice above the hold prompt: " << line;
    return std::nullopt;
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

// From a wager prompt: stakes the chips and reads the advice off the hold screen.
std::optional<advice> stakeAndReadAdvice(ptySession &s) {
    if (!placeWager(s, stake)) {
        ADD_FAILURE() << "no hold prompt";
        return std::nullopt;
    }
    return adviceOn(splitScreens(s.output()).back());
}

// At this second the dealer's first hand is worth keeping part of, and so is the second one
// after following the advice on the first; standing pat on it is worse.
constexpr long long pinnedSecond = 1700000000;

TEST(Coach, AdviceBeforeTheHoldAndVerdictAfterTheOutcomeAndTheGameGoesOn) {
    const std::optional<std::string> fakeTime = fakeTimeLibrary();
    if (!fakeTime) {
        GTEST_SKIP() << "libfaketime not found (Debian package faketime; ./test.sh installs it): "
                        "the test needs the clock pinned";
    }
    std::vector<std::string> command = pokerCommand();
    command.emplace_back("--coach");
    ptySession s(withVariables(pinnedClock(*fakeTime, pinnedSecond), command));
    ASSERT_TRUE(passTitle(s));

    // Following the advice: the verdict calls it the best, at the advice's figure.
    const std::optional<advice> first = stakeAndReadAdvice(s);
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->drawsAll || first->holdWord == "12345") << "not the hand this test means";
    ASSERT_TRUE(holdAndSettle(s, first->holdWord));
    EXPECT_EQ(verdictOn(splitScreens(s.output()).back()),
              t::fill(t::coachVerdictBest, {first->holdWord, first->figure}));

    // The next game, standing pat: the verdict names the advised hold and its figure.
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    const std::optional<advice> second = stakeAndReadAdvice(s);
    ASSERT_TRUE(second);
    ASSERT_FALSE(second->drawsAll || second->holdWord == "12345") << "not the hand this test means";
    ASSERT_TRUE(holdAndSettle(s, "12345"));
    const std::string verdict = verdictOn(splitScreens(s.output()).back());
    const auto v = filledFrom(t::coachVerdict, verdict);
    ASSERT_TRUE(v) << verdict;
    EXPECT_EQ((*v)[0], "12345");
    EXPECT_EQ((*v)[2], second->holdWord);
    EXPECT_EQ((*v)[3], second->figure);
    ASSERT_TRUE(s.send("k"));
    EXPECT_TRUE(s.waitFor(wagerPrompt));
}

} // namespace
