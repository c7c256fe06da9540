// The machine's return: the odds engine's tables and sums against the direct coach and
// against a walk over every draw of the dealer's rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "coach/coach_holds.h"
#include "coach/odds.h"
#include "coach/odds_tables.h"
#include "coach_hand.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "odds_fixture.h"

namespace {

void toCards(const int (&ids)[handSize], playerCards (&hand)[handSize]) {
    for (int p = 0; p < handSize; ++p) {
        hand[p] = cardOfId(ids[p]);
    }
}

// The chance of each category when the positions from p on that `hold` does not keep are
// dealt by the dealer's rule: the card is uniform over the cards that differ from every card
// below it. Summed in long double: a walk adds up to 52^3 small chances.
using walkedChances = std::array<long double, outcomeCount>;

void walkDraws(int (&cards)[handSize], int hold, int p, long double chance, walkedChances &out) {
    while (p < handSize && ((hold >> p) & 1) != 0) {
        ++p;
    }
    if (p == handSize) {
        playerCards hand[handSize];
        toCards(cards, hand);
        out[static_cast<std::size_t>(rankHand(hand))] += chance;
        return;
    }
    std::vector<int> allowed;
    for (int id = 0; id < deckSize; ++id) {
        if (std::find(cards, cards + p, id) == cards + p) {
            allowed.push_back(id);
        }
    }
    const int kept = cards[p];
    for (const int id : allowed) {
        cards[p] = id;
        walkDraws(cards, hold, p + 1, chance / static_cast<long double>(allowed.size()), out);
    }
    cards[p] = kept;
}

// Hands for every rule: identical cards, made hands, draws, kept cards above and below.
const char *const hands[] = {
    "Xh Jh Qh Kh 2h", // a made flush, one card from a straight flush
    "2c 8h 8d 8c 8s", // four of a kind, the kicker first
    "8h 8d 8c 8s 2c", // four of a kind, the kicker last
    "As Ks As Qs Js", // an identical pair, one suit
    "Ad 9c Ad 9c Ad", // three and two identical cards
    "Kh Kh Kh Kh Kh", // five identical cards
    "2h 2d 7c 9s Kh", // a low pair
    "5d 6c 7h 8s Kd", // four to an open straight
    "Ah 2c 3d 4s 9h", // four to the ace-low straight
    "Kc 9c Qs 6s 7c", // nothing much
};

TEST(OddsHoldOutcomes, EveryHoldWithUpToThreeReplacementsAgreesWithTheDealersRule) {
    for (const char *text : hands) {
        idHand h = idsOf(text);
        for (int hold = 0; hold < holdCount; ++hold) {
            if (std::popcount(static_cast<unsigned>(hold)) < 2) {
                continue; // four or five replacements: too many draws to walk
            }
            walkedChances walked{};
            walkDraws(h.ids, hold, 0, 1.0L, walked);
            const outcomeChances chances = holdOutcomes(h.ids, hold);
            for (int c = 0; c < outcomeCount; ++c) {
                EXPECT_NEAR(chances[static_cast<std::size_t>(c)],
                            static_cast<double>(walked[static_cast<std::size_t>(c)]), 1e-12)
                    << text << " hold " << holdDigits(hold) << " category " << c;
            }
        }
    }
}

// The tables give every hold the coach's value, for hands with identical cards too.
TEST(OddsTables, HoldValuesAgreeWithTheCoach) {
    std::vector<idHand> sample;
    for (const char *text : hands) {
        sample.push_back(idsOf(text));
    }
    std::mt19937 random(7);
    for (int n = 0; n < 300; ++n) {
        idHand h{};
        for (int &id : h.ids) {
            id = static_cast<int>(random() % (n % 3 == 0 ? 8 : deckSize)); // some repeat
        }
        sample.push_back(h);
    }
    for (const idHand &h : sample) {
        playerCards hand[handSize];
        toCards(h.ids, hand);
        const holdValues coach = coachHolds(hand);
        double values[holdCount];
        tableHoldValues(tables(), h.ids, values);
        for (int hold = 0; hold < holdCount; ++hold) {
            EXPECT_NEAR(values[hold], coach[static_cast<std::size_t>(hold)], 1e-12)
                << h.ids[0] << " " << h.ids[1] << " " << h.ids[2] << " " << h.ids[3] << " "
                << h.ids[4] << " hold " << holdDigits(hold);
        }
        EXPECT_EQ(bestOf(values), bestHold(coach));
    }
}

TEST(OddsHabit, KeepsAPayingHandThenAPairThenFourOfASuit) {
    const struct {
        const char *hand;
        int hold;
    } cases[] = {
        {"4h 4s 9d 9c Jh", 0b11111}, // two pairs, whole
        {"5d 6c 7h 8s 9d", 0b11111}, // a straight, whole
        {"3h 8h Jh Kh 5h", 0b11111}, // a flush, whole
        {"Jh 4c Js 8d 2s", 0b00101}, // a pair, of any rank
        {"Jh 4h Js 8h 2h", 0b00101}, // a pair before four of a suit
        {"3h 8h Jh Kh 5c", 0b01111}, // four of a suit
        {"5d 6c 7h 8s Kd", 0b00000}, // four to a straight: drawn away
    };
    for (const auto &c : cases) {
        const idHand h = idsOf(c.hand);
        EXPECT_EQ(habitHold(tables(), h.ids), c.hold) << c.hand;
    }
}

// Every ordered fresh deal that starts with `prefix`, each dealt and valued by the coach.
struct directSums {
    std::int64_t deals = 0;
    double perfect = 0;
    double drawAll = 0;
    double habit = 0;
    outcomeChances outcomes{};
};

directSums directDeals(const std::vector<int> &prefix) {
    directSums sums;
    int cards[handSize] = {};
    std::copy(prefix.begin(), prefix.end(), cards);
    const auto deal = [&](auto &self, std::size_t p) -> void {
        if (p == handSize) {
            playerCards hand[handSize];
            toCards(cards, hand);
            const holdValues values = coachHolds(hand);
            const int best = bestHold(values);
            ++sums.deals;
            sums.perfect += values[static_cast<std::size_t>(best)];
            sums.drawAll += values[0];
            sums.habit += values[static_cast<std::size_t>(habitHold(tables(), cards))];
            const outcomeChances chances = holdOutcomes(cards, best);
            for (int c = 0; c < outcomeCount; ++c) {
                sums.outcomes[static_cast<std::size_t>(c)] += chances[static_cast<std::size_t>(c)];
            }
            return;
        }
        for (int id = 0; id < deckSize; ++id) {
            if (std::find(cards, cards + p, id) == cards + p) {
                cards[p] = id;
                self(self, p + 1);
            }
        }
    };
    deal(deal, prefix.size());
    return sums;
}

class OddsFreshDeals : public ::testing::TestWithParam<const char *> {};

// The engine's sums over the deals that start with three given cards (later cards taken up
// to renaming the suits not used yet) against the coach on every one of those deals.
TEST_P(OddsFreshDeals, AgreeWithTheCoachOnEveryDealOfAPrefix) {
    const idHand first = idsOf(std::string(GetParam()) + " Ah Ah");
    const std::vector<int> prefix(first.ids, first.ids + 3);
    dealSums sums;
    outcomeTally outcomes;
    tallyDeals(tables(), prefix, 1, sums, outcomes);
    const exactOdds odds = oddsOf(tables(), sums, outcomes);
    const directSums direct = directDeals(prefix);
    const auto deals = static_cast<double>(direct.deals);

    ASSERT_EQ(odds.deals, 49 * 48);
    ASSERT_EQ(direct.deals, 49 * 48);
    EXPECT_NEAR(odds.perfect, direct.perfect / deals, 1e-12);
    EXPECT_NEAR(odds.habit, direct.habit / deals, 1e-12);
    // Drawing all five is worth the same on every deal: the average over the 2,598,960
    // sets of five distinct cards.
    EXPECT_NEAR(odds.drawAll, 589084.0 / 2598960.0, 1e-13);
    EXPECT_NEAR(direct.drawAll / deals, 589084.0 / 2598960.0, 1e-13);
    double total = 0;
    double pay = 0;
    for (int c = 0; c < outcomeCount; ++c) {
        const double chance = odds.perfectOutcomes[static_cast<std::size_t>(c)];
        EXPECT_NEAR(chance, direct.outcomes[static_cast<std::size_t>(c)] / deals, 1e-12)
            << "category " << c;
        total += chance;
        pay += chance * outcomeOf(static_cast<handCategory>(c)).multiplier;
    }
    EXPECT_NEAR(total, 1, 1e-12);
    EXPECT_NEAR(pay, odds.perfect, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Prefixes, OddsFreshDeals,
                         ::testing::Values("Qh Xh 5h",   // one suit: three suits left to rename
                                           "Qh Qd 5c",   // three suits, a pair dealt
                                           "Jh Xd 9h")); // two suits

} // namespace
