// The coach's values against the real dealer on the real random source: the average pay of
// many draws, over a range of seeds, lies within five standard errors of the exact value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "coach/coach_holds.h"
#include "coach_hand.h"
#include "console/console.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "game/card_generator.h"

namespace {

TEST(CoachDealer, AveragePayOfRealDrawsMatchesTheExactValue) {
    const struct {
        const char *hand;
        int hold;
    } cases[] = {
        {"3h 8h 8d 8c 8s", 0b11111}, // nothing replaced
        {"3h 8h 8d 8c 8s", 0b11110}, // the copy of a kept eight at position 0
        {"3h 8h Jh Kh 5c", 0b01111}, // a flush draw
        {"5d 6c 7h 8s Kd", 0b01111}, // an open straight draw
        {"As Ks As Qs Js", 0b11010}, // identical cards kept above the replaced ones
        {"Xs Js Qs Ks 4h", 0b01110}, {"2h 2d 7c 9s Kh", 0b00011}, {"Ad 9c Ad 9c Ad", 0b10100},
        {"7h 7d 7s 2c Kd", 0b00100}, {"5c 6c 7c 8c Ah", 0b10000}, {"2h 2d 7c 9s Kh", 0b00000},
    };
    constexpr int seeds = 200;
    constexpr int drawsPerSeed = 500;
    for (const auto &c : cases) {
        const coachHand h = handOf(c.hand);
        double sum = 0;
        double squares = 0;
        for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
            consoleSeedRandom(seed);
            for (int n = 0; n < drawsPerSeed; ++n) {
                std::copy(std::begin(h.cards), std::end(h.cards), card);
                for (int p = 0; p < handSize; ++p) {
                    if (((c.hold >> p) & 1) == 0) {
                        cardMarker = p;
                        cardGenerator();
                    }
                }
                const double pay = outcomeOf(rankHand(card)).multiplier;
                sum += pay;
                squares += pay * pay;
            }
        }
        const double n = seeds * drawsPerSeed;
        const double mean = sum / n;
        const double error = std::sqrt((squares / n - mean * mean) / (n - 1));
        const double exact = coachHolds(h.cards)[static_cast<std::size_t>(c.hold)];
        EXPECT_LE(std::abs(mean - exact), 5 * error + 1e-12)
            << c.hand << " hold " << holdDigits(c.hold) << ": exact " << exact << ", mean " << mean
            << " +- " << error;
    }
}

} // namespace
