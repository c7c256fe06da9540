// Every fresh deal through the chart's patterns; the order search; the real game played by
// the chart. The deals are walked as --odds walks them: the first two cards up to renaming
// suits, the later ones with the suits not used yet standing for each other.
#include "coach/chart_odds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "coach/canonical_deals.h"
#include "core/dealer.h"
#include "core/outcomes.h"

namespace {

using groupMap = std::map<std::uint64_t, chartGroup>;

// Groups deals by the exact set of patterns they match. A chart's order only decides which matched
// pattern comes first, so all deals of one group take the same line under any order. Sums per
// group are therefore enough to score an order without walking the deals again.
void addDeal(const oddsTables &t, const int (&cards)[handSize], std::int64_t weight,
             groupMap &groups) {
    double values[holdCount];
    tableHoldValues(t, cards, values);
    int holdOf[patternCount];
    patternHolds(cards, holdOf);
    std::uint64_t patterns = 0;
    for (int p = 0; p < patternCount; ++p) {
        patterns |= holdOf[p] >= 0 ? std::uint64_t{1} << p : 0;
    }
    // A new key starts with zeroed sums, so the first deal of a group needs no special case.
    chartGroup &g = groups[patterns];
    g.patterns = patterns;
    const auto w = static_cast<double>(weight);
    g.deals += weight;
    g.best += w * values[bestOf(values)];
    for (int p = 0; p < patternCount; ++p) {
        if (holdOf[p] >= 0) {
            // A weighted sum, not an average; orderReturn divides once, by the number of all
            // deals.
            g.value[p] += w * values[holdOf[p]];
        }
    }
}

// The return of an order given as each pattern's place (patternCount for a pattern left out).
double orderReturn(const chartDeals &deals, const int (&place)[patternCount]) {
    double total = 0;
    for (const chartGroup &g : deals.groups) {
        int first = -1;
        // One above the place of a left-out pattern, so the first bit looked at is always taken.
        int firstPlace = patternCount + 1;
        for (std::uint64_t bits = g.patterns; bits != 0; bits &= bits - 1) {
            const int p = std::countr_zero(bits);
            if (place[p] < firstPlace) {
                firstPlace = place[p];
                first = p;
            }
        }
        if (first >= 0) { // a group no pattern matches (none: the last line matches all) adds 0
            total += g.value[first];
        }
    }
    return total / static_cast<double>(deals.deals);
}

double orderReturn(const chartDeals &deals, const std::vector<chartPattern> &chart) {
    int place[patternCount];
    // Every pattern starts as left out, and only those in the chart then get a real place.
    std::fill(std::begin(place), std::end(place), patternCount);
    for (std::size_t i = 0; i < chart.size(); ++i) {
        place[static_cast<int>(chart[i])] = static_cast<int>(i);
    }
    return orderReturn(deals, place);
}

// Moves single lines to better places until no move raises the return. The last line stays.
double improveOrder(const chartDeals &deals, std::vector<chartPattern> &chart) {
    double best = orderReturn(deals, chart);
    for (bool moved = true; moved;) {
        moved = false;
        // Needs a chart with at least one line. Both loops stop before this index, so neither a
        // move nor an insertion can reach the last line.
        const std::size_t last = chart.size() - 1; // "anything else" stays last
        for (std::size_t from = 0; from < last; ++from) {
            for (std::size_t to = 0; to < last; ++to) {
                if (to == from) {
                    continue;
                }
                std::vector<chartPattern> tried = chart;
                const chartPattern p = tried[from];
                // The line ends at index `to` whichever way it moves. With A B C D, from 0 and to
                // 2, erasing leaves B C D and inserting at 2 gives B C A D.
                tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(from));
                tried.insert(tried.begin() + static_cast<std::ptrdiff_t>(to), p);
                const double r = orderReturn(deals, tried);
                // The margin keeps rounding noise from counting as a gain. Each accepted move
                // strictly raises the return, so no order comes back and the search ends.
                if (r > best + 1e-12) {
                    best = r;
                    chart = std::move(tried);
                    moved = true;
                }
            }
        }
    }
    return best;
}

} // namespace

// Only replaced cards move the dealer's marker, so keeping all five leaves it where it was.
int startAfter(int hold, int marker) {
    const auto replaced = static_cast<unsigned>(~hold & (holdCount - 1));
    if (replaced == 0) {
        return marker;
    }
    // The bit width less one is the last replaced position. Hold 25 keeps positions 0, 3 and 4, so
    // replaced is 6, its width is 3 and the last replaced position is 2.
    return markerAfter(static_cast<int>(std::bit_width(replaced)) - 1);
}

chartDeals freshChartDeals(const oddsTables &tables, int threads) {
    struct prefix {
        int cards[2];
        std::int64_t weight;
    };
    std::vector<prefix> prefixes;
    for (int a = 0; a < rankCount; ++a) {
        for (int b = 0; b < 2 * rankCount; ++b) {
            if (b != a) {
                // The first card stands for its 4 suits. A second card of the same suit adds no
                // choice, and one of another suit stands for 3, so 4 or 12. Over 13 first ranks
                // that is 13 * (12 * 4 + 13 * 12) = 2652 = 52 * 51, every ordered pair once.
                prefixes.push_back(prefix{{a, b}, b < rankCount ? 4 : 12});
            }
        }
    }
    // One map for each worker, so addDeal needs no lock. A thread count of zero or less still gets
    // one worker.
    std::vector<groupMap> mine(static_cast<std::size_t>(std::max(threads, 1)));
    std::atomic<std::size_t> next{0};
    const auto work = [&](groupMap &groups) {
        // The shared counter gives each prefix to exactly one worker, and a worker that finishes
        // early takes the next one.
        for (std::size_t i = next++; i < prefixes.size(); i = next++) {
            int cards[handSize] = {prefixes[i].cards[0], prefixes[i].cards[1]};
            const std::uint64_t dealt =
                (std::uint64_t{1} << cards[0]) | (std::uint64_t{1} << cards[1]);
            const unsigned suits = (1U << (cards[0] / rankCount)) | (1U << (cards[1] / rankCount));
            const auto onDeal = [&](const int(&hand)[handSize], std::int64_t w) {
                addDeal(tables, hand, w, groups);
            };
            // Starts at position 2 with the cards and suits of the prefix marked as used, so that
            // the later cards are weighted against them.
            completeCanonicalDeals(cards, 2, dealt, suits, prefixes[i].weight, onDeal);
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(mine.size());
    for (groupMap &groups : mine) {
        workers.emplace_back(work, std::ref(groups));
    }
    // All workers must be done before their maps are read below.
    for (std::thread &w : workers) {
        w.join();
    }
    groupMap all;
    for (const groupMap &groups : mine) {
        for (const auto &[patterns, g] : groups) {
            chartGroup &sum = all[patterns];
            sum.patterns = patterns;
            sum.deals += g.deals;
            sum.best += g.best;
            for (int p = 0; p < patternCount; ++p) {
                sum.value[p] += g.value[p];
            }
        }
    }
    chartDeals deals;
    // The weights add up to the 52 * 51 * 50 * 49 * 48 = 311875200 ordered deals. perfect stays a
    // sum here, like the group values.
    for (const auto &[patterns, g] : all) {
        deals.groups.push_back(g);
        deals.deals += g.deals;
        deals.perfect += g.best;
    }
    return deals;
}

double chartReturn(const chartDeals &deals, const std::vector<chartPattern> &chart) {
    return orderReturn(deals, chart);
}

std::vector<chartPattern>
deriveChart(const chartDeals &deals, double goal,
            const std::function<void(const std::vector<chartPattern> &, double)> &trail) {
    // The patterns by the average value of their holds where they match.
    double sum[patternCount] = {};
    double count[patternCount] = {};
    for (const chartGroup &g : deals.groups) {
        for (int p = 0; p < patternCount; ++p) {
            if (((g.patterns >> p) & 1U) != 0) {
                sum[p] += g.value[p];
                count[p] += static_cast<double>(g.deals);
            }
        }
    }
    std::vector<chartPattern> chart;
    // drawFive is left out because it is appended as the last line after sorting. Patterns that
    // match no deal are dropped, which also keeps the sort from dividing by zero.
    for (int p = 0; p < patternCount - 1; ++p) {
        if (count[p] > 0) {
            chart.push_back(static_cast<chartPattern>(p));
        }
    }
    std::stable_sort(chart.begin(), chart.end(), [&](chartPattern a, chartPattern b) {
        return sum[static_cast<int>(a)] / count[static_cast<int>(a)] >
               sum[static_cast<int>(b)] / count[static_cast<int>(b)];
    });
    chart.push_back(chartPattern::drawFive);
    // The averages are only a starting order: they cover every deal a pattern matches, not just
    // those left over by the lines above it.
    double value = improveOrder(deals, chart);
    if (trail) {
        trail(chart, value);
    }
    // Drop the line that costs least while the return stays at the goal.
    while (chart.size() > 1) {
        std::vector<chartPattern> best;
        double bestValue = -1;
        // The closing drawFive counts here too, so a count of 1 means that no line is left to
        // drop. Without this stop, best would stay empty and improveOrder would be given a chart
        // with no lines.
        if (std::count_if(chart.begin(), chart.end(), [](chartPattern p) {
                return static_cast<int>(p) > static_cast<int>(chartPattern::straight);
            }) <= 1) {
            break;
        }
        for (std::size_t i = 0; i + 1 < chart.size(); ++i) {
            if (static_cast<int>(chart[i]) <= static_cast<int>(chartPattern::straight)) {
                continue; // a made straight or better always has its line
            }
            std::vector<chartPattern> tried = chart;
            tried.erase(tried.begin() + static_cast<std::ptrdiff_t>(i));
            // Candidates are compared in the current order, and only the cheapest removal goes
            // through the full reordering below.
            const double r = orderReturn(deals, tried);
            if (r > bestValue) {
                bestValue = r;
                best = std::move(tried);
            }
        }
        bestValue = improveOrder(deals, best);
        // best is a separate copy, so stopping here returns the last chart accepted, not the one
        // that fell short.
        if (bestValue < goal) {
            break;
        }
        chart = std::move(best);
        value = bestValue;
        if (trail) {
            trail(chart, value);
        }
    }
    // The card at position 5 matches every hand, as drawing all five does: with it, the last
    // line is never reached.
    if (std::find(chart.begin(), chart.end(), chartPattern::fifthCard) != chart.end()) {
        chart.pop_back();
    }
    return chart;
}

// Unlike the averages in deriveChart, a deal counts only for the line that plays it. A deal
// matching both onePair and flush4, with flush4 higher in the chart, adds to flush4 alone.
void chartLineWorths(const chartDeals &deals, const std::vector<chartPattern> &chart,
                     double (&worth)[patternCount]) {
    int place[patternCount];
    std::fill(std::begin(place), std::end(place), patternCount);
    for (std::size_t i = 0; i < chart.size(); ++i) {
        place[static_cast<int>(chart[i])] = static_cast<int>(i);
    }
    double sum[patternCount] = {};
    double count[patternCount] = {};
    for (const chartGroup &g : deals.groups) {
        int first = -1;
        for (std::uint64_t bits = g.patterns; bits != 0; bits &= bits - 1) {
            const int p = std::countr_zero(bits);
            if (first < 0 || place[p] < place[first]) {
                first = p;
            }
        }
        if (first < 0) {
            continue; // no pattern matches (none: the last line matches every hand)
        }
        sum[first] += g.value[first];
        count[first] += static_cast<double>(g.deals);
    }
    for (int p = 0; p < patternCount; ++p) {
        // A pattern that is never played gets 0 instead of a division by zero.
        worth[p] = count[p] > 0 ? sum[p] / count[p] : 0;
    }
}

chartPick sessionChartPick(const std::vector<chartPattern> &chart, const sessionRules &rules,
                           const int (&cards)[handSize], int marker) {
    // Every set of cards a line of the chart matches, not only the one further left.
    std::uint64_t patternsOf[holdCount];
    holdPatterns(cards, patternsOf);
    chartPick pick;
    double best = -1e300;
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const int p = static_cast<int>(chart[i]);
        for (const int hold : holdsInOrder()) {
            if (((patternsOf[hold] >> p) & 1U) == 0) {
                continue;
            }
            // Adds what the line pays now to what the next deal gains from its start. A line worth
            // 0.80 with a start worth 0.02 loses to one worth 0.79 with 0.04. Between two sets of
            // cards for the same pattern, only the start differs.
            const double worth = rules.lineWorth[p] + rules.nextStart[startAfter(hold, marker)];
            // Near ties keep the earlier pick: the higher line, and within a line the earlier
            // hold.
            if (worth > best + 1e-12) {
                best = worth;
                pick = chartPick{static_cast<int>(i) + 1, chart[i], hold};
            }
        }
    }
    return pick;
}

namespace {

// Plays one session. The cards and the marker live outside the loop because each deal continues
// from what the last hand left; -1 marks a position that has no card yet. Without rules, the first
// matching line is played.
std::int64_t playChart(const std::vector<chartPattern> &chart, const sessionRules *rules,
                       const oddsTables &tables, std::uint32_t seed, int games) {
    std::mt19937 random(seed);
    int cards[handSize] = {-1, -1, -1, -1, -1};
    int marker = 0;
    std::int64_t paid = 0;
    for (int g = 0; g < games; ++g) {
        dealerDealFresh(cards, marker, random);
        const int hold = rules != nullptr ? sessionChartPick(chart, *rules, cards, marker).hold
                                          : chartPickOf(chart, cards).hold;
        dealerDrawUnheld(cards, hold, marker, random);
        // Counted after the draw, from the final cards, as a multiple of the wager.
        paid += outcomeOf(handCategoryOf(tables, cards)).multiplier;
    }
    return paid;
}

} // namespace

simulatedOdds simulateChart(const std::vector<chartPattern> &chart, const sessionRules *rules,
                            const oddsTables &tables, int sessions, int games, int threads,
                            std::uint32_t seed) {
    // Each session has its own slot, so the workers write without a lock, and the totals stay
    // separate for oddsOfSessions.
    std::vector<std::int64_t> paid(static_cast<std::size_t>(sessions));
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < sessions; i = next++) {
            // The seed depends on the session number and not on the worker, so the thread count
            // does not change which games are played.
            paid[static_cast<std::size_t>(i)] =
                playChart(chart, rules, tables, seed + static_cast<std::uint32_t>(i), games);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        workers.emplace_back(work);
    }
    for (std::thread &w : workers) {
        w.join();
    }
    return oddsOfSessions(paid, games);
}
