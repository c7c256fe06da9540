// The strategy chart: each line on hands that match it, against the exact per-hold values;
// the chart's exact return over every fresh deal against a sample of deals valued by the
// coach; the derivation against the shipped chart.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/coach_holds.h"
#include "core/dealer.h"
#include "odds_fixture.h"

namespace {

struct chartCase {
    const char *hand;
    int line;    // the chart's line, as --strategy numbers it
    int hold;    // the hold it names, as typed ("0" for drawing all five)
    bool isBest; // the hold ties with the exact best for the hand alone
};

int holdOfDigits(int digits) {
    int hold = 0;
    for (; digits > 0; digits /= 10) {
        hold |= 1 << (digits % 10 - 1);
    }
    return hold;
}

// One hand or more per line of the shipped chart, and hands with identical cards and with two
// sets of cards for one line.
constexpr chartCase chartCases[] = {
    {"Ah Kh Qh Jh Xh", 1, 12345, true},
    {"9s Xs Js Qs Ks", 2, 12345, true},
    {"7c 7d 7h 7s 2c", 3, 12345, true},
    {"3c 3d 3h 9s 9c", 4, 12345, true},
    {"4c 5d 6h 7s 8c", 5, 12345, true},
    {"2c 7c 9c Jc Kc", 6, 12345, true},
    {"Qc Qd Qh 2s 7c", 7, 123, true},
    {"5c 5d 9h 9s Kc", 8, 1234, true},
    {"2h 6h 9h Kh 4c", 9, 1234, true},
    {"5c 6d 7h 8s Kc", 10, 1234, true},
    {"Jc Jd 2h 6s 9c", 11, 12, true},
    {"5c 6d 8h 9s Kc", 12, 1234, true},
    {"5c 6d 7h Js Kc", 13, 123, true},
    {"2h 6h Qh 9c 4d", 14, 123, true},
    {"5h 6h Jc Kd 2s", 15, 12, true},
    {"5c 6d 8h Ks 2c", 16, 123, true},
    // Nothing else: the card at position 5 alone, which the four cards drawn below it may copy.
    {"5c 8c Jd Kh 2s", 17, 5, true},
    {"5c 6d Jh Ks 2h", 17, 5, true},
    {"9c 2d Jh Ks 3c", 17, 5, true},
    {"Ac 2d Jh Ks 3c", 17, 5, true},
    // A flush with four to a straight flush: the chart has no line for the draw and stands
    // pat; the best keeps 1234.
    {"2c 3c 4c 5c Kc", 6, 12345, false},
    // Identical cards: the two kings of clubs are a pair.
    {"Kc Kc 5h 9d 2s", 11, 12, true},
    // Two sets of cards match line 10; the one further left is held.
    {"5c 6d 7h 8s 5h", 10, 1234, true},
};

TEST(Chart, EachLineOnHandsThatMatchIt) {
    const std::vector<chartPattern> &chart = shippedChart();
    for (const chartCase &c : chartCases) {
        SCOPED_TRACE(c.hand);
        const coachHand h = handOf(c.hand);
        const chartPick pick = shippedChartPick(h.cards);
        EXPECT_EQ(pick.line, c.line) << patternName(pick.pattern);
        EXPECT_EQ(pick.pattern, chart[static_cast<std::size_t>(c.line - 1)]);
        EXPECT_EQ(pick.hold, holdOfDigits(c.hold)) << holdDigits(pick.hold);
        const holdValues values = coachHolds(h.cards);
        EXPECT_EQ(tiesWithBest(values, pick.hold), c.isBest)
            << "best " << holdDigits(bestHold(values)) << " "
            << values[static_cast<std::size_t>(bestHold(values))] << ", chart's "
            << values[static_cast<std::size_t>(pick.hold)];
    }
}

const chartDeals &freshDeals() {
    static const chartDeals deals = freshChartDeals(tables(), threads());
    return deals;
}

// The shipped chart is what the derivation gives, its return at the goal; perfect play's
// return on the same deals is --odds' figure.
TEST(Chart, TheDerivationGivesTheShippedChart) {
    const chartDeals &deals = freshDeals();
    EXPECT_EQ(deals.deals, 311875200);
    EXPECT_NEAR(deals.perfect / static_cast<double>(deals.deals), 1.044711399, 1e-9);
    const std::vector<chartPattern> derived = deriveChart(deals, chartGoal, nullptr);
    ASSERT_EQ(derived.size(), shippedChart().size());
    for (std::size_t i = 0; i < derived.size(); ++i) {
        EXPECT_EQ(patternEnumName(derived[i]), patternEnumName(shippedChart()[i])) << i + 1;
    }
    EXPECT_GE(chartReturn(deals, shippedChart()), chartGoal);
    EXPECT_LE(chartReturn(deals, shippedChart()), deals.perfect / static_cast<double>(deals.deals));
}

// The exact return against a second path: random fresh deals, each card uniform over the
// cards that differ from those before it, the chart's hold valued by the coach.
TEST(Chart, ExactReturnAgreesWithASampleOfDeals) {
    const double exact = chartReturn(freshDeals(), shippedChart());
    std::mt19937 random(7);
    constexpr int deals = 4000;
    double sum = 0;
    double squares = 0;
    for (int d = 0; d < deals; ++d) {
        int cards[handSize] = {-1, -1, -1, -1, -1};
        for (int p = 0; p < handSize; ++p) {
            dealerDrawAt(cards, p, random);
        }
        playerCards hand[handSize];
        for (int p = 0; p < handSize; ++p) {
            hand[p] = cardOfId(cards[p]);
        }
        const double v =
            coachHolds(hand)[static_cast<std::size_t>(chartPickOf(shippedChart(), cards).hold)];
        sum += v;
        squares += v * v;
    }
    const double mean = sum / deals;
    const double standardError = std::sqrt((squares / deals - mean * mean) / (deals - 1));
    EXPECT_NEAR(mean, exact, 3 * standardError) << "standard error " << standardError;
}

// A later line wins under the session rules when its next deal makes up for what it pays
// less; with no worth for any start, the rules keep the chart's line.
TEST(Chart, SessionRulesWeighTheNextDeal) {
    const std::vector<chartPattern> &chart = shippedChart();
    // One pair at positions 4 and 5 (line 11: its draw ends at position 3, the next deal
    // starts at 4); the card at position 5 (line 17: the draw ends at 4, the next deal starts
    // at 5).
    const idHand h = idsOf("2h 6s Kd Jc Jh");
    sessionRules flat = shippedRules();
    std::fill(std::begin(flat.nextStart), std::end(flat.nextStart), 0.0);
    EXPECT_EQ(sessionChartPick(chart, flat, h.ids, 0).line, 11);
    EXPECT_EQ(sessionChartPick(chart, flat, h.ids, 0).hold, 0b11000);
    sessionRules atFive = flat;
    atFive.nextStart[4] = 2; // a next deal from position 5 worth 2 a chip
    EXPECT_EQ(sessionChartPick(chart, atFive, h.ids, 0).line, 17);
    EXPECT_EQ(sessionChartPick(chart, atFive, h.ids, 0).hold, 0b10000);
    // Of two sets of cards for one line (three to a straight, one gap: 9 10 Q at 2 3 4, and
    // 7 9 10 at 5 2 3), the rules take the one whose next deal is worth more.
    const idHand two = idsOf("2d 9s Xh Qs 7d");
    EXPECT_EQ(chartPickOf(chart, two.ids).hold, 0b01110);
    sessionRules atFour = flat;
    atFour.nextStart[4] = 1; // 235 replaces 1 and 4: the next deal starts at 5
    EXPECT_EQ(sessionChartPick(chart, atFour, two.ids, 0).line, 16);
    EXPECT_EQ(sessionChartPick(chart, atFour, two.ids, 0).hold, 0b10110);
    // Holding all five leaves the start where the deal began.
    EXPECT_EQ(startAfter(0b11111, 3), 3);
    EXPECT_EQ(startAfter(0b11000, 3), 3);
    EXPECT_EQ(startAfter(0b00010, 3), 0);
}

} // namespace
