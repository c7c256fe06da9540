/*
 * Works out what the strategy chart returns per chip and lays the chart, its session rules and
 * those figures out as one text. runStrategy computes the figures first and hands them to
 * strategyText, which places the rules' paragraph between the chart and its returns. Nothing is
 * printed until the whole text stands, in a single write whose result decides the exit status.
 */
#include "game/strategy_report.h"

#include <cstdio>

#include "coach/chart_odds.h"
#include "coach/session.h"
#include "console/console.h"
#include "console/text_out.h"

namespace {

// The format must take exactly one double. A result longer than 63 characters is cut to fit the
// buffer, terminator included.
std::string formatted(const char *format, double value) {
    char text[64];
    (void)std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string sessionRulesText(const sessionRules &rules) {
    std::string text =
        "Session rules: the next deal starts after the last card you replace, and the\n"
        "cards the dealer keeps from it make some starts worth more. What the next deal\n"
        "is worth, by the last card you replace:\n ";
    for (int card = 1; card <= handSize; ++card) {
        text += card == 1 ? " " : ", ";
        // The remainder wraps the highest card round to entry 0: with five cards, cards 1 to 4
        // read entries 1 to 4 and card 5 reads entry 0.
        text += "card " + std::to_string(card) + " +" +
                formatted("%.2f", rules.nextStart[card % handSize]);
    }
    text += "\n(holding all five leaves the start where it was). Of the lines your hand\n"
            "matches, and of the sets of cards a line matches, play the one whose worth\n"
            "plus its next deal is highest.\n";
    return text;
}

std::string strategyText(const std::vector<chartPattern> &chart, const sessionRules &rules,
                         const strategyFigures &figures) {
    std::string text = "The strategy chart for this machine: play the first line your hand "
                       "matches.\n"
                       "A line's worth is what its hold pays back per chip, on average.\n\n";
    for (std::size_t i = 0; i < chart.size(); ++i) {
        text += chartLineText(chart, static_cast<int>(i) + 1);
        // The worth is looked up by the pattern itself, not by its place in the chart, so a chart
        // in another order still shows each line's own worth. Only the printed line number follows
        // the position, counted from 1.
        text += " (worth " + formatted("%.2f", rules.lineWorth[static_cast<int>(chart[i])]) + ")\n";
    }
    text += "\n"
            "Gaps are the ranks a straight still needs between the cards held; near the\n"
            "ace, the straights that would run past it count as gaps too (J Q K has one\n"
            "gap, Q K A and A 2 3 two). When a line matches two sets of cards, hold the\n"
            "one further left.\n\n";
    text += sessionRulesText(rules);
    text += "\nchart, hand by hand: " + formatted("%.7f", figures.handByHand) +
            " per chip (perfect play " + formatted("%.7f", figures.perfect) + ")\n";
    text += "chart with session rules: " + formatted("%.5f", figures.session.perfect) + " +- " +
            formatted("%.5f", figures.session.standardError) + " per chip (session-best " +
            formatted("%.7f", figures.sessionBest) + ")\n";
    return text;
}

int runStrategy() {
    const int threads = consoleCpuCount();
    const oddsTables tables = buildOddsTables(threads);
    const chartDeals deals = freshChartDeals(tables, threads);
    const std::vector<chartPattern> &chart = shippedChart();
    strategyFigures figures;
    figures.handByHand = chartReturn(deals, chart);
    // deals.perfect is a sum over the deals, so the division gives the mean per deal.
    figures.perfect = deals.perfect / static_cast<double>(deals.deals);
    figures.session = simulateChart(chart, &shippedRules(), tables, chartSessions,
                                    chartGamesPerSession, threads, 1);
    figures.sessionBest = sessionGain(shippedSession());
    return consoleWriteOutput(strategyText(chart, shippedRules(), figures)) ? 0 : 1;
}
