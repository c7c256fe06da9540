// Coach mode: the advice between the board and the hold prompt, the verdict after the
// outcome line, and their wording for every kind of hold.
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "core/state.h"
#include "game/coach_lines.h"
#include "game/coach_mode.h"
#include "game/game_start.h"
#include "game_prompts.h"
#include "screen_texts.h"
#include "scripted_console.h"

namespace {

namespace t = screenText;
using screenText::fill;

// The figures below are worked out by hand, for a wager of 5.
//
// Drawing all five: with nothing kept the dealer's five cards are distinct, so every set of
// five cards is as likely as any other, and the category counts over all 2,598,960 sets pay
// 4x250 + 36x125 + 624x25 + 3744x9 + 5108x6 + 10200x9 + 54912x3 + 123552x2 = 589,084 chips
// per chip of wager: 0.2267 per chip, 1.13 chips.
//
// 8h 8d 8c 8s 3h, keeping the four eights (1234): the card dealt at position 5 differs from
// the four eights below it, so the hand stays four of a kind: 25 per chip, 125.00 chips.
// Standing pat is worth the same and keeps one card more.
// Keeping 8h 8d 8c (123): the card at position 4 is 8s in 1 of 49 (four of a kind whatever
// comes next); otherwise the card at position 5 is one of 48, of which 8s makes four of a
// kind, 3 pair the card at 4 (full house) and 44 leave three of a kind:
// (25 + 25 + 3x9 + 44x3) / 49 = 209/49 = 4.2653 per chip, 21.33 chips.
//
// Xs Js Qs Ks As, standing pat: a royal flush, 250 per chip, 1250.00 chips.
const char *const fourEights = "8h 8d 8c 8s 3h";
const char *const royal = "Xs Js Qs Ks As";

const std::string eightsAdvice = fill(t::coachAdvice, {"1 2 3 4", "125.00", "1.13"});
const std::string royalAdvice = fill(t::coachAdviceKeepAll, {"1250.00", "1.13"});

// Coach mode lasts the whole run in the game; here it is turned on for one test at a time.
class CoachGame : public ::testing::Test {
  protected:
    void SetUp() override { coachMode = true; }
    void TearDown() override { coachMode = false; }
};

struct coachGameCase {
    const char *dealt;
    const char *replacements; // the dealer's next cards, in position order
    const char *holdWord;
    std::string advice;
    const t::outcomeLine &outcome;
    std::string verdict;
};

TEST_F(CoachGame, AdviceAboveTheHoldPromptAndVerdictBelowTheOutcome) {
    const coachGameCase cases[] = {
        {fourEights, "Kd 2c", "123", eightsAdvice, t::outcome::threeOfAKind,
         fill(t::coachVerdict, {"123", "21.33", "1234", "125.00"})},
        {fourEights, "2c", "4321", eightsAdvice, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"1234", "125.00"})},
        // As good as the best, with a card more: still the best.
        {fourEights, "", "12345", eightsAdvice, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"12345", "125.00"})},
        {fourEights, "2h 4d 6c 9s Jh", "x", eightsAdvice, t::outcome::nothing,
         fill(t::coachVerdictDrawAll, {"1.13", "1234", "125.00"})},
        {royal, "", "12345", royalAdvice, t::outcome::royalFlush,
         fill(t::coachVerdictBest, {"12345", "1250.00"})},
    };
    for (const coachGameCase &c : cases) {
        SCOPED_TRACE(std::string(c.dealt) + " hold " + c.holdWord);
        resetConsole(std::string("5\n") + c.holdWord + "\n",
                     randomsFor(std::string(c.dealt) + " " + c.replacements));
        EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);
        const std::vector<boardView> boards = capturedBoards();
        ASSERT_GE(boards.size(), 3U);
        // The game's other texts stay whole: the "eg: 134" line and the prompt follow the
        // advice, the verdict follows the outcome line.
        EXPECT_EQ(boards[1], shownBoard("45", "5", c.dealt, c.advice + holdPrompt));
        EXPECT_EQ(boards.back().below, std::string(c.outcome.line) + c.verdict);
    }
}

TEST_F(CoachGame, AtGameOverTheVerdictComesBeforeTheFarewell) {
    resetConsole("5\nx\n", randomsFor(std::string(fourEights) + " 2h 4d 6c 9s Jh"));
    chips = 5;
    EXPECT_EQ(exitStatusOf(gameStart), 0);
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards.back().below, std::string(t::outcome::nothing.line) +
                                       fill(t::coachVerdictDrawAll, {"1.13", "1234", "125.00"}) +
                                       std::string(t::farewell));
}

// The values of every hold, all `rest` but the ones given.
holdValues valuesWith(double rest, std::initializer_list<std::pair<int, double>> holds) {
    holdValues values{};
    values.fill(rest);
    for (const auto &[hold, value] : holds) {
        values[static_cast<std::size_t>(hold)] = value;
    }
    return values;
}

TEST(CoachLines, EveryKindOfBestAndKeptHold) {
    const std::string drawAllName{t::coachBestDrawAll};
    struct lineCase {
        const char *name;
        holdValues values; // per chip
        int wager;
        int held;
        std::string advice;
        std::string verdict;
    };
    const lineCase cases[] = {
        {"drawing all five is best, and kept", valuesWith(0.1, {{0, 0.3}}), 5, 0,
         fill(t::coachAdviceDrawAll, {"1.50"}), fill(t::coachVerdictDrawAllBest, {"1.50"})},
        {"drawing all five is best, two cards kept", valuesWith(0.1, {{0, 0.3}}), 5, 0b00101,
         fill(t::coachAdviceDrawAll, {"1.50"}),
         fill(t::coachVerdict, {"13", "0.50", drawAllName, "1.50"})},
        {"one card is best, at a wager of 1", valuesWith(0.2, {{0b10000, 0.4567}}), 1, 0b10000,
         fill(t::coachAdvice, {"5", "0.46", "0.20"}), fill(t::coachVerdictBest, {"5", "0.46"})},
        {"standing pat is best, all five drawn", valuesWith(0.0, {{0, 0.2267}, {31, 9.0}}), 10, 0,
         fill(t::coachAdviceKeepAll, {"90.00", "2.27"}),
         fill(t::coachVerdictDrawAll, {"2.27", "12345", "90.00"})},
        {"a tie goes to the fewest cards, then the first positions",
         valuesWith(1.0, {{0b11000, 2.0}, {0b00110, 2.0}, {0b00111, 2.0}}), 2, 0b11000,
         fill(t::coachAdvice, {"2 3", "4.00", "2.00"}), fill(t::coachVerdictBest, {"45", "4.00"})},
        {"worth a hair less than the best", valuesWith(0.1, {{0b01101, 0.4822}, {0b00101, 0.4818}}),
         5, 0b00101, fill(t::coachAdvice, {"1 3 4", "2.41", "0.50"}),
         fill(t::coachVerdict, {"13", "2.41", "134", "2.41"})},
    };
    for (const lineCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coachAdviceText(c.values, c.wager), c.advice);
        EXPECT_EQ(coachVerdictText(c.values, c.held, c.wager), c.verdict);
    }
}

TEST(CoachLines, ChipsToTheNearestHundredth) {
    const struct {
        double chips;
        const char *text;
    } cases[] = {
        {0, "0.00"},       {0.004, "0.00"},      {0.006, "0.01"},     {0.05, "0.05"},
        {0.1, "0.10"},     {1.999, "2.00"},      {21.32653, "21.33"}, {99.996, "100.00"},
        {2500, "2500.00"}, {2499.99, "2499.99"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(chipsText(c.chips), c.text) << c.chips;
    }
}

} // namespace
