// Coach mode: the advice between the board and the hold prompt, the verdict after the
// outcome line, and their wording for every kind of pair of holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "coach/hold_outcomes.h"
#include "coach/session.h"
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

// The payout texts of a line, from the tests' texts.
std::string onAverage(const std::string &chips, const std::string &wager) {
    return fill(t::coachPaysOnAverage, {chips, wager});
}
std::string always(const std::string &chips, const std::string &wager) {
    return fill(t::coachAlwaysPays, {chips, wager});
}
const std::string standPat{t::coachStandPat};
const std::string drawAll{t::coachDrawAll};

// The figures below are worked out by hand, for a wager of 5.
//
// Drawing all five: with nothing kept the dealer's five cards are distinct, so every set of
// five cards is as likely as any other, and the category counts over all 2,598,960 sets pay
// 4x250 + 36x125 + 624x25 + 3744x9 + 5108x6 + 10200x9 + 54912x3 + 123552x2 = 589,084 chips
// per chip of wager: 0.2267 per chip, 1.13 chips.
//
// 8h 8d 8c 8s 3h, keeping the four eights (1234): the card dealt at position 5 differs from
// the four eights below it, so the hand stays four of a kind: always 25 per chip, 125 chips.
// Standing pat pays the same for certain: a tie, and the coach names the hold with fewer cards.
// Keeping 8h 8d 8c (123): the card at position 4 is 8s in 1 of 49 (four of a kind whatever
// comes next); otherwise the card at position 5 is one of 48, of which 8s makes four of a
// kind, 3 pair the card at 4 (full house) and 44 leave three of a kind:
// (25 + 25 + 3x9 + 44x3) / 49 = 209/49 = 4.2653 per chip, 21.33 chips.
//
// Xs Js Qs Ks As, standing pat: a royal flush, always 250 per chip, 1250 chips. Next best,
// keeping Xs Js Qs Ks (1234): the card at position 5 is one of the 48 others; As makes the
// royal flush (250), 9s a straight flush (125), the seven other spades a flush (6), the three
// other aces and nines a straight (9): (250 + 125 + 7x6 + 6x9) / 48 = 471/48 = 9.8125 per
// chip, 49.06 chips. Every other hold keeps fewer of the straight flush or draws from more.
//
// 9s Xh 8h 7h Kh: keeping 9s Xh 8h 7h (1234), the card at position 5 is one of 48 and the
// four sixes and four jacks make a straight: 8x9/48 = 1.5 per chip. Keeping the four hearts
// (2345), the card at position 1 is any of the 52, and the 13 hearts (the four kept ones
// copied too) make a flush: 13x6/52 = 1.5 per chip. An exact tie, 7.50 chips.
//
// The session: a hold that replaces position 5 leaves the next deal at position 1, worth
// nothing; so do standing pat and every hold on a deal from position 1 that replaces 5. 2345
// replaces only position 1: the next deal starts at 2 with the card drawn there below it, any
// of the 52, so that start is worth the solution's part for a start at 2 with one card below
// it, averaged over the 52 cards.
std::string startAtTwo() {
    const sessionWorth &w = shippedSession().worth;
    double sum = 0;
    for (int r = 0; r < rankCount; ++r) {
        sum += suitCount * w.perCard[1][1][r];
    }
    return chipsText(5 * (w.base[1][1] + sum / deckSize));
}
// The session-best play's expectation of a hand at a wager of 5: the session's gain times 5.
std::string expectedHands(int hands) {
    return chipsText(5 * hands * sessionGain(shippedSession()), 1);
}
// What a draw is worth to the next deal, as the coach's lines add it.
std::string nextDeal(const std::string &chips) { return fill(t::coachNextDeal, {"+" + chips}); }

const char *const fourEights = "8h 8d 8c 8s 3h";
const char *const royal = "Xs Js Qs Ks As";
const char *const straightOrFlush = "9s Xh 8h 7h Kh";

// In the game the advice follows the strategy chart: the four eights are its line 3, the
// royal flush its line 1, both held whole; standing pat leaves the next deal where it was.
const std::string eightsAdvice =
    fill(t::coachAdviceChart,
         {"3", "four of a kind", standPat, fill(t::coachChartAlwaysPays, {"125"}), ""});
const std::string royalAdvice =
    fill(t::coachAdviceChart,
         {"1", "royal flush", standPat, fill(t::coachChartAlwaysPays, {"1250"}), ""});
// After a hold that was not the best: what it gave away, and the chart's line.
std::string eightsVerdict(const char *held, const char *givenAway) {
    return fill(t::coachVerdictChart, {held, givenAway, "1234", "3", "four of a kind"});
}
std::string royalVerdict(const char *held, const char *givenAway) {
    return fill(t::coachVerdictChart, {held, givenAway, "12345", "1", "royal flush"});
}
// The first coached hand of a run explains "next deal" in place of its tally.
const std::string explained{t::coachNextDealExplained};
const std::string bestEights = fill(t::coachAlways, {"125"});

// The tally after a verdict: the hands played as advised, of how many, and what the others
// gave away on average.
std::string handsOf(int hands) { return std::to_string(hands) + (hands == 1 ? " hand" : " hands"); }
std::string tally(int advised, int hands, const std::string &givenAway = "") {
    std::string line = fill(t::coachTally, {std::to_string(advised), handsOf(hands)});
    const int others = hands - advised;
    if (others == 1 && hands == 1) {
        line += fill(t::coachTallyOnly, {givenAway});
    } else if (others == 1) {
        line += fill(t::coachTallyOther, {givenAway});
    } else if (others > 1) {
        line += fill(t::coachTallyOthers, {std::to_string(others), givenAway});
    }
    return line;
}
std::string session(const std::string &staked, const std::string &paid, const std::string &net,
                    const std::string &bestExpected) {
    return fill(t::coachSession, {staked, paid, net, bestExpected});
}

// Coach mode lasts the whole run in the game; here it is turned on for one test at a time, with
// the practice tally of a fresh run.
class CoachGame : public ::testing::Test {
  protected:
    void SetUp() override {
        coachMode = true;
        coachResetTally();
    }
    void TearDown() override {
        coachMode = false;
        warnMode = false;
        coachResetTally();
    }
};

struct coachGameCase {
    const char *dealt;
    const char *replacements; // the dealer's next cards, in position order
    const char *holdWord;
    std::string advice;
    const t::outcomeLine &outcome;
    std::string verdict;
    std::string tally; // after the verdict, the game being the run's first
};

TEST_F(CoachGame, AdviceAboveTheHoldPromptAndVerdictBelowTheOutcome) {
    const coachGameCase cases[] = {
        {fourEights, "Kd 2c", "123", eightsAdvice, t::outcome::threeOfAKind,
         eightsVerdict("123", "103.67"), explained},
        {fourEights, "2c", "4321", eightsAdvice, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"1234", always("125", "5")}), explained},
        {fourEights, "", "12345", eightsAdvice, t::outcome::fourOfAKind,
         fill(t::coachVerdictTie, {standPat, always("125", "5"), "1234"}), explained},
        {fourEights, "2h 4d 6c 9s Jh", "x", eightsAdvice, t::outcome::nothing,
         eightsVerdict("0", "123.87"), explained},
        {royal, "", "12345", royalAdvice, t::outcome::royalFlush,
         fill(t::coachVerdictBest, {standPat, always("1250", "5")}), explained},
        {royal, "2c", "1234", royalAdvice, t::outcome::nothing, royalVerdict("1234", "1200.94"),
         explained},
        // 1234 and 2345 pay the same, but 2345 replaces position 1 only and leaves the next
        // deal at position 2: the session-best, and the chart's line 9 (four to a flush) by
        // its session rules. 1234 leaves the next deal at position 1, worth nothing.
        {straightOrFlush, "2c", "2345",
         fill(t::coachAdviceChart,
              {"9", "four to a flush", "2345", fill(t::coachChartPaysOnAverage, {"7.50"}),
               nextDeal(startAtTwo())}),
         t::outcome::nothing,
         fill(t::coachVerdictSessionBest, {"2345", onAverage("7.50", "5"), nextDeal(startAtTwo())}),
         explained},
        {straightOrFlush, "Kd", "1234",
         fill(t::coachAdviceChart,
              {"9", "four to a flush", "2345", fill(t::coachChartPaysOnAverage, {"7.50"}),
               nextDeal(startAtTwo())}),
         t::outcome::nothing,
         fill(t::coachVerdictChart, {"1234", startAtTwo(), "2345", "9", "four to a flush"}),
         explained},
    };
    for (const coachGameCase &c : cases) {
        SCOPED_TRACE(std::string(c.dealt) + " hold " + c.holdWord);
        coachResetTally();
        resetConsole(std::string("5\n") + c.holdWord + "\n",
                     randomsFor(std::string(c.dealt) + " " + c.replacements));
        EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);
        const std::vector<boardView> boards = capturedBoards();
        ASSERT_GE(boards.size(), 3U);
        // The game's other texts stay whole: the "eg: 134" line and the prompt follow the
        // advice, the verdict and the tally follow the outcome line.
        EXPECT_EQ(boards[1], shownBoard("45", "5", c.dealt, c.advice + holdPrompt));
        EXPECT_EQ(boards.back().below, std::string(c.outcome.line) + c.verdict + c.tally);
    }
}

// At game over the session's figures take the tally's place, before the farewell.
TEST_F(CoachGame, AtGameOverTheVerdictAndTheSessionComeBeforeTheFarewell) {
    resetConsole("5\nx\n", randomsFor(std::string(fourEights) + " 2h 4d 6c 9s Jh"));
    chips = 5;
    EXPECT_EQ(exitStatusOf(gameStart), 0);
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_FALSE(boards.empty());
    EXPECT_EQ(boards.back().below,
              std::string(t::outcome::nothing.line) + eightsVerdict("0", "123.87") +
                  session("5", "0", "-5", expectedHands(1)) + std::string(t::farewell));
    EXPECT_EQ(console().events.back(), consoleEvent::exit);
}

// Three hands of one run (each from 50 chips and a fresh dealer; the tally is the run's): 123
// on the four eights (21.33 of the best's 125), standing pat on the royal flush (the best) and
// 1234 on it (49.06 of 1250). Given away 103.67 and 1200.94, 652.31 a hand on average; 15
// staked, 1265 paid back (15 for three eights, 1250 and nothing), where the session-best play
// expects its gain times the stakes. Then the input ends at the next wager prompt.
TEST_F(CoachGame, TheTallyCountsEveryHandOfTheRunAndTheSessionClosesIt) {
    const struct {
        std::string cards; // dealt, then the replacements in position order
        const char *typed;
        std::string below; // after the outcome line
    } games[] = {
        {std::string(fourEights) + " Kd 2c", "5\n123\n",
         eightsVerdict("123", "103.67") + explained},
        {royal, "5\n12345\n",
         fill(t::coachVerdictBest, {standPat, always("1250", "5")}) + tally(1, 2, "103.67")},
        {std::string(royal) + " 2c", "5\n1234\n",
         royalVerdict("1234", "1200.94") + tally(1, 3, "652.31")},
    };
    for (const auto &g : games) {
        SCOPED_TRACE(g.cards);
        resetConsole(g.typed, randomsFor(g.cards));
        ASSERT_EQ(exitStatusOf(gameStart), std::nullopt);
        const std::string below = capturedBoards().back().below;
        EXPECT_TRUE(below.ends_with(g.below)) << below;
    }
    resetConsole();
    EXPECT_EQ(exitStatusOf(gameStart), 0);
    EXPECT_TRUE(console().screens.back().ends_with(
        wagerPrompt + session("15", "1265", "+1250", expectedHands(3)) + inputEnded))
        << console().screens.back();
    // The session's figures stay in the terminal, as the game-over screen does.
    const std::vector<consoleEvent> &events = console().events;
    ASSERT_GE(events.size(), 2U);
    EXPECT_EQ(events[events.size() - 2], consoleEvent::keepScreen);
    EXPECT_EQ(events.back(), consoleEvent::exit);
}

// With no hand settled there are no figures: the end of input is as without the coach.
TEST_F(CoachGame, NoSessionLineBeforeTheFirstHandIsSettled) {
    for (const char *typed : {"", "5\n"}) {
        SCOPED_TRACE(typed);
        resetConsole(typed, randomsFor(fourEights));
        EXPECT_EQ(exitStatusOf(gameStart), 0);
        EXPECT_TRUE(console().screens.back().ends_with(
            (*typed == '\0' ? wagerPrompt : eightsAdvice + holdPrompt) + inputEnded));
        for (const consoleEvent e : console().events) {
            EXPECT_NE(e, consoleEvent::keepScreen);
        }
    }
}

// --warn on the four eights: the best is 1234, always 125 for a wager of 5; 123 pays 21.33 on
// average, 103.67 less. A hold that pays less than the best is named with it before any card is
// replaced, and the prompt asks again: Enter keeps the hold, another word replaces it and is not
// judged again. The best and a tie with it go ahead at once.
class WarnGame : public CoachGame {
  protected:
    void SetUp() override {
        CoachGame::SetUp();
        warnMode = true;
    }
};

const std::string warning123 = fill(t::coachWarning, {"123", "103.67", "1234"});
const std::string verdict123 = eightsVerdict("123", "103.67");

TEST_F(WarnGame, ACostlyHoldIsNamedWithTheBestAndThePromptAsksAgain) {
    const struct {
        const char *name;
        const char *typed;
        const char *replacements;
        bool warned;
        const t::outcomeLine &outcome;
        std::string below; // after the outcome line
        std::string pending = "";
    } cases[] = {
        {"Enter keeps the hold", "5\n123\n\n", "Kd 2c", true, t::outcome::threeOfAKind,
         verdict123 + explained},
        {"a blank line is Enter", "5\n123\n  \t \n", "Kd 2c", true, t::outcome::threeOfAKind,
         verdict123 + explained},
        {"the best hold replaces it", "5\n123\n1234\n", "2c", true, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"1234", always("125", "5")}) + explained, "\n"},
        {"a worse one replaces it without a second warning", "5\n123\nx\n", "2h 4d 6c 9s Jh", true,
         t::outcome::nothing, eightsVerdict("0", "123.87") + explained, "\n"},
        {"what followed the hold word on its line was typed before the warning", "5\n123 1234\n\n",
         "Kd 2c", true, t::outcome::threeOfAKind, verdict123 + explained},
        {"the answer's line keeps the rest after its word, as the prompt does", "5\n123\n1234 7\n",
         "2c", true, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"1234", always("125", "5")}) + explained, " 7\n"},
        {"the best goes ahead", "5\n4321\n\n", "2c", false, t::outcome::fourOfAKind,
         fill(t::coachVerdictBest, {"1234", always("125", "5")}) + explained, "\n\n"},
        {"so does a tie with it", "5\n12345\n", "", false, t::outcome::fourOfAKind,
         fill(t::coachVerdictTie, {standPat, always("125", "5"), "1234"}) + explained, "\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        coachResetTally();
        resetConsole(c.typed, randomsFor(std::string(fourEights) + " " + c.replacements));
        EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);
        const std::vector<boardView> boards = capturedBoards();
        ASSERT_GE(boards.size(), 4U);
        EXPECT_EQ(boards[1], shownBoard("45", "5", fourEights, eightsAdvice + holdPrompt));
        if (c.warned) {
            // Redrawn as after a rejected wager, with the warning between the advice and
            // the prompt; no card has been replaced yet.
            EXPECT_EQ(boards[2],
                      shownBoard("45", "5", fourEights, eightsAdvice + warning123 + holdPrompt));
        }
        int warnings = 0;
        for (const boardView &b : boards) {
            warnings += b.below.find(warning123) != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(warnings, c.warned ? 1 : 0);
        EXPECT_EQ(boards.back().below, std::string(c.outcome.line) + c.below);
        EXPECT_EQ(pendingInput(), c.pending);
    }
}

// The end of input at the prompt asked again ends the run as at any prompt.
TEST_F(WarnGame, TheEndOfInputAtTheSecondAskEndsTheRun) {
    for (const char *typed : {"5\n123\n", "5\n123"}) {
        SCOPED_TRACE(typed);
        resetConsole(typed, randomsFor(fourEights));
        EXPECT_EQ(exitStatusOf(gameStart), 0);
        EXPECT_EQ(
            capturedBoards().back(),
            shownBoard("45", "5", fourEights, eightsAdvice + warning123 + holdPrompt + inputEnded));
    }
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

constexpr std::uint32_t certainOnes(std::initializer_list<int> holds) {
    std::uint32_t mask = 0;
    for (const int hold : holds) {
        mask |= std::uint32_t{1} << hold;
    }
    return mask;
}

// A hand's values with the coach's advice and the verdict on a kept hold, in one layout.
struct lineCase {
    const char *name;
    holdValues values;
    std::uint32_t certain;
    int wager;
    int held;
    std::string advice;
    std::string verdict;
};

void expectLines(std::span<const lineCase> cases, screenLayout layout) {
    for (const lineCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coachAdviceText(c.values, c.certain, c.wager, layout), c.advice);
        EXPECT_EQ(coachVerdictText(c.values, c.certain, c.held, c.wager, layout), c.verdict);
    }
}

// The values of the eights case: 134 pays 1.036 per chip, 12 pays 0.796.
holdValues eightsValues() { return valuesWith(0.1, {{0b01101, 1.036}, {0b00011, 0.796}}); }

// The wording for every kind of pair of holds, on values per chip given by hand. Holds as
// masks: bit p keeps the card at position p, 0b01101 is "134".
TEST(CoachLines, EveryKindOfBestNextAndKeptHold) {
    const lineCase cases[] = {
        {"the best and the next best, and the next one kept", eightsValues(), certainOnes({31}), 5,
         0b00011, fill(t::coachAdvice, {"134", onAverage("5.18", "5"), "12", "3.98"}),
         fill(t::coachVerdict, {"12", onAverage("3.98", "5"), "134", "5.18"})},
        {"an exact tie goes to the fewest cards, then the first positions",
         valuesWith(1.0, {{0b11000, 2.0}, {0b00110, 2.0}, {0b00111, 2.0}}), 0, 2, 0b11000,
         fill(t::coachAdviceTie, {"23", onAverage("4.00", "2"), "45"}),
         fill(t::coachVerdictTie, {"45", onAverage("4.00", "2"), "23"})},
        {"a near tie takes a third decimal",
         valuesWith(0.1, {{0b01101, 0.4822}, {0b00101, 0.4818}}), 0, 5, 0b00101,
         fill(t::coachAdvice, {"134", onAverage("2.411", "5"), "13", "2.409"}),
         fill(t::coachVerdict, {"13", onAverage("2.409", "5"), "134", "2.411"})},
        {"a nearer tie takes five, the kept hold the best",
         valuesWith(0.1, {{0b10000, 0.295879582}, {0b11000, 0.295927601}}), 0, 1, 0b11000,
         fill(t::coachAdvice, {"45", onAverage("0.29593", "1"), "5", "0.29588"}),
         fill(t::coachVerdictBest, {"45", onAverage("0.30", "1")})},
        {"standing pat is certain, the next best is not",
         valuesWith(0.0, {{0, 0.2267}, {31, 9.0}, {0b01111, 1.9149}}), certainOnes({31}), 10,
         0b01111,
         fill(t::coachAdvice,
              {standPat, always("90", "10"), "1234", fill(t::coachOnAverage, {"19.15"})}),
         fill(t::coachVerdict,
              {"1234", onAverage("19.15", "10"), standPat, fill(t::coachAlways, {"90"})})},
        {"a certain payout of nothing, against an average",
         valuesWith(0.0, {{0, 0.2267}, {0b10000, 0.3}}), certainOnes({31, 0b01111}), 5, 0b01111,
         fill(t::coachAdvice, {"5", onAverage("1.50", "5"), drawAll, "1.13"}),
         fill(t::coachVerdict, {"1234", always("0", "5"), "5", fill(t::coachOnAverage, {"1.50"})})},
        {"a near tie between an average and a certain payout",
         valuesWith(0.1, {{0b00111, 3.00004}, {31, 3.0}}), certainOnes({31}), 1, 31,
         fill(t::coachAdvice,
              {"123", onAverage("3.00004", "1"), standPat, fill(t::coachAlways, {"3"})}),
         fill(t::coachVerdict,
              {standPat, always("3", "1"), "123", fill(t::coachOnAverage, {"3.00004"})})},
        {"drawing all five is the best, and kept", valuesWith(0.1, {{0, 0.2267}, {0b10000, 0.2}}),
         certainOnes({31}), 5, 0,
         fill(t::coachAdvice, {drawAll, onAverage("1.13", "5"), "5", "1.00"}),
         fill(t::coachVerdictBest, {drawAll, onAverage("1.13", "5")})},
    };
    expectLines(cases, screenLayout::full);
}

// The session's forms, on figures per chip given by hand: 1234 pays 1.50 and leaves a start
// worth nothing, 2345 pays 1.40 and leaves one worth 0.30 (1.70 for the session), 12 pays
// 0.50 and leaves 0.30 too; at a wager of 2.
TEST(CoachLines, SessionFormsNameBothParts) {
    coachStudy study;
    study.pay = valuesWith(0.1, {{0b01111, 1.5}, {0b11110, 1.4}, {0b00011, 0.5}});
    study.next = valuesWith(0, {{0b11110, 0.3}, {0b00011, 0.3}});
    const screenLayout full = screenLayout::full;
    const screenLayout compact = screenLayout::compact;
    EXPECT_EQ(coachAdviceText(study, 2, full),
              fill(t::coachAdviceSession,
                   {"2345", onAverage("2.80", "2"), nextDeal("0.60"), "1234", "3.00"}));
    EXPECT_EQ(
        coachAdviceText(study, 2, compact),
        fill(t::compactCoachAdviceSession, {"2345", fill(t::compactCoachPaysOnAverage, {"2.80"}),
                                            nextDeal("0.60"), "1234", "3.00"}));
    EXPECT_EQ(coachVerdictText(study, 0b11110, 2, full),
              fill(t::coachVerdictSessionBest, {"2345", onAverage("2.80", "2"), nextDeal("0.60")}));
    EXPECT_EQ(coachVerdictText(study, 0b11110, 2, compact),
              fill(t::compactCoachVerdictSessionBest, {"2345", "2.80", nextDeal("0.60")}));
    EXPECT_EQ(coachVerdictText(study, 0b01111, 2, full),
              fill(t::coachVerdictSession, {"1234", "3.00", "0.00", "2345", "2.80", "0.60"}));
    EXPECT_EQ(
        coachVerdictText(study, 0b01111, 2, compact),
        fill(t::compactCoachVerdictSession, {"1234", "3.00", "0.00", "2345", "2.80", "0.60"}));
    // 12 leaves the same start as the session-best but the session-best is not the hand's
    // best: both parts still.
    EXPECT_EQ(coachVerdictText(study, 0b00011, 2, full),
              fill(t::coachVerdictSession, {"12", "1.00", "0.60", "2345", "2.80", "0.60"}));
    // Given away: the session values, (1.70 - 1.50) x 2.
    EXPECT_EQ(coachWarningText(study, 0b01111, 2, full),
              fill(t::coachWarning, {"1234", "0.40", "2345"}));
    EXPECT_EQ(coachWarningText(study, 0b01111, 2, compact),
              fill(t::compactCoachWarning, {"1234", "0.40", "2345"}));

    // With the chart's line: its hold the session-best (line 9, four to a flush, 2345), or not
    // (line 10, four to a straight, 1234: the session-best is worth 0.40 more).
    coachStudy charted = study;
    charted.chart = {9, chartPattern::flush4, 0b11110};
    EXPECT_EQ(
        coachAdviceText(charted, 2, full),
        fill(t::coachAdviceChart, {"9", "four to a flush", "2345",
                                   fill(t::coachChartPaysOnAverage, {"2.80"}), nextDeal("0.60")}));
    EXPECT_EQ(coachAdviceText(charted, 2, compact),
              fill(t::compactCoachAdviceChart,
                   {"9", "four to a flush", "2345", fill(t::compactCoachChartPays, {"2.80"}),
                    nextDeal("0.60")}));
    charted.chart = {10, chartPattern::straight4Open, 0b01111};
    EXPECT_EQ(coachAdviceText(charted, 2, full),
              fill(t::coachAdviceChartOther,
                   {"10", "four to a straight, no gap", "1234", "2345", "0.40"}));
    EXPECT_EQ(coachAdviceText(charted, 2, compact),
              fill(t::compactCoachAdviceChartOther,
                   {"10", "four to a straight, no gap", "1234", "2345", "0.40"}));
    EXPECT_EQ(
        coachVerdictText(charted, 0b01111, 2, full),
        fill(t::coachVerdictChart, {"1234", "0.40", "2345", "10", "four to a straight, no gap"}));
    EXPECT_EQ(coachVerdictText(charted, 0b01111, 2, compact),
              fill(t::compactCoachVerdictChart,
                   {"1234", "0.40", "2345", "10", "four to a straight, no gap"}));
    // The session-best kept: the verdict is the one without the chart.
    EXPECT_EQ(coachVerdictText(charted, 0b11110, 2, full),
              coachVerdictText(study, 0b11110, 2, full));

    // Where the session-best is the hand's best too, the lines are the hand's own, and a hold
    // that leaves the same start is judged on its payout alone.
    study.next = valuesWith(0, {{0b01111, 0.1}, {0b00011, 0.1}});
    EXPECT_EQ(coachAdviceText(study, 2, full), coachAdviceText(study.pay, 0, 2, full));
    EXPECT_EQ(coachVerdictText(study, 0b00011, 2, full),
              fill(t::coachVerdict, {"12", onAverage("1.00", "2"), "1234", "3.00"}));
    // A hold that ties with the session-best on session value, not on payout.
    study.next = valuesWith(0, {{0b11110, 0.1}});
    EXPECT_EQ(coachVerdictText(study, 0b11110, 2, full),
              fill(t::coachVerdictTie, {"2345", onAverage("2.80", "2"), "1234"}));
}

// One hand played against the advice is "it", not "the other one".
TEST(CoachLines, TheTallyOfOneHand) {
    const holdValues values = valuesWith(0.1, {{0b00110, 0.3}});
    practiceTally counted;
    countHand(counted, values, 0, 5, 0, 0);
    EXPECT_EQ(coachTallyText(counted), tally(0, 1, "1.00"));
    EXPECT_EQ(coachTallyText(counted),
              fill(t::coachTally, {"0", "1 hand"}) + fill(t::coachTallyOnly, {"1.00"}));
    EXPECT_EQ(coachTallyText(counted, screenLayout::compact),
              fill(t::compactCoachTally, {"0", "1 hand"}) +
                  fill(t::compactCoachTallyOnly, {"1.00"}));
    countHand(counted, values, 0, 5, 0, 0);
    EXPECT_EQ(coachTallyText(counted),
              fill(t::coachTally, {"0", "2 hands"}) + fill(t::coachTallyOthers, {"2", "1.00"}));
}

TEST(CoachLines, ChipsRoundedToTheDecimalsAsked) {
    const struct {
        double chips;
        int decimals;
        const char *text;
    } cases[] = {
        {0, 2, "0.00"},         {0.004, 2, "0.00"},
        {0.006, 2, "0.01"},     {0.05, 2, "0.05"},
        {0.1, 2, "0.10"},       {1.999, 2, "2.00"},
        {21.32653, 2, "21.33"}, {99.996, 2, "100.00"},
        {2500, 2, "2500.00"},   {2499.99, 2, "2499.99"},
        {2.4092, 3, "2.409"},   {0.295879582, 5, "0.29588"},
        {0.0001, 4, "0.0001"},  {2499.9999974, 6, "2499.999997"},
        {3, 9, "3.000000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(chipsText(c.chips, c.decimals), c.text) << c.chips << " " << c.decimals;
    }
}

// The compact board's forms of the same lines, with the same figures.
TEST(CoachLines, CompactFormsKeepTheFigures) {
    const auto avg = [](const char *chips) { return fill(t::compactCoachPaysOnAverage, {chips}); };
    const auto always = [](const char *chips) { return fill(t::compactCoachAlwaysPays, {chips}); };
    const lineCase cases[] = {
        {"the best and the next best, and the next one kept", eightsValues(), certainOnes({31}), 5,
         0b00011, fill(t::compactCoachAdvice, {"134", avg("5.18"), "12", "3.98"}),
         fill(t::compactCoachVerdict, {"12", avg("3.98"), "134", "5.18"})},
        {"a tie", valuesWith(1.0, {{0b11000, 2.0}, {0b00110, 2.0}, {0b00111, 2.0}}), 0, 2, 0b11000,
         fill(t::compactCoachAdviceTie, {"23", avg("4.00"), "45"}),
         fill(t::compactCoachVerdictTie, {"45", avg("4.00"), "23"})},
        {"standing pat is certain, the next best is not",
         valuesWith(0.0, {{0, 0.2267}, {31, 9.0}, {0b01111, 1.9149}}), certainOnes({31}), 10,
         0b01111,
         fill(t::compactCoachAdvice,
              {"12345", always("90"), "1234", fill(t::coachOnAverage, {"19.15"})}),
         fill(t::compactCoachVerdict,
              {"1234", avg("19.15"), "12345", fill(t::coachAlways, {"90"})})},
        {"drawing all five is the best, and kept", valuesWith(0.1, {{0, 0.2267}, {0b10000, 0.2}}),
         certainOnes({31}), 5, 0, fill(t::compactCoachAdvice, {"0", avg("1.13"), "5", "1.00"}),
         fill(t::compactCoachVerdictBest, {"0", avg("1.13")})},
    };
    expectLines(cases, screenLayout::compact);
    const holdValues eights = eightsValues();
    EXPECT_EQ(coachWarningText(eights, 0b00011, 5, screenLayout::compact),
              fill(t::compactCoachWarning, {"12", "1.20", "134"}));
    const practiceTally one{2, 1, 0.6, 0, 4.78};
    const practiceTally three{3, 1, 0.92, 0, 5.1, 15};
    EXPECT_EQ(coachTallyText(one, screenLayout::compact),
              fill(t::compactCoachTally, {"1", "2 hands"}) +
                  fill(t::compactCoachTallyOther, {"0.60"}));
    EXPECT_EQ(coachTallyText(three, screenLayout::compact),
              fill(t::compactCoachTally, {"1", "3 hands"}) +
                  fill(t::compactCoachTallyOthers, {"0.46"}));
    EXPECT_EQ(coachSessionText(three, screenLayout::compact),
              fill(t::compactCoachSession, {"1", "3 hands", "0.92", "15", "0", "-15", "5.1"}));
    EXPECT_EQ(coachSessionText(three), fill(t::coachSession, {"15", "0", "-15", "5.1"}));
    EXPECT_EQ(coachNextDealText(screenLayout::compact),
              std::string(t::compactCoachNextDealExplained));
}

} // namespace
