// --odds: the cost of one deal through the holds' tables next to the direct way (the coach's
// 32 holds), on the same sample of fresh deals, and the tables' build on every core.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/coach_holds.h"
#include "coach/odds.h"
#include "coach/odds_tables.h"
#include "console/console.h"

namespace {

// The processors the process may run on (its affinity), as --odds counts them.
int cores() { return consoleCpuCount(); }

const oddsTables &tables() {
    static const oddsTables t = buildOddsTables(cores());
    return t;
}

struct freshDeal {
    int ids[handSize];
    playerCards cards[handSize];
};

// Fresh deals (five distinct cards) from a fixed seed, so every run times the same deals.
std::vector<freshDeal> sampleDeals(int count) {
    std::mt19937 random(20261224U);
    std::vector<freshDeal> deals(static_cast<std::size_t>(count));
    for (freshDeal &d : deals) {
        for (int p = 0; p < handSize; ++p) {
            do {
                d.ids[p] = static_cast<int>(random() % deckSize);
            } while (std::find(d.ids, d.ids + p, d.ids[p]) != d.ids + p);
            d.cards[p] = cardOfId(d.ids[p]);
        }
    }
    return deals;
}

// One deal per iteration as the odds engine values it: 32 holds from the tables, the best.
void BM_OddsDealByTables(benchmark::State &state) {
    const oddsTables &t = tables();
    const std::vector<freshDeal> deals = sampleDeals(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        double values[holdCount];
        tableHoldValues(t, deals[i].ids, values);
        benchmark::DoNotOptimize(bestOf(values));
        i = (i + 1 == deals.size()) ? 0 : i + 1;
    }
    state.counters["deals"] = static_cast<double>(deals.size());
}
BENCHMARK(BM_OddsDealByTables)->MinTime(0.1)->Unit(benchmark::kNanosecond);

// The same deals the direct way: the coach's 32 holds of each, the best.
void BM_OddsDealDirect(benchmark::State &state) {
    const std::vector<freshDeal> deals = sampleDeals(1000);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bestHold(coachHolds(deals[i].cards)));
        i = (i + 1 == deals.size()) ? 0 : i + 1;
    }
    state.counters["deals"] = static_cast<double>(deals.size());
}
BENCHMARK(BM_OddsDealDirect)->MinTime(0.1)->Unit(benchmark::kMicrosecond);

// The tables every deal shares, built on every core; wall time.
void BM_OddsTables(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildOddsTables(cores()).value.size());
    }
    state.counters["cores"] = cores();
}
BENCHMARK(BM_OddsTables)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// --strategy's figures on every core: every fresh deal through the chart's patterns (the
// exact return), and the real game played by the chart with its session rules (the
// simulation), as --strategy works them out. The whole --strategy is meant to take under
// 10 s on 8 cores.
void BM_StrategyFreshDeals(benchmark::State &state) {
    const oddsTables &t = tables();
    for (auto _ : state) {
        const chartDeals deals = freshChartDeals(t, cores());
        benchmark::DoNotOptimize(chartReturn(deals, shippedChart()));
    }
}
BENCHMARK(BM_StrategyFreshDeals)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_StrategySessionRules(benchmark::State &state) {
    const oddsTables &t = tables();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            simulateChart(shippedChart(), &shippedRules(), t, 100, 50000, cores(), 1).perfect);
    }
}
BENCHMARK(BM_StrategySessionRules)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
