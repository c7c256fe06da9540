// The widest the coach's lines can be, from their forms: each field's widest form against the
// values the game fills it with at their bounds, each form's widest width as a number of
// columns counted here, and the lines of many hands and sessions against those widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "coach/certain_pay.h"
#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/coach_holds.h"
#include "coach/hold_outcomes.h"
#include "coach/practice_tally.h"
#include "coach/session.h"
#include "game/coach_forms.h"
#include "game/coach_lines.h"
#include "game/coach_widest.h"

namespace {

constexpr screenLayout full = screenLayout::full;
constexpr screenLayout compact = screenLayout::compact;

std::vector<std::string> holdNames(screenLayout layout, bool keepingAll) {
    std::vector<std::string> names;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (keepingAll || hold != holdCount - 1) {
            names.push_back(coachHoldName(hold, layout));
        }
    }
    return names;
}

// What a start is worth for a wager of 10 as the next deal names it, on every hand of a few
// hundred and every marker.
std::vector<std::string> someWorths() {
    std::vector<std::string> worths;
    std::mt19937 random(7);
    for (int n = 0; n < 200; ++n) {
        playerCards hand[handSize];
        for (playerCards &c : hand) {
            c = cardOfId(static_cast<int>(random() % deckSize));
        }
        for (int marker = 0; marker < handSize; ++marker) {
            for (const double w : shippedStartWorths(hand, marker)) {
                // The sign inserted: GCC 12 warns falsely (-Wrestrict) on "+" + string.
                std::string worth = chipsText(std::fabs(w) * 10);
                worth.insert(0, 1, w < 0 ? '-' : '+');
                worths.push_back(worth);
            }
        }
    }
    return worths;
}

// Each field's widest form, as counted here, and values the game fills it with at the field's
// bounds (a wager of 10, a royal flush, a billionth of a chip given away, a long session).
TEST(CoachWidest, EachFieldsWidestFormHoldsTheValuesAtItsBounds) {
    std::vector<std::string> patterns;
    for (const chartPattern p : shippedChart()) {
        patterns.emplace_back(patternName(p));
    }
    const std::string gain =
        chipsText(sessionGain(shippedSession()) * longSessionHands * mostWager, 1);
    const struct {
        std::string_view field;
        screenLayout layout;
        std::string widest;
        std::vector<std::string> values;
    } cases[] = {
        {"line", full, "17", {"1", std::to_string(shippedChart().size())}},
        {"pattern", full, "two to a straight flush, no gaps", patterns},
        {"hold", full, "12345 (stand pat)", holdNames(full, true)},
        {"hold", compact, "12345", holdNames(compact, true)},
        {"averageHold", full, "0 (draw all)", holdNames(full, false)},
        {"tieBest", compact, "1234", holdNames(compact, false)},
        {"digits", full, "12345", {"12345", "0", "134"}},
        {"whole", full, "2500", {std::to_string(250 * 10)}},
        {"chips", full, "2500.00", {chipsText(250 * 10), chipsText(2499.994)}},
        {"figure", compact, "2500.00", {chipsText(250 * 10), "2500"}},
        {"wager", full, "10", {"1", "10"}},
        {"worth", full, "+5.25", someWorths()},
        {"away",
         full,
         "0.000000000",
         {givenAwayText(1.0000001e-9), givenAwayText(4e-10), givenAwayText(2500.0 + 2 * 5.25)}},
        {"totalAway",
         compact,
         "0.000000000",
         {givenAwayText(1.0000001e-9), givenAwayText(9999 * 2510.0)}},
        {"count", full, "9999", {"9999", "1"}},
        {"hands", full, "9999 hands", {"9999 hands", "1 hand"}},
        {"staked", full, "99990", {std::to_string(9999 * 10)}},
        {"won", full, "99999", {"99999"}},
        {"net", full, "-50", {"+9", "-50", "0"}},
        {"expected", full, "115084.4", {gain}},
    };
    for (const auto &c : cases) {
        const std::string widest = coachFieldWidest(c.field, c.layout);
        EXPECT_EQ(widest, c.widest) << c.field;
        for (const std::string &value : c.values) {
            EXPECT_LE(value.size(), widest.size()) << c.field << ": " << value;
        }
    }
}

TEST(CoachWidest, EverySlotNamesAFieldOrAForm) {
    for (int f = 0; f < coachFormCount; ++f) {
        const auto form = static_cast<coachForm>(f);
        for (const screenLayout layout : {full, compact}) {
            for (const std::string_view slot : coachSlots(coachFormText(form, layout))) {
                EXPECT_TRUE(!coachSlotForms(slot).empty() ||
                            !coachFieldWidest(slot, layout).empty())
                    << coachFormName(form) << ": {" << slot << "}";
            }
        }
    }
}

// The columns of each form filled with the widest of everything, counted by hand from the
// fields' widest forms above; the full board's lines start after a tab (8 columns). The compact
// session's is its second row, 7 blanks in front.
TEST(CoachWidest, EachFormsWidestColumns) {
    const struct {
        coachForm form;
        std::size_t full;
        std::size_t compact;
    } cases[] = {
        {coachForm::adviceBest, 122, 95},
        {coachForm::adviceOther, 130, 91},
        {coachForm::verdictChart, 110, 92},
        {coachForm::verdictBest, 90, 62},
        {coachForm::verdictSessionBest, 111, 76},
        {coachForm::verdictTie, 113, 72},
        {coachForm::warning, 105, 76},
        {coachForm::tally, 104, 79},
        {coachForm::nextDealExplained, 83, 75},
        {coachForm::session, 91, 78},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(coachLineColumns(coachFormWidest(c.form, full)), c.full) << coachFormName(c.form);
        EXPECT_EQ(coachLineColumns(coachFormWidest(c.form, compact)), c.compact)
            << coachFormName(c.form);
    }
    // A line naming the chart's pattern is as wide as the board at most: the advice and the
    // verdict fill it.
    for (const screenLayout layout : {full, compact}) {
        const coachLines widest = coachWidestLines(layout);
        const std::size_t board = layout == full ? 113 : 79;
        EXPECT_EQ(coachLineColumns(widest.advice), board);
        EXPECT_EQ(coachLineColumns(widest.verdict), board);
        EXPECT_EQ(coachLineColumns(widest.warning), layout == full ? 105U : 76U);
        EXPECT_EQ(coachLineColumns(widest.tally), layout == full ? 104U : 79U);
        EXPECT_EQ(coachLineColumns(widest.session), layout == full ? 91U : 78U);
    }
}

struct lineWidths {
    std::size_t advice;
    std::size_t verdict;
    std::size_t warning;
    std::size_t tally;
    std::size_t session;
};

lineWidths widthsOf(screenLayout layout) {
    const coachLines w = coachWidestLines(layout);
    return {coachLineColumns(w.advice), coachLineColumns(w.verdict), coachLineColumns(w.warning),
            coachLineColumns(w.tally), coachLineColumns(w.session)};
}

// Every line of every hold kept, on each study, at every wager, stays within the widest.
void expectWithin(const coachStudy &study, const lineWidths (&widest)[2]) {
    for (const screenLayout layout : {full, compact}) {
        const lineWidths &w = widest[layout == full ? 0 : 1];
        for (const int wager : {1, 7, 10}) {
            const std::string advice = coachAdviceText(study, wager, layout);
            ASSERT_LE(coachLineColumns(advice), w.advice) << advice;
            for (int held = 0; held < holdCount; ++held) {
                const std::string verdict = coachVerdictText(study, held, wager, layout);
                ASSERT_LE(coachLineColumns(verdict), w.verdict) << verdict;
                const std::string warning = coachWarningText(study, held, wager, layout);
                ASSERT_LE(coachLineColumns(warning), w.warning) << warning;
            }
        }
    }
}

// Dealt hands from every marker, and studies at the fields' bounds: a royal flush stood pat
// against holds that pay just under it, on average or for certain, with the most a start is
// worth, on every line of the chart.
TEST(CoachWidest, RealLinesStayWithinTheWidest) {
    const lineWidths widest[2] = {widthsOf(full), widthsOf(compact)};
    std::mt19937 random(11);
    for (int n = 0; n < 120; ++n) {
        playerCards hand[handSize];
        int ids[handSize];
        for (int p = 0; p < handSize; ++p) {
            ids[p] = static_cast<int>(random() % deckSize);
            hand[p] = cardOfId(ids[p]);
        }
        const int marker = n % handSize;
        coachStudy study;
        study.pay = coachHolds(hand);
        study.certain = certainHolds(hand);
        study.next = shippedStartWorths(hand, marker);
        study.chart = sessionChartPick(shippedChart(), shippedRules(), ids, marker);
        expectWithin(study, widest);
    }
    const std::vector<chartPattern> &chart = shippedChart();
    for (std::size_t line = 0; line < chart.size(); ++line) {
        for (const double under : {0.0, 1e-9, 0.004, 1.0, 24.9}) {
            for (const std::uint32_t certain : {0x80000000U, 0xFFFFFFFEU}) {
                coachStudy study;
                study.pay.fill(250 - under);
                study.pay[0] = 0.2267;
                study.pay[holdCount - 1] = 250;
                study.certain = certain;
                study.next.fill(5.25 / 10 * ((line % 3) - 1.0));
                study.next[holdCount - 1] = 0;
                study.chart = {static_cast<int>(line) + 1, chart[line],
                               static_cast<int>(line % 2 == 0 ? holdCount - 1 : 0b01111)};
                expectWithin(study, widest);
            }
        }
    }
}

// The tally and the session's lines of sessions up to a long one: up to 9,999 hands at up to
// 10 chips, paying back up to 99,999 chips, from 50 chips less than they stake (the chips the
// game starts with) to 9 more (the long session's net).
TEST(CoachWidest, TalliesAndSessionsStayWithinTheWidest) {
    const lineWidths widest[2] = {widthsOf(full), widthsOf(compact)};
    std::mt19937 random(5);
    for (int n = 0; n < 2000; ++n) {
        practiceTally t;
        t.hands = n == 0 ? longSessionHands : 1 + static_cast<int>(random() % longSessionHands);
        t.advised = static_cast<int>(random() % static_cast<unsigned>(t.hands + 1));
        t.staked = static_cast<long long>(t.hands) * (n == 0 ? 10 : 1 + random() % 10);
        const long long net = static_cast<long long>(random() % 60) - 50;
        t.won = std::clamp<long long>(t.staked + net, 0, longSessionWon);
        t.givenAway = (t.hands - t.advised) * (n % 2 == 0 ? 1.0000001e-9 : 2510.0);
        t.bestExpected = sessionGain(shippedSession()) * static_cast<double>(t.staked);
        for (const screenLayout layout : {full, compact}) {
            const lineWidths &w = widest[layout == full ? 0 : 1];
            const std::string tally = coachTallyText(t, layout);
            ASSERT_LE(coachLineColumns(tally), w.tally) << tally;
            const std::string session = coachSessionText(t, layout);
            ASSERT_LE(coachLineColumns(session), w.session) << session;
        }
    }
}

} // namespace
