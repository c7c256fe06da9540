// The coach: all 32 holds of one hand, for hands that make it work hardest and for random
// hands dealt by the game's dealer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "card_notation.h"
#include "coach/coach_holds.h"
#include "console/console.h"
#include "core/state.h"
#include "game/card_generator.h"

namespace {

struct coachHand {
    const char *text;
    playerCards cards[handSize];
};

coachHand handOf(const char *text) {
    coachHand h{text, {}};
    putHand(text, h.cards);
    return h;
}

// Hands that make the coach work hardest: one suit (the flush sums run for every hold),
// kept cards high in the hand (replacements may copy them), identical cards, draws.
const char *const hardHands[] = {
    "2s 7s 9s Js Ks", // one suit, no pair: every hold sums flushes
    "Xs Js Qs Ks As", // a royal flush
    "5c 6c 7c 8c Ah", // four to a straight flush
    "2h 5d 9c Js Kh", // five ranks, four suits
    "As Ks As Qs Js", // an identical pair, one suit
    "Ad 9c Ad 9c Ad", // three and two identical cards
    "Kh Kh Kh Kh Kh", // five identical cards
    "8h 8d 8c 8s 3h", // four of a kind
};
constexpr int hardCount = sizeof hardHands / sizeof hardHands[0];

void BM_CoachHardHand(benchmark::State &state) {
    const coachHand h = handOf(hardHands[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(coachHolds(h.cards));
    }
    state.SetLabel(h.text);
}
// A hand takes about a millisecond; a tenth of a second of each is plenty.
BENCHMARK(BM_CoachHardHand)
    ->DenseRange(0, hardCount - 1)
    ->MinTime(0.1)
    ->Unit(benchmark::kMicrosecond);

// Hands dealt by the game's dealer from position 0, from a fixed seed, so every run times the
// same hands.
std::vector<coachHand> randomHands(int count) {
    consoleSeedRandom(20240611U);
    cardMarker = 0;
    std::vector<coachHand> hands(static_cast<std::size_t>(count));
    for (coachHand &h : hands) {
        h.text = "random";
        for (int p = 0; p < handSize; ++p) {
            cardGenerator();
            h.cards[p] = card[p];
            h.cards[p].hide = 0;
        }
    }
    return hands;
}

// The mean over random hands: one hand per iteration.
void BM_CoachRandomHands(benchmark::State &state) {
    const std::vector<coachHand> hands = randomHands(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(coachHolds(hands[i].cards));
        i = (i + 1 == hands.size()) ? 0 : i + 1;
    }
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_CoachRandomHands)->MinTime(0.1)->Unit(benchmark::kMicrosecond);

// The slowest of 200 random hands: each iteration times every hand once and reports the
// slowest as its time. The iterations are fixed: with only the slowest hand counted, a
// minimum time would take hundreds of them.
void BM_CoachSlowestRandomHand(benchmark::State &state) {
    const std::vector<coachHand> hands = randomHands(200);
    for (auto _ : state) {
        double slowest = 0;
        for (const coachHand &h : hands) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(coachHolds(h.cards));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
        state.SetIterationTime(slowest);
    }
    state.counters["hands"] = static_cast<double>(hands.size());
}
BENCHMARK(BM_CoachSlowestRandomHand)->UseManualTime()->Iterations(4)->Unit(benchmark::kMicrosecond);

} // namespace
