/*
 * Plays seeded sessions of the game, holding what the tables rate best, and turns the pay into an
 * average with its standard error. simulateRealGame hands session numbers to worker threads, which
 * run playSession and store each total under its number. Once the threads are joined,
 * oddsOfSessions reads the totals in number order, so the thread count does not change the sums.
 */
#include "coach/odds_simulation.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "coach/work_progress.h"
#include "core/dealer.h"
#include "core/outcomes.h"

std::int64_t playSession(const oddsTables &tables, std::uint32_t seed, int games,
                         const sessionWorth *session) {
    std::mt19937 random(seed);
    int cards[handSize] = {-1, -1, -1, -1, -1};
    int marker = 0; // the position the dealer fills next
    std::int64_t paid = 0;
    for (int g = 0; g < games; ++g) {
        dealerDealFresh(cards, marker, random);
        double values[holdCount];
        tableHoldValues(tables, cards, values);
        if (session != nullptr) {
            double pay[holdCount];
            // The hand's own pay moves to a second array, so values can take pay plus the worth of
            // the next start and bestOf reads the same array in both modes.
            std::copy(std::begin(values), std::end(values), std::begin(pay));
            sessionHoldValues(*session, cards, marker, pay, values);
        }
        const int hold = bestOf(values);
        dealerDrawUnheld(cards, hold, marker, random);
        paid += outcomeOf(handCategoryOf(tables, cards)).multiplier;
    }
    return paid;
}

simulatedOdds oddsOfSessions(const std::vector<std::int64_t> &paid, int games) {
    const auto sessions = static_cast<int>(paid.size());
    simulatedOdds odds;
    odds.games = static_cast<std::int64_t>(sessions) * games;
    odds.sessions = sessions;
    // No sessions or no games leaves the zeros in place and avoids dividing by zero.
    if (odds.games == 0) {
        return odds;
    }
    double total = 0;
    for (const std::int64_t p : paid) {
        total += static_cast<double>(p);
    }
    odds.perfect = total / static_cast<double>(odds.games);
    double spread = 0;
    for (const std::int64_t p : paid) {
        const double d = static_cast<double>(p) / games - odds.perfect;
        spread += d * d;
    }
    // Two sessions of 10 games paying 9 and 11 average 1.0; the spread is 0.01 + 0.01, and
    // sqrt(0.02 / 1 / 2) gives 0.1. One session shows no spread, hence 0.
    odds.standardError = sessions > 1 ? std::sqrt(spread / (sessions - 1) / sessions) : 0;
    return odds;
}

simulatedOdds simulateRealGame(const oddsTables &tables, int sessions, int games, int threads,
                               const std::function<void(double)> &progress,
                               const sessionWorth *session) {
    std::vector<std::int64_t> paid(static_cast<std::size_t>(sessions));
    std::atomic<int> next{0};
    workProgress done;
    const auto work = [&] {
        // The atomic counter gives each index to one worker, so the writes to paid need no lock.
        for (int i = next++; i < sessions; i = next++) {
            paid[static_cast<std::size_t>(i)] =
                playSession(tables, static_cast<std::uint32_t>(i + 1), games, session);
            workPieceDone(done);
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(threads, 1); ++i) {
        workers.emplace_back(work);
    }
    reportWork(done, static_cast<std::size_t>(std::max(sessions, 0)), progress);
    for (std::thread &w : workers) {
        w.join();
    }
    return oddsOfSessions(paid, games);
}
