#include "game/coach_lines.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int keepAll = holdCount - 1;
// Two holds that do not tie differ by more than a billionth of a chip (tiesWithBest), which
// nine decimals show; the bound only stops the search.
constexpr int mostDecimals = 12;

// A hold's payout for the wager, in chips.
struct payout {
    double chips;
    bool certain;
};

payout payoutOf(const holdValues &values, std::uint32_t certain, int hold, int wager) {
    return {values[static_cast<std::size_t>(hold)] * wager, ((certain >> hold) & 1U) != 0};
}

long long scaled(double chips, int decimals) {
    return std::llround(chips * std::pow(10.0, decimals));
}

// The fewest decimals, two or more, at which the two payouts print differently.
int decimalsApart(payout a, payout b) {
    int decimals = 2;
    while (decimals < mostDecimals && scaled(a.chips, decimals) == scaled(b.chips, decimals)) {
        ++decimals;
    }
    return decimals;
}

std::string figureText(payout p, int decimals) {
    return p.certain ? std::to_string(std::llround(p.chips)) : chipsText(p.chips, decimals);
}

// "hold 134", "hold 12345 (stand pat)", "hold 0 (draw all)": what to type, after "hold".
std::string holdName(int hold) { return "hold " + holdForm(hold); }

// The first payout of a line, said in full: "pays 5.18 on average for your 5".
std::string paysText(payout p, int decimals, int wager) {
    const std::string stake = " for your " + std::to_string(wager);
    return p.certain ? "always pays " + figureText(p, decimals) + stake
                     : "pays " + figureText(p, decimals) + " on average" + stake;
}

// A second payout after the first: only the figure when it is of the same kind, an average.
std::string secondPaysText(payout p, payout first, int decimals) {
    if (p.certain) {
        return "always " + figureText(p, decimals);
    }
    return figureText(p, decimals) + (first.certain ? " on average" : "");
}

} // namespace

std::string holdForm(int hold) {
    if (hold == 0) {
        return "0 (draw all)";
    }
    if (hold == keepAll) {
        return "12345 (stand pat)";
    }
    return holdDigits(hold);
}

std::string chipsText(double chips, int decimals) {
    const long long units = scaled(chips, decimals);
    long long unit = 1;
    for (int d = 0; d < decimals; ++d) {
        unit *= 10;
    }
    std::string fraction = std::to_string(units % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(units / unit) + "." + fraction;
}

namespace {

// The compact board's lines start at column 0, not after a tab, leave out the stake (the board
// shows the wager beside them), name the holds by their digits alone ("hold 12345", "hold 0")
// and name the second hold without "hold", so the widest of them stays within 79 columns.
bool isCompact(screenLayout layout) { return layout == screenLayout::compact; }

std::string coachLead(screenLayout layout) { return isCompact(layout) ? "coach: " : "\tcoach: "; }
// The lead of a line printed after another, its line end in front. Appended piece by piece:
// GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + temporary string.
std::string nextLineLead(screenLayout layout) {
    std::string lead = "\n";
    lead += coachLead(layout);
    return lead;
}

// A hold named after "hold", "best" or "a tie with".
std::string holdText(int hold, screenLayout layout) {
    return isCompact(layout) ? (hold == 0 ? "0" : holdDigits(hold)) : holdForm(hold);
}

std::string firstPaysText(payout p, int decimals, int wager, screenLayout layout) {
    if (!isCompact(layout)) {
        return paysText(p, decimals, wager);
    }
    return p.certain ? "always pays " + figureText(p, decimals)
                     : "pays " + figureText(p, decimals) + " on average";
}

// The second hold of a line: "hold 135" in the full board, "135" in the compact one.
std::string secondHoldText(int hold, screenLayout layout) {
    return isCompact(layout) ? holdText(hold, layout) : holdName(hold);
}

} // namespace

std::string coachAdviceText(const holdValues &values, std::uint32_t certain, int wager,
                            screenLayout layout) {
    const int best = bestHold(values);
    holdValues others = values;
    others[static_cast<std::size_t>(best)] = -1;
    const int next = bestHold(others);
    const payout bestPays = payoutOf(values, certain, best, wager);
    const std::string lead = coachLead(layout) + "hold " + holdText(best, layout) + " ";
    if (tiesWithBest(values, next)) {
        return lead + firstPaysText(bestPays, 2, wager, layout) + "; a tie with " +
               secondHoldText(next, layout) + "\n";
    }
    const payout nextPays = payoutOf(values, certain, next, wager);
    const int decimals = decimalsApart(bestPays, nextPays);
    return lead + firstPaysText(bestPays, decimals, wager, layout) + "; next best " +
           secondHoldText(next, layout) + ": " + secondPaysText(nextPays, bestPays, decimals) +
           "\n";
}

std::string coachVerdictText(const holdValues &values, std::uint32_t certain, int held, int wager,
                             screenLayout layout) {
    const int best = bestHold(values);
    const payout heldPays = payoutOf(values, certain, held, wager);
    const std::string lead = nextLineLead(layout) + "your hold " + holdText(held, layout) + " ";
    if (held == best) {
        return lead + "was the best: it " + firstPaysText(heldPays, 2, wager, layout);
    }
    if (tiesWithBest(values, held)) {
        return lead + firstPaysText(heldPays, 2, wager, layout) + ", a tie with the best, " +
               secondHoldText(best, layout);
    }
    const payout bestPays = payoutOf(values, certain, best, wager);
    const int decimals = decimalsApart(heldPays, bestPays);
    return lead + firstPaysText(heldPays, decimals, wager, layout) + "; best " +
           secondHoldText(best, layout) + ": " + secondPaysText(bestPays, heldPays, decimals);
}

namespace {

// The fewest decimals for given-away chips, up to nine: a hold that does not tie with the best
// pays more than a billionth of a chip less (tiesWithBest).
constexpr int givenAwayDecimals = 9;

// "12 hands", "1 hand".
std::string handsText(int hands) {
    return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

} // namespace

std::string givenAwayText(double chips) {
    int decimals = 2;
    while (decimals < givenAwayDecimals && chips > 0 && scaled(chips, decimals) == 0) {
        ++decimals;
    }
    return chipsText(chips, decimals);
}

std::string coachTallyText(const practiceTally &tally, screenLayout layout) {
    std::string line = nextLineLead(layout) + std::to_string(tally.advised) + " of " +
                       handsText(tally.hands) + " as advised";
    const int others = tally.hands - tally.advised;
    if (others == 1 && tally.hands == 1) {
        line += "; it gave away " + givenAwayText(tally.givenAway) +
                (isCompact(layout) ? " chips" : " chips on average");
    } else if (isCompact(layout) && others == 1) {
        line += "; the other one gave away " + givenAwayText(tally.givenAway) + " chips";
    } else if (isCompact(layout) && others > 1) {
        line += "; others gave away " + givenAwayText(tally.givenAway / others) + " chips a hand";
    } else if (others == 1) {
        line += "; the other one gave away " + givenAwayText(tally.givenAway) + " chips on average";
    } else if (others > 1) {
        line += "; the other " + std::to_string(others) + " gave away " +
                givenAwayText(tally.givenAway / others) + " chips each on average";
    }
    return line;
}

// The compact board's session line takes two rows, the second one indented to the first's text.
std::string coachSessionText(const practiceTally &tally, screenLayout layout) {
    const long long net = tally.won - tally.staked;
    // The compact board's first row: the hands as advised; the full board has no room for it
    // beside the stakes (the tally line above gave it hand by hand).
    std::string text = nextLineLead(layout);
    if (isCompact(layout)) {
        text += std::to_string(tally.advised) + " of " + handsText(tally.hands) + " as advised, " +
                givenAwayText(tally.givenAway) + " chips given away;\n       ";
    }
    text += "staked " + std::to_string(tally.staked) + ", paid back " + std::to_string(tally.won) +
            " (" + (net > 0 ? "+" : "") + std::to_string(net) + "); session-best" +
            (isCompact(layout) ? "" : " play") + " expects " + chipsText(tally.bestExpected, 1) +
            " back";
    return text;
}

std::string coachNextDealText(screenLayout layout) {
    return nextLineLead(layout) +
           "\"next deal +0.36\": what the draw is worth to the next deal, in chips";
}

std::string coachWarningText(const holdValues &values, int held, int wager, screenLayout layout) {
    const int best = bestHold(values);
    const double less =
        (values[static_cast<std::size_t>(best)] - values[static_cast<std::size_t>(held)]) * wager;
    // A question to the player: the hold typed waits for Enter or another hold.
    const std::string typed = held == 0 ? "0" : holdDigits(held);
    const std::string other = best == 0 ? "0" : holdDigits(best);
    if (isCompact(layout)) {
        return coachLead(layout) + typed + " gives away " + givenAwayText(less) + " against " +
               other + ": Enter keeps it, or retype\n";
    }
    return "\tcoach: your hold " + typed + " gives away " + givenAwayText(less) + " against " +
           other + ": Enter keeps it, or type another hold\n";
}

holdValues sessionValuesOf(const coachStudy &study) {
    holdValues values{};
    for (std::size_t h = 0; h < values.size(); ++h) {
        values[h] = study.pay[h] + study.next[h];
    }
    return values;
}

namespace {

// A start's worth for the wager, in chips, signed: "0.52", "-0.03".
std::string worthText(double perChip, int wager) {
    const double chips = perChip * wager;
    std::string text = std::llround(chips * 100) < 0 ? "-" : "";
    text += chipsText(std::fabs(chips));
    return text;
}

int sessionBest(const coachStudy &study) { return bestHold(sessionValuesOf(study)); }

// ", next deal +0.36": what the start a hold leaves is worth, for the wager; nothing when it
// rounds to nothing.
std::string nextDealText(double perChip, int wager) {
    if (std::llround(perChip * wager * 100) == 0) {
        return "";
    }
    const std::string worth = worthText(perChip, wager);
    return ", next deal " + (worth.starts_with('-') ? worth : "+" + worth);
}

// "chart 9, four to a flush": the chart's line, named by its pattern when `named`.
std::string chartLineName(const chartPick &pick, bool named) {
    std::string text = "chart " + std::to_string(pick.line);
    if (named) {
        text += ", ";
        text += patternName(pick.pattern);
    }
    return text;
}

// The columns a coach line takes, its tab to the next multiple of 8.
std::size_t lineColumns(const std::string &line) {
    std::size_t columns = 0;
    for (const char c : line) {
        if (c == '\t') {
            columns = (columns / 8 + 1) * 8;
        } else if (c != '\n') {
            ++columns;
        }
    }
    return columns;
}

// The widest a coach line may be: the board's width.
constexpr std::size_t fullColumns = 113;
constexpr std::size_t compactColumns = 79;

// The line with the chart's pattern named where it fits the board, else without the name.
template <class Line> std::string fitted(screenLayout layout, const Line &line) {
    std::string named = line(true);
    if (lineColumns(named) <= (isCompact(layout) ? compactColumns : fullColumns)) {
        return named;
    }
    return line(false);
}

} // namespace

std::string coachAdviceText(const coachStudy &study, int wager, screenLayout layout) {
    const int best = sessionBest(study);
    const int alone = bestHold(study.pay);
    if (study.chart.line > 0) {
        const int hold = study.chart.hold;
        const auto h = static_cast<std::size_t>(hold);
        const holdValues session = sessionValuesOf(study);
        const payout pays = payoutOf(study.pay, study.certain, hold, wager);
        const double more = (session[static_cast<std::size_t>(best)] - session[h]) * wager;
        const bool isBest = tiesWithBest(session, hold);
        return fitted(layout, [&](bool named) {
            std::string line = coachLead(layout) + chartLineName(study.chart, named) + ": hold " +
                               holdText(hold, layout);
            if (isBest) {
                // The stake stands on the board beside the line.
                line += pays.certain ? " always pays " + figureText(pays, 2)
                                     : " pays " + figureText(pays, 2) +
                                           (isCompact(layout) ? "" : " on average");
                line += nextDealText(study.next[h], wager);
            } else {
                line += (isCompact(layout) ? "; best " : "; the best is ") +
                        holdText(best, layout) + ", " + givenAwayText(more) + " more";
            }
            return line + "\n";
        });
    }
    if (best == alone) {
        return coachAdviceText(study.pay, study.certain, wager, layout);
    }
    const payout bestPays = payoutOf(study.pay, study.certain, best, wager);
    const payout alonePays = payoutOf(study.pay, study.certain, alone, wager);
    return coachLead(layout) + "hold " + holdText(best, layout) + " " +
           firstPaysText(bestPays, 2, wager, layout) +
           nextDealText(study.next[static_cast<std::size_t>(best)], wager) + "; this hand alone " +
           holdText(alone, layout) + ": " + secondPaysText(alonePays, bestPays, 2) + "\n";
}

std::string coachVerdictText(const coachStudy &study, int held, int wager, screenLayout layout) {
    const holdValues session = sessionValuesOf(study);
    const int best = bestHold(session);
    const int alone = bestHold(study.pay);
    const auto h = static_cast<std::size_t>(held);
    const auto b = static_cast<std::size_t>(best);
    const payout heldPays = payoutOf(study.pay, study.certain, held, wager);
    const std::string lead = nextLineLead(layout) + "your hold " + holdText(held, layout);
    if (study.chart.line > 0 && !tiesWithBest(session, held)) {
        // One sentence: what the hold gave away, and the chart's line for the hand.
        const std::string away = givenAwayText((session[b] - session[h]) * wager);
        return fitted(layout, [&](bool named) {
            return nextLineLead(layout) + (isCompact(layout) ? "" : "your hold ") +
                   (held == 0 ? "0" : holdDigits(held)) + " gave away " + away + " against " +
                   (best == 0 ? "0" : holdDigits(best)) + "; " + chartLineName(study.chart, named);
        });
    }
    if (held == best && best != alone) {
        if (isCompact(layout)) {
            return lead + " was the session's best: pays " + figureText(heldPays, 2) +
                   nextDealText(study.next[h], wager);
        }
        return lead + ", the session's best, " + firstPaysText(heldPays, 2, wager, layout) +
               nextDealText(study.next[h], wager);
    }
    if (held != best && tiesWithBest(session, held)) {
        return lead + " " + firstPaysText(heldPays, 2, wager, layout) + ", a tie with the best, " +
               secondHoldText(best, layout);
    }
    const bool sameStart =
        worthTheSame(study.next[h], study.next[b]) && worthTheSame(study.next[b], study.next[h]);
    if (held == best || (best == alone && sameStart)) {
        // The hand's own figures tell it: the best, or a hold that pays less and leaves the
        // same start.
        return coachVerdictText(study.pay, study.certain, held, wager, layout);
    }
    // Each figure as a second one: "always 9" or "2.41" (on average).
    const payout bestPays = payoutOf(study.pay, study.certain, best, wager);
    const payout average{0, false};
    return lead + ": " + secondPaysText(heldPays, average, 2) +
           (isCompact(layout) ? " + " : ", next deal ") + worthText(study.next[h], wager) +
           (isCompact(layout) ? "; best " : "; session-best ") + holdText(best, layout) + ": " +
           secondPaysText(bestPays, average, 2) + (isCompact(layout) ? " + " : ", next deal ") +
           worthText(study.next[b], wager);
}

std::string coachWarningText(const coachStudy &study, int held, int wager, screenLayout layout) {
    return coachWarningText(sessionValuesOf(study), held, wager, layout);
}
