// The return of the real game, estimated by playing it: the dealer's position and the last
// hand carry over into the next deal, so a deal that starts past position 0 is compared
// with the previous hand's cards below it and can hold identical cards. Every game plays
// the coach's best hold.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "coach/odds_tables.h"
#include "coach/session.h"

struct simulatedOdds {
    std::int64_t games = 0;
    int sessions = 0;
    double perfect = 0;       // average pay per chip staked
    double standardError = 0; // of that average, from the spread of the sessions' averages
};

// The total pay per chip of `games` games from a fresh start (nothing dealt, the dealer at
// position 0), the random source seeded with `seed`. Every game plays the best hold for the
// hand alone, or with `session` set the session-best hold: the best of this hand's pay plus
// the worth of the start it leaves.
std::int64_t playSession(const oddsTables &tables, std::uint32_t seed, int games,
                         const sessionWorth *session = nullptr);

// The figures of sessions of `games` games each, from what each paid in all per chip: the
// average, and its standard error from the spread of the sessions' averages.
simulatedOdds oddsOfSessions(const std::vector<std::int64_t> &paid, int games);

// `sessions` sessions of `games` games each, seeded 1, 2, ... so the figures do not depend
// on the threads. While they work, the calling thread reports progress (0 to 1) as each
// session ends, when `progress` is set.
simulatedOdds simulateRealGame(const oddsTables &tables, int sessions, int games, int threads,
                               const std::function<void(double)> &progress,
                               const sessionWorth *session = nullptr);
