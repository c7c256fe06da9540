/*
 * Works out the machine's return in stages and turns the results into one plain text. The holds'
 * tables are built first, because the exact count and both simulations read them; the session
 * solution is fetched ready-made and its worth steers the second simulation. The report is built
 * from the finished figures alone, without touching the console, while progress goes to standard
 * error, so redirected output holds just the report.
 */
#include "game/odds_report.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/text_out.h"
#include "core/outcomes.h"

namespace {

// A count with thousands separated by commas: "311,875,200".
std::string grouped(std::int64_t n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234567 gets one
        // before the 2 and one before the 5. The test on i keeps 311875200 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

// The format must take exactly one double. A result longer than 63 characters would be cut, not
// overrun the buffer.
std::string formatted(const char *format, double value) {
    char text[64];
    (void)std::snprintf(text, sizeof text, format, value);
    return text;
}

// Pads on the right and never cuts: a text already at the width or past it comes back whole, and
// would push its table columns along.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.resize(width, ' ');
    }
    return text;
}

// Indexed by the number of a handCategory, so the order must follow that enumeration and there
// must be a name for each of the outcomeCount categories.
const char *const categoryNames[] = {
    "royal flush", "straight flush",  "four of a kind", "full house", "flush",
    "straight",    "three of a kind", "two pairs",      "one pair",   "no pair"};

} // namespace

namespace {

// The label brings its own trailing blanks, which line the figures up.
std::string simulatedLine(const char *label, const simulatedOdds &simulated) {
    return std::string("  ") + label + formatted("%.5f", simulated.perfect) + " +/- " +
           formatted("%.5f", simulated.standardError) + " (one standard error), in " +
           grouped(simulated.games) + " games\n";
}

} // namespace

std::string oddsReportText(const exactOdds &exact, const simulatedOdds &simulated,
                           const sessionSolution &session, const simulatedOdds &sessionPlay) {
    std::string text =
        "What the machine pays back per chip staked\n"
        "\n"
        "Exact, over all " +
        grouped(exact.deals) +
        " ordered fresh deals (five distinct cards, dealt\n"
        "from position 1 up as the dealer deals them when it starts at position 1),\n"
        "every deal counted, none sampled; a hold is worth its exact average payout\n"
        "under the dealer's replacements:\n";
    text += "  perfect play (the coach's best hold of every deal)   " +
            formatted("%.9f", exact.perfect) + "\n";
    text += "  drawing all five                                      " +
            formatted("%.9f", exact.drawAll) + "\n";
    text += "  a casino player's habit                               " +
            formatted("%.9f", exact.habit) + "\n";
    text += "    (keep two pairs or better whole; else the pair; else four\n"
            "    cards of one suit; else draw all five)\n"
            "\n"
            "How the hand ends under perfect play, exact:\n";
    // The heading's widths match the rows below: 16 for the name, 6 for the pay, 2 blanks, 14 for
    // the chance (a digit, the point and 12 decimals) and 14 for the last column.
    text +=
        "  " + padded("final hand", 16) + "  pays  " + padded("chance", 14) + "   one deal in\n";
    for (int c = 0; c < outcomeCount; ++c) {
        const double chance = exact.perfectOutcomes[static_cast<std::size_t>(c)];
        // The multiplier is a whole number, but it reaches the format as a double through the
        // parameter of formatted, so %6.0f suits it.
        const int pays = outcomeOf(static_cast<handCategory>(c)).multiplier;
        // The last column is the reciprocal of the chance: 0.25 shows as 4.0.
        text += "  " + padded(categoryNames[c], 16) + formatted("%6.0f", pays) + "  " +
                formatted("%.12f", chance) + formatted("%14.1f", 1 / chance) + "\n";
    }
    text += "\n"
            "The real game, by simulation (an estimate, not exact): the dealer's position\n"
            "and the last hand carry over into the next deal, so a deal can start past\n"
            "position 1 and hold identical cards; perfect play in every game.\n";
    text += simulatedLine("perfect play   ", simulated);
    // Games per session come from the totals: 20,000,000 games in 400 sessions give 50,000. The
    // max keeps a result with no sessions from dividing by zero.
    text += "  (" + std::to_string(simulated.sessions) + " sessions of " +
            grouped(simulated.games / std::max(simulated.sessions, 1)) +
            " games from a fresh start; the error from the\n"
            "  spread of their averages)\n";
    text += "\n"
            "The best play for the whole session, at a fixed stake: the dealer remembers\n"
            "where the last draw ended and the cards below it, so a hold also decides\n"
            "where the next deal starts and which cards it may repeat. The best return\n"
            "per chip staked over a long session, exact to the bracket:\n";
    text += "  session-best play   " + formatted("%.9f", sessionGain(session)) + " (between " +
            formatted("%.9f", session.low) + " and " + formatted("%.9f", session.high) + ")\n";
    text += "  (solved over the start: the marker and the distinct cards below it; a start\n"
            "  is worth one part per marker and number of cards, one per card and one per\n"
            "  pair of cards below it; relative value iteration, " +
            std::to_string(session.passes) +
            " passes over every deal\n"
            "  from every start; the bracket is the smallest and largest residual of the\n"
            "  optimality equation over all " +
            grouped(session.states) + " starts)\n";
    text += simulatedLine("simulated      ", sessionPlay);
    text += "  (the real game as above, the session-best hold in every game)\n";
    return text;
}

std::string progressLine(const std::string &stage, double done, std::size_t columns) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" +
    // temporary string.
    std::string figure = " ";
    // For shares from 0 to 1 the figure is always five columns wide, as in "   5%" and " 100%", so
    // the line keeps its length as the work advances.
    figure += formatted("%3.0f", done * 100);
    figure += '%';
    std::string line = "kavrel-poker --odds: ";
    line += stage;
    // The program's name takes 21 columns, so "the real game" with its figure needs 39; from 18 to
    // 38 columns the stage stands without the name.
    if (line.size() + figure.size() > columns) {
        line = stage; // a narrow terminal: the stage and the figure
    }
    if (line.size() + figure.size() > columns) {
        // The stage gives way before the figure: at 10 columns five characters of it are left. The
        // sizes are unsigned, so the comparison comes before the subtraction, which would
        // otherwise wrap; below five columns the figure alone is kept, though it is wider.
        line.resize(columns > figure.size() ? columns - figure.size() : 0);
    }
    line += figure;
    return line;
}

int runOdds() {
    const int threads = consoleCpuCount();
    const bool showProgress = consoleErrorIsTerminal();
    // Without a terminal to show it on, no progress is asked for at all.
    const auto show = [showProgress](const std::string &stage) -> std::function<void(double)> {
        if (!showProgress) {
            return nullptr;
        }
        // Written when the figure it shows changes, and only in the terminal's foreground.
        return [stage, shown = std::string()](double done) mutable {
            // The width is asked for at each call, so a resized terminal gets a line that fits.
            std::string line = progressLine(stage, done, consoleProgressColumns());
            // The line last shown changes only when one is written, so a figure reached in the
            // background still appears at the next call in the foreground.
            if (line != shown && consoleErrorInForeground()) {
                consoleProgress(line);
                shown = std::move(line);
            }
        };
    };
    // Building the tables reports no progress of its own, so this one line stands at 0% until the
    // next stage writes over it.
    if (showProgress && consoleErrorInForeground()) {
        consoleProgress(progressLine("the holds' tables", 0, consoleProgressColumns()));
    }
    const oddsTables tables = buildOddsTables(threads);
    const exactOdds exact = freshDealOdds(tables, threads, show("every fresh deal"));
    const simulatedOdds simulated = simulateRealGame(tables, simulatedSessions, gamesPerSession,
                                                     threads, show("the real game"));
    const sessionSolution &session = shippedSession();
    // Same tables and games per session as the run above; passing the session's worth is what
    // makes this one choose holds for the whole session.
    const simulatedOdds sessionPlay =
        simulateRealGame(tables, sessionBestSessions, gamesPerSession, threads,
                         show("the session-best play"), &session.worth);
    // Ends the progress line before the report is written, as both streams may share one terminal.
    if (showProgress) {
        consoleProgressEnd();
    }
    return consoleWriteOutput(oddsReportText(exact, simulated, session, sessionPlay)) ? 0 : 1;
}
