// --strategy: the strategy chart for this machine, with its session rules, and what each
// returns per chip staked: exact over every fresh deal, and simulated in the real game.
#pragma once

#include <string>
#include <vector>

#include "coach/chart.h"
#include "coach/odds_simulation.h"

// The real game's simulation of the chart with its session rules: sessions of games from a
// fresh start, seeded from 1 up.
inline constexpr int chartSessions = 100;
inline constexpr int chartGamesPerSession = 50000;

struct strategyFigures {
    double handByHand = 0;  // the chart's exact return over every fresh deal
    double perfect = 0;     // perfect play's, on the same deals
    simulatedOdds session;  // the chart with its session rules, in the real game
    double sessionBest = 0; // the session-best play's return
};

// The text --strategy prints.
std::string strategyText(const std::vector<chartPattern> &chart, const sessionRules &rules,
                         const strategyFigures &figures);

// The rules for the next deal's start in plain words, as --strategy prints them.
std::string sessionRulesText(const sessionRules &rules);

// Works the figures out on every core and prints the chart. Status 0, or 1 when standard
// output cannot be written.
int runStrategy();
