// Micro-benchmarks of the game's hot paths: drawing a board, classifying hands, and whole
// games played against the bench console with the pauses skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "bench_console.h"
#include "console/cp437.h"
#include "core/board_text.h"
#include "core/hand_rank.h"
#include "core/state.h"
#include "game/game_start.h"

namespace {

playerCards cardOf(int suit, char number, int hide = 0) {
    return playerCards{cardSuit[suit], number, hide};
}

// A board in mid-game: a ten (the widest cell), face-down cards and four-digit chips.
void setMidGameBoard() {
    resetState();
    chips = 1234;
    wager = 10;
    card[0] = cardOf(0, 'X');
    card[1] = cardOf(1, 'A', 1);
    card[2] = cardOf(2, 'Q');
    card[3] = cardOf(3, '7', 1);
    card[4] = cardOf(0, 'K');
}

void BM_RenderBoard(benchmark::State &state) {
    setMidGameBoard();
    std::string out;
    out.reserve(8192);
    for (auto _ : state) {
        out.clear();
        appendUtf8(out, boardText());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_RenderBoard);

using hand = std::array<playerCards, handSize>;

// One hand of each kind, so the classifier takes every branch.
const hand sampleHands[] = {
    {cardOf(3, 'X'), cardOf(3, 'J'), cardOf(3, 'Q'), cardOf(3, 'K'), cardOf(3, 'A')},
    {cardOf(0, 'A'), cardOf(0, '2'), cardOf(0, '3'), cardOf(0, '4'), cardOf(0, '5')},
    {cardOf(0, '9'), cardOf(1, '9'), cardOf(2, '9'), cardOf(3, '9'), cardOf(0, 'K')},
    {cardOf(0, '2'), cardOf(1, '2'), cardOf(2, '2'), cardOf(3, '3'), cardOf(0, '3')},
    {cardOf(1, '5'), cardOf(1, '2'), cardOf(1, '9'), cardOf(1, '7'), cardOf(1, 'J')},
    {cardOf(1, '3'), cardOf(2, '4'), cardOf(3, '5'), cardOf(0, '6'), cardOf(0, '7')},
    {cardOf(0, 'J'), cardOf(1, 'J'), cardOf(2, 'J'), cardOf(3, 'Q'), cardOf(0, 'K')},
    {cardOf(0, 'J'), cardOf(1, 'J'), cardOf(2, 'Q'), cardOf(3, 'Q'), cardOf(0, 'K')},
    {cardOf(0, '2'), cardOf(1, '2'), cardOf(2, '9'), cardOf(3, 'K'), cardOf(0, 'A')},
    {cardOf(0, 'A'), cardOf(1, '2'), cardOf(2, '3'), cardOf(3, '4'), cardOf(0, '6')},
};
constexpr int sampleCount = sizeof sampleHands / sizeof sampleHands[0];

const playerCards (&asHand(const hand &h))[handSize] {
    return *reinterpret_cast<const playerCards(*)[handSize]>(h.data());
}

void BM_RankHand(benchmark::State &state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rankHand(asHand(sampleHands[i])));
        i = (i + 1 == sampleCount) ? 0 : i + 1;
    }
}
BENCHMARK(BM_RankHand);

// Every hand of five distinct cards, once. The category counts are checked against the
// known poker frequencies, so a fast but wrong classifier does not pass.
void BM_RankAllHands(benchmark::State &state) {
    playerCards deck[52];
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < 13; ++r) {
            deck[s * 13 + r] = cardOf(s, cardNumber[r]);
        }
    }
    constexpr std::array<long, 10> expected = {4,     36,    624,    3744,    5108,
                                               10200, 54912, 123552, 1098240, 1302540};
    std::array<long, 10> counts{};
    for (auto _ : state) {
        counts = {};
        playerCards h[handSize];
        for (int a = 0; a < 52; ++a) {
            h[0] = deck[a];
            for (int b = a + 1; b < 52; ++b) {
                h[1] = deck[b];
                for (int c = b + 1; c < 52; ++c) {
                    h[2] = deck[c];
                    for (int d = c + 1; d < 52; ++d) {
                        h[3] = deck[d];
                        for (int e = d + 1; e < 52; ++e) {
                            h[4] = deck[e];
                            ++counts[static_cast<std::size_t>(rankHand(h))];
                        }
                    }
                }
            }
        }
        benchmark::DoNotOptimize(counts.data());
    }
    if (counts != expected) {
        state.SkipWithError("category counts differ from the poker frequencies");
    }
    state.counters["hands"] = 2598960;
}
BENCHMARK(BM_RankAllHands)->Unit(benchmark::kMillisecond);

// Hold words: "12345" replaces nothing, "135" two cards, "x" all five.
const char *const holdWords[] = {"12345", "135", "x"};

// One game from deal to settlement: wager 5, then the hold word of the argument.
void playGames(benchmark::State &state, bool shellClear) {
    const std::string script = std::string("5\n") + holdWords[state.range(0)] + "\n";
    benchUseShellClear(shellClear);
    int redraws = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        benchReset(script);
        gameStart();
        redraws = benchClears();
        bytes = benchBytesWritten();
    }
    benchUseShellClear(false);
    state.counters["redraws"] = redraws;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel(std::string("hold ") + holdWords[state.range(0)]);
}

void BM_Game(benchmark::State &state) { playGames(state, false); }
BENCHMARK(BM_Game)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same games with each clear done by spawning the command interpreter.
void BM_GameShellClear(benchmark::State &state) { playGames(state, true); }
BENCHMARK(BM_GameShellClear)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // "clear" looks the terminal up; give it one so it does its full work.
    setenv("TERM", "xterm", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
