// The coach's values against a brute force that walks every draw of the real dealer.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <ostream>

#include "coach/coach_holds.h"
#include "coach_hand.h"
#include "console/console.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "game/card_generator.h"

namespace {

// The numbers the dealer reads next: the card to try, then the whole deck in order, so a
// call always ends however many cards it turns down.
std::uint32_t queued[2 + 2 * 52];
int queuedNext = 0;

void queueDeck() {
    for (int id = 0; id < 52; ++id) {
        queued[2 + 2 * id] = static_cast<std::uint32_t>(id / 13);
        queued[3 + 2 * id] = static_cast<std::uint32_t>(id % 13);
    }
}

} // namespace

std::uint32_t consoleRandom() { return queued[queuedNext++]; }

namespace {

constexpr int deckSize = 52;

// Lets the real dealer deal at position p with the random source offering card `id` first.
// True when it took that card; when it drew again, it turned the card down.
bool dealerTakes(int p, int id) {
    queued[0] = static_cast<std::uint32_t>(id / 13);
    queued[1] = static_cast<std::uint32_t>(id % 13);
    queuedNext = 0;
    cardMarker = p;
    cardGenerator();
    return queuedNext == 2;
}

// Expected pay of the hand in `card` once the positions from p on that the hold does not
// keep are dealt. The dealer draws uniformly and draws again on a card it turns down, so the
// card it ends with is uniform over the cards it takes. Nothing needs putting back between
// tries: the dealer writes only position p, and each later position is dealt again before
// anything reads it.
double dealerValue(int hold, int p) {
    while (p < handSize && ((hold >> p) & 1) != 0) {
        ++p;
    }
    if (p == handSize) {
        return outcomeOf(rankHand(card)).multiplier;
    }
    double sum = 0;
    int taken = 0;
    for (int id = 0; id < deckSize; ++id) {
        if (dealerTakes(p, id)) {
            ++taken;
            sum += dealerValue(hold, p + 1);
        }
    }
    return sum / taken;
}

double bruteValue(const coachHand &h, int hold) {
    queueDeck();
    std::copy(std::begin(h.cards), std::end(h.cards), card);
    return dealerValue(hold, 0);
}

int replacedBy(int hold) { return handSize - std::popcount(static_cast<unsigned>(hold)); }

// Hands for every rule: identical cards, pairs of every kind, flush and straight draws.
// Every hold is tried, so kept cards fall above, below and between the replaced positions.
const char *const hands[] = {
    "2h 2d 7c 9s Kh", // a low pair
    "Jh Js 4c 8d 2s", // a high pair, which pays nothing
    "4h 4s 9d 9c Jh", // two pairs
    "7h 7d 7s 2c Kd", // three of a kind
    "Qh Qd Qs 5c 5h", // full house
    "3h 8h 8d 8c 8s", // four of a kind, the kicker first
    "3h 8h Jh Kh 5c", // four to a flush
    "5d 6c 7h 8s Kd", // four to an open straight
    "Ah 2c 3d 4s 9h", // four to the ace-low straight
    "Xs Js Qs Ks 4h", // four to the royal flush
    "5c 6c 7c 8c Ah", // four to a straight flush
    "As Ks As Qs Js", // an identical pair, one suit
    "5h 2h 5h 7h 9h", // an identical pair that stays a flush
    "Kh Qh Kh Kh Qh", // identical cards making a full house
    "Ad 9c Ad 9c Ad", // three and two identical cards
};

class CoachExactHand : public ::testing::TestWithParam<const char *> {};

TEST_P(CoachExactHand, EveryHoldWithUpToThreeReplacementsAgreesWithTheDealer) {
    const coachHand h = handOf(GetParam());
    const holdValues values = coachHolds(h.cards);
    for (int hold = 0; hold < holdCount; ++hold) {
        if (replacedBy(hold) <= 3) {
            EXPECT_NEAR(values[static_cast<std::size_t>(hold)], bruteValue(h, hold), 1e-9)
                << GetParam() << " hold " << holdDigits(hold);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, CoachExactHand, ::testing::ValuesIn(hands));

struct handAndHold {
    const char *hand;
    int hold;
};

void PrintTo(const handAndHold &c, std::ostream *out) {
    *out << c.hand << " hold " << holdDigits(c.hold);
}

class CoachExactFour : public ::testing::TestWithParam<handAndHold> {};

TEST_P(CoachExactFour, AgreesWithTheDealer) {
    const coachHand h = handOf(GetParam().hand);
    const int hold = GetParam().hold;
    EXPECT_NEAR(coachHolds(h.cards)[static_cast<std::size_t>(hold)], bruteValue(h, hold), 1e-9)
        << GetParam().hand << " hold " << holdDigits(hold);
}

INSTANTIATE_TEST_SUITE_P(Holds, CoachExactFour,
                         ::testing::Values(
                             // kept above every replaced position
                             handAndHold{"3h 8h 8d 8c 8s", 0b10000},
                             // kept below every replaced position
                             handAndHold{"Xs Js Qs Ks 4h", 0b00001},
                             // kept between them, an identical card replaced below it
                             handAndHold{"As Ks As Qs Js", 0b00100},
                             handAndHold{"Ah 2c 3d 4s 9h", 0b00010}));

// Drawing all five: with nothing kept every card the dealer takes differs from all before
// it, so each set of five distinct cards is equally likely whatever the hand was. (That the
// dealer takes exactly the cards that differ from every card below, at each position, is held
// by the walks of the real dealer above and by the dealer's own tests; a walk of all 52^5
// draws for five replacements would take half a minute.)
TEST(CoachExact, DrawingAllFiveIsTheAverageOverEverySetOfFiveCards) {
    std::int64_t paid = 0;
    std::int64_t sets = 0;
    playerCards five[handSize] = {};
    const auto put = [&](int slot, int id) {
        five[slot] = playerCards{cardSuit[id / 13], cardNumber[id % 13], 0};
    };
    for (int a = 0; a < deckSize; ++a) {
        put(0, a);
        for (int b = a + 1; b < deckSize; ++b) {
            put(1, b);
            for (int c = b + 1; c < deckSize; ++c) {
                put(2, c);
                for (int d = c + 1; d < deckSize; ++d) {
                    put(3, d);
                    for (int e = d + 1; e < deckSize; ++e) {
                        put(4, e);
                        paid += outcomeOf(rankHand(five)).multiplier;
                        ++sets;
                    }
                }
            }
        }
    }
    const double average = static_cast<double>(paid) / static_cast<double>(sets);
    for (const char *text : {"2h 2d 7c 9s Kh", "As Ks As Qs Js", "Xs Js Qs Ks As"}) {
        EXPECT_NEAR(coachHolds(handOf(text).cards)[0], average, 1e-12) << text;
    }
}

} // namespace
