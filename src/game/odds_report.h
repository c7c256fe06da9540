// --odds: the machine's return per chip staked, exact over every fresh deal and estimated
// for the real game by simulation, on every core, with a progress line on a terminal.
#pragma once

#include <cstddef>
#include <string>

#include "coach/odds.h"
#include "coach/odds_simulation.h"
#include "coach/session.h"

// The real game's simulation: sessions of games from a fresh start, seeded 1, 2, ...
inline constexpr int simulatedSessions = 400;
inline constexpr int gamesPerSession = 50000;
// The session-best play's simulation: as many games each, half as many sessions.
inline constexpr int sessionBestSessions = 200;

// The text --odds prints for the figures: the fresh deals', the real game's simulation with
// the best hold for each hand alone, and the session-best play's solution and simulation.
std::string oddsReportText(const exactOdds &exact, const simulatedOdds &simulated,
                           const sessionSolution &session, const simulatedOdds &sessionPlay);

// The progress line for a stage's share done (0 to 1), within the columns given: the stage
// named after the program's name, or without it, or cut short where the terminal is narrow.
std::string progressLine(const std::string &stage, double done, std::size_t columns);

// Works the figures out on every core and prints them. While it works, the progress line
// shows on standard error when that is a terminal, and is wiped at the end. Status 0, or 1
// when standard output cannot be written.
int runOdds();
