// Micro-benchmarks of the game's hot paths: drawing a board, classifying hands, and whole
// games played against the bench console with the pauses skipped.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>

#include "bench_console.h"
#include "card_notation.h"
#include "console/cp437.h"
#include "core/board_text.h"
#include "core/hand_rank.h"
#include "core/state.h"
#include "game/game_start.h"
#include "game/layout_texts.h"

namespace {

// A board in mid-game: a ten (the widest cell), face-down cards and four-digit chips.
void setMidGameBoard() {
    resetState();
    chips = 1234;
    wager = 10;
    setHand("Xh Ad Qc 7s Kh");
    card[1].hide = 1;
    card[3].hide = 1;
}

void BM_RenderBoard(benchmark::State &state) {
    setMidGameBoard();
    const boardValues values = boardValuesNow();
    std::string out;
    out.reserve(8192);
    for (auto _ : state) {
        out.clear();
        appendUtf8(out, boardText(screenLayout::full, values));
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_RenderBoard);

struct hand {
    playerCards cards[handSize];
};

hand handOf(const char *text) {
    hand h{};
    putHand(text, h.cards);
    return h;
}

// One hand of each kind, so the classifier takes every branch.
const hand sampleHands[] = {
    handOf("Xs Js Qs Ks As"), handOf("Ah 2h 3h 4h 5h"), handOf("9h 9d 9c 9s Kh"),
    handOf("2h 2d 2c 3s 3h"), handOf("5d 2d 9d 7d Jd"), handOf("3d 4c 5s 6h 7h"),
    handOf("Jh Jd Jc Qs Kh"), handOf("Jh Jd Qc Qs Kh"), handOf("2h 2d 9c Ks Ah"),
    handOf("Ah 2d 3c 4s 6h"),
};
constexpr int sampleCount = sizeof sampleHands / sizeof sampleHands[0];

void BM_RankHand(benchmark::State &state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rankHand(sampleHands[i].cards));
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
            deck[s * 13 + r] = playerCards{cardSuit[s], cardNumber[r], 0};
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
