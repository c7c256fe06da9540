// Coach mode: the advice between the board and the hold prompt, the verdict after the
// outcome line, and their wording for every kind of pair of holds.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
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

// The coach's lines as the player reads them, written out here by hand: the payout in full,
// the holds in words.
std::string onAverage(const std::string &chips, const std::string &wager) {
    return "pays " + chips + " on average for your " + wager;
}
std::string always(const std::string &chips, const std::string &wager) {
    return "always pays " + chips + " for your " + wager;
}
const std::string standPat = "12345 (stand pat)";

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
std::string nextDeal(const std::string &chips) { return ", next deal +" + chips; }

const char *const fourEights = "8h 8d 8c 8s 3h";
const char *const royal = "Xs Js Qs Ks As";
const char *const straightOrFlush = "9s Xh 8h 7h Kh";

// In the game the advice follows the strategy chart: the four eights are its line 3, the
// royal flush its line 1, both held whole; standing pat leaves the next deal where it was.
const std::string eightsAdvice =
    "\tcoach: chart 3, four of a kind: hold 12345 (stand pat) always pays 125\n";
const std::string royalAdvice =
    "\tcoach: chart 1, royal flush: hold 12345 (stand pat) always pays 1250\n";
// After a hold that was not the best: what it gave away, and the chart's line.
std::string eightsVerdict(const std::string &held, const std::string &givenAway) {
    return "\n\tcoach: your hold " + held + " gave away " + givenAway +
           " against 1234; chart 3, four of a kind";
}
std::string royalVerdict(const std::string &held, const std::string &givenAway) {
    return "\n\tcoach: your hold " + held + " gave away " + givenAway +
           " against 12345; chart 1, royal flush";
}
// After the best hold, and after one that ties with it.
std::string verdictBest(const std::string &held, const std::string &pays) {
    return "\n\tcoach: your hold " + held + " was the best: it " + pays;
}
std::string verdictTie(const std::string &held, const std::string &pays, const std::string &best) {
    return "\n\tcoach: your hold " + held + " " + pays + ", a tie with the best, hold " + best;
}
// The first coached hand of a run explains "next deal" in place of its tally.
const std::string explained =
    "\n\tcoach: \"next deal +0.36\": what the draw is worth to the next deal, in chips";
// The advice on 9s Xh 8h 7h Kh: the chart's line 9 and its hold, 2345, the session-best.
const std::string flushAdvice =
    "\tcoach: chart 9, four to a flush: hold 2345 pays 7.50 on average" + nextDeal(startAtTwo()) +
    "\n";

// The tally after a verdict: the hands played as advised, of how many, and what the others
// gave away on average.
std::string handsOf(int hands) { return std::to_string(hands) + (hands == 1 ? " hand" : " hands"); }
std::string tally(int advised, int hands, const std::string &givenAway = "") {
    std::string line =
        "\n\tcoach: " + std::to_string(advised) + " of " + handsOf(hands) + " as advised";
    const int others = hands - advised;
    if (others == 1) {
        line += "; the other one gave away " + givenAway + " chips on average";
    } else if (others > 1) {
        line += "; the other " + std::to_string(others) + " gave away " + givenAway +
                " chips each on average";
    }
    return line;
}
std::string session(const std::string &staked, const std::string &paid, const std::string &net,
                    const std::string &bestExpected) {
    return "\n\tcoach: staked " + staked + ", paid back " + paid + " (" + net +
           "); session-best play expects " + bestExpected + " back";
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
         verdictBest("1234", always("125", "5")), explained},
        {fourEights, "", "12345", eightsAdvice, t::outcome::fourOfAKind,
         verdictTie(standPat, always("125", "5"), "1234"), explained},
        {fourEights, "2h 4d 6c 9s Jh", "x", eightsAdvice, t::outcome::nothing,
         eightsVerdict("0", "123.87"), explained},
        {royal, "", "12345", royalAdvice, t::outcome::royalFlush,
         verdictBest(standPat, always("1250", "5")), explained},
        {royal, "2c", "1234", royalAdvice, t::outcome::nothing, royalVerdict("1234", "1200.94"),
         explained},
        // 1234 and 2345 pay the same, but 2345 replaces position 1 only and leaves the next
        // deal at position 2: the session-best, and the chart's line 9 (four to a flush) by
        // its session rules. 1234 leaves the next deal at position 1, worth nothing.
        {straightOrFlush, "2c", "2345", flushAdvice, t::outcome::nothing,
         "\n\tcoach: your hold 2345, the session's best, " + onAverage("7.50", "5") +
             nextDeal(startAtTwo()),
         explained},
        {straightOrFlush, "Kd", "1234", flushAdvice, t::outcome::nothing,
         "\n\tcoach: your hold 1234 gave away " + startAtTwo() +
             " against 2345; chart 9, four to a flush",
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
        {royal, "5\n12345\n", verdictBest(standPat, always("1250", "5")) + tally(1, 2, "103.67")},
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

const std::string warning123 = "\tcoach: your hold 123 gives away 103.67 against 1234: Enter keeps "
                               "it, or type another hold\n";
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
         verdictBest("1234", always("125", "5")) + explained, "\n"},
        {"a worse one replaces it without a second warning", "5\n123\nx\n", "2h 4d 6c 9s Jh", true,
         t::outcome::nothing, eightsVerdict("0", "123.87") + explained, "\n"},
        {"what followed the hold word on its line was typed before the warning", "5\n123 1234\n\n",
         "Kd 2c", true, t::outcome::threeOfAKind, verdict123 + explained},
        {"the answer's line keeps the rest after its word, as the prompt does", "5\n123\n1234 7\n",
         "2c", true, t::outcome::fourOfAKind, verdictBest("1234", always("125", "5")) + explained,
         " 7\n"},
        {"the best goes ahead", "5\n4321\n\n", "2c", false, t::outcome::fourOfAKind,
         verdictBest("1234", always("125", "5")) + explained, "\n\n"},
        {"so does a tie with it", "5\n12345\n", "", false, t::outcome::fourOfAKind,
         verdictTie(standPat, always("125", "5"), "1234") + explained, "\n"},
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

// The session's forms, on figures per chip given by hand: 1234 pays 1.50 and leaves a start
// worth nothing, 2345 pays 1.40 and leaves one worth 0.30 (1.70 for the session), 12 pays
// 0.50 and leaves 0.30 too; at a wager of 2. The chart's line 9 (four to a flush) holds 2345,
// its line 10 (four to a straight, no gap) 1234, which the session-best is worth 0.40 more than.
TEST(CoachLines, TheChartsLineAndTheSessionBest) {
    coachStudy study;
    study.pay = valuesWith(0.1, {{0b01111, 1.5}, {0b11110, 1.4}, {0b00011, 0.5}});
    study.next = valuesWith(0, {{0b11110, 0.3}, {0b00011, 0.3}});
    study.chart = {9, chartPattern::flush4, 0b11110};
    coachStudy other = study;
    other.chart = {10, chartPattern::straight4Open, 0b01111};
    const screenLayout full = screenLayout::full;
    const screenLayout compact = screenLayout::compact;
    const struct {
        const char *name;
        std::string line;
        std::string expected;
    } cases[] = {
        {"advice, the chart's hold the best", coachAdviceText(study, 2, full),
         "\tcoach: chart 9, four to a flush: hold 2345 pays 2.80 on average, next deal +0.60\n"},
        {"advice, compact", coachAdviceText(study, 2, compact),
         "coach: chart 9, four to a flush: hold 2345 pays 2.80, next deal +0.60\n"},
        {"advice, the chart's hold not the best", coachAdviceText(other, 2, full),
         "\tcoach: chart 10, four to a straight, no gap: hold 1234; the best is 2345, 0.40 more\n"},
        {"advice, not the best, compact", coachAdviceText(other, 2, compact),
         "coach: chart 10, four to a straight, no gap: hold 1234; best 2345, 0.40 more\n"},
        {"verdict, the session's best", coachVerdictText(study, 0b11110, 2, full),
         "\n\tcoach: your hold 2345, the session's best, pays 2.80 on average for your 2, next "
         "deal +0.60"},
        {"verdict, the session's best, compact", coachVerdictText(study, 0b11110, 2, compact),
         "\ncoach: your hold 2345 was the session's best: pays 2.80, next deal +0.60"},
        {"verdict, chips given away", coachVerdictText(other, 0b01111, 2, full),
         "\n\tcoach: your hold 1234 gave away 0.40 against 2345; chart 10, four to a straight, no "
         "gap"},
        {"verdict, chips given away, compact", coachVerdictText(other, 0b01111, 2, compact),
         "\ncoach: 1234 gave away 0.40 against 2345; chart 10, four to a straight, no gap"},
        {"verdict, 12 leaves the session-best's start", coachVerdictText(other, 0b00011, 2, full),
         "\n\tcoach: your hold 12 gave away 1.80 against 2345; chart 10, four to a straight, no "
         "gap"},
        // Given away: the session values, (1.70 - 1.50) x 2.
        {"warning", coachWarningText(study, 0b01111, 2, full),
         "\tcoach: your hold 1234 gives away 0.40 against 2345: Enter keeps it, or type another "
         "hold\n"},
        {"warning, compact", coachWarningText(study, 0b01111, 2, compact),
         "coach: 1234 gives away 0.40 against 2345: Enter keeps it, or retype\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.line, c.expected) << c.name;
    }
    // A hold that ties with the session-best on session value, not on payout: 2345 leaves a
    // start worth 0.10, 1.50 in all as 1234, which comes first.
    study.next = valuesWith(0, {{0b11110, 0.1}});
    EXPECT_EQ(coachVerdictText(study, 0b11110, 2, full),
              "\n\tcoach: your hold 2345 pays 2.80 on average for your 2, a tie with the best, "
              "hold 1234");
    EXPECT_EQ(coachVerdictText(study, 0b11110, 2, compact),
              "\ncoach: your hold 2345 pays 2.80 on average, a tie with the best, 1234");
}

// The four eights in the compact board: standing pat ties with 1234, always 25 per chip.
TEST(CoachLines, CompactVerdictsOfTheBestAndOfATie) {
    coachStudy study;
    study.pay = valuesWith(0.1, {{0b01111, 25}, {31, 25}});
    study.certain = certainOnes({0b01111, 31});
    study.chart = {3, chartPattern::fourOfAKind, 31};
    EXPECT_EQ(coachVerdictText(study, 0b01111, 5, screenLayout::compact),
              "\ncoach: your hold 1234 was the best: it always pays 125");
    EXPECT_EQ(coachVerdictText(study, 31, 5, screenLayout::compact),
              "\ncoach: your hold 12345 always pays 125, a tie with the best, 1234");
    EXPECT_EQ(coachAdviceText(study, 5, screenLayout::compact),
              "coach: chart 3, four of a kind: hold 12345 always pays 125\n");
}

// A line that would pass the board's width leaves out the chart line's pattern: 125.18 more,
// a column more than the compact board has with it.
TEST(CoachLines, APatternThatPassesTheBoardIsLeftOut) {
    coachStudy study;
    study.pay = valuesWith(0.1, {{0b01111, 25.036}, {31, 12.518}});
    study.certain = certainOnes({31});
    study.chart = {12, chartPattern::straight4Inside, 31};
    EXPECT_EQ(coachAdviceText(study, 10, screenLayout::compact),
              "coach: chart 12: hold 12345; best 1234, 125.18 more\n");
    study.pay[0b01111] = 15.036;
    EXPECT_EQ(coachAdviceText(study, 10, screenLayout::compact),
              "coach: chart 12, four to a straight, one gap: hold 12345; best 1234, 25.18 more\n");
}

// The tally names the others by their number, or "the other one".
TEST(CoachLines, TheTallyOfTheOthers) {
    const holdValues values = valuesWith(0.1, {{0b00110, 0.3}});
    practiceTally counted;
    countHand(counted, values, 0b00110, 5, 0, 0);
    countHand(counted, values, 0, 5, 0, 0);
    EXPECT_EQ(coachTallyText(counted),
              "\n\tcoach: 1 of 2 hands as advised; the other one gave away 1.00 chips on average");
    countHand(counted, values, 0, 5, 0, 0);
    EXPECT_EQ(coachTallyText(counted), "\n\tcoach: 1 of 3 hands as advised; the other 2 gave away "
                                       "1.00 chips each on average");
    practiceTally advised;
    countHand(advised, values, 0b00110, 5, 0, 0);
    countHand(advised, values, 0b00110, 5, 0, 0);
    EXPECT_EQ(coachTallyText(advised), "\n\tcoach: 2 of 2 hands as advised");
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

// The compact board's tally and session lines, with the same figures.
TEST(CoachLines, CompactTallyAndSession) {
    const practiceTally one{2, 1, 0.6, 0, 4.78};
    const practiceTally three{3, 1, 0.92, 0, 5.1, 15};
    EXPECT_EQ(coachTallyText(one, screenLayout::compact),
              "\ncoach: 1 of 2 hands as advised; the other one gave away 0.60 chips");
    EXPECT_EQ(coachTallyText(three, screenLayout::compact),
              "\ncoach: 1 of 3 hands as advised; others gave away 0.46 chips a hand");
    EXPECT_EQ(coachSessionText(three, screenLayout::compact),
              "\ncoach: 1 of 3 hands as advised, 0.92 chips given away;\n"
              "       staked 15, paid back 0 (-15); session-best expects 5.1 back");
    EXPECT_EQ(coachSessionText(three),
              "\n\tcoach: staked 15, paid back 0 (-15); session-best play expects 5.1 back");
    EXPECT_EQ(coachNextDealText(screenLayout::compact),
              "\ncoach: \"next deal +0.36\": what the draw is worth to the next deal, in chips");
}

} // namespace
