#include "game/coach_widest.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "coach/chart.h"
#include "coach/coach_holds.h"
#include "coach/session.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "game/coach_lines.h"

namespace {

constexpr int keepAll = holdCount - 1;

// The most a hold pays per chip: the best outcome's multiplier.
double topPay() {
    int most = 0;
    for (int c = 0; c < outcomeCount; ++c) {
        most = std::max(most, outcomeOf(static_cast<handCategory>(c)).multiplier);
    }
    return most;
}

// At least as much as a start of the deal is worth per chip either way (the session's
// solution), relative to a start at position 1: for each marker and number of distinct cards
// below it, its base and the largest part of every card and every pair of them.
double mostStartWorth() {
    const sessionWorth &w = shippedSession().worth;
    double most = 0;
    for (int m = 1; m < handSize; ++m) {
        for (int d = 1; d <= m; ++d) {
            double card = 0;
            double pair = 0;
            for (int r = 0; r < rankCount; ++r) {
                card = std::max(card, std::fabs(w.perCard[m][d][r]));
                for (int q = r; q < rankCount; ++q) {
                    pair = std::max({pair, std::fabs(w.perPair[m][d][0][r][q]),
                                     std::fabs(w.perPair[m][d][1][r][q])});
                }
            }
            const int pairs = d * (d - 1) / 2;
            most = std::max(most, std::fabs(w.base[m][d]) + d * card + pairs * pair);
        }
    }
    return most;
}

// The most a hand gives away against the best, in chips: a hold's session value is its payout
// plus its next start's worth.
double mostGivenAway() { return (topPay() + 2 * mostStartWorth()) * mostWager; }

// The longest name of the holds `keepsAll` allows.
std::string longestHold(screenLayout layout, bool keepsAll) {
    std::string longest;
    for (int hold = 0; hold < holdCount; ++hold) {
        const std::string name = coachHoldName(hold, layout);
        if ((keepsAll || hold != keepAll) && name.size() > longest.size()) {
            longest = name;
        }
    }
    return longest;
}

std::string longestPattern() {
    std::string longest;
    for (const chartPattern p : shippedChart()) {
        longest = std::max(
            longest, std::string(patternName(p)),
            [](const std::string &a, const std::string &b) { return a.size() < b.size(); });
    }
    return longest;
}

std::string wider(const std::string &a, const std::string &b) {
    return a.size() >= b.size() ? a : b;
}

// Chips given away, as givenAwayText shows them: a tiny amount with all its decimals, or the
// most.
std::string awayWidest(double most) {
    return wider(chipsText(0, givenAwayDecimals), chipsText(most, 2));
}

// A figure with its sign in front; inserted, as GCC 12 warns falsely (-Wrestrict) on
// "+" + string.
std::string withSign(char sign, std::string figure) {
    figure.insert(0, 1, sign);
    return figure;
}

} // namespace

std::string coachFieldWidest(std::string_view field, screenLayout layout) {
    const double top = topPay() * mostWager;
    const long long staked = static_cast<long long>(longSessionHands) * mostWager;
    if (field == "line") {
        return std::to_string(shippedChart().size());
    }
    if (field == "pattern") {
        return longestPattern();
    }
    if (field == "hold") {
        return longestHold(layout, true);
    }
    if (field == "averageHold" || field == "tieBest") {
        return longestHold(layout, false);
    }
    if (field == "digits") {
        return holdDigits(keepAll);
    }
    if (field == "whole") {
        return std::to_string(std::llround(top));
    }
    if (field == "chips" || field == "figure") {
        return wider(chipsText(top, 2), std::to_string(std::llround(top)));
    }
    if (field == "wager") {
        return std::to_string(mostWager);
    }
    if (field == "worth") {
        return withSign('+', chipsText(mostStartWorth() * mostWager));
    }
    if (field == "away") {
        return awayWidest(mostGivenAway());
    }
    if (field == "totalAway") {
        return awayWidest(longSessionHands * mostGivenAway());
    }
    if (field == "count") {
        return std::to_string(longSessionHands);
    }
    if (field == "hands") {
        return std::to_string(longSessionHands) + " hands";
    }
    if (field == "staked") {
        return std::to_string(staked);
    }
    if (field == "won") {
        return std::to_string(longSessionWon);
    }
    if (field == "net") {
        // From the run's chips lost to the long session's: what it pays back less its stakes.
        return wider(withSign('-', std::to_string(runStartChips)),
                     withSign('+', std::to_string(longSessionWon - staked)));
    }
    if (field == "expected") {
        return chipsText(sessionGain(shippedSession()) * static_cast<double>(staked), 1);
    }
    return "";
}

namespace {

// The form filled with the widest of everything, for a certain payout (certainty 0) or an
// average one (1): a choice by certainty takes that one of its forms, another choice the
// widest of its forms, or `only` where it is one of them.
std::string widestOf(coachForm form, screenLayout layout, const coachForm *only, int certainty) {
    const std::string_view text = coachFormText(form, layout);
    std::string out;
    std::size_t from = 0;
    for (const std::string_view slot : coachSlots(text)) {
        const std::size_t at = text.find('{', from);
        out += text.substr(from, at - from);
        from = text.find('}', at) + 1;
        const std::span<const coachForm> choices = coachSlotForms(slot);
        if (choices.empty()) {
            out += coachFieldWidest(slot, layout);
            continue;
        }
        const bool forced =
            only != nullptr && std::find(choices.begin(), choices.end(), *only) != choices.end();
        const bool byCertainty = coachChoiceByCertainty(slot);
        std::string widest;
        for (std::size_t f = 0; f < choices.size(); ++f) {
            if ((forced && choices[f] != *only) ||
                (byCertainty && f != static_cast<std::size_t>(certainty))) {
                continue;
            }
            widest = wider(widest, widestOf(choices[f], layout, only, certainty));
        }
        out += widest;
    }
    out += text.substr(from);
    return out;
}

std::string widerLine(const std::string &a, const std::string &b) {
    return coachLineColumns(b) > coachLineColumns(a) ? b : a;
}

std::string widestWith(coachForm form, screenLayout layout, const coachForm *only) {
    return widerLine(widestOf(form, layout, only, 0), widestOf(form, layout, only, 1));
}

// The text with each row cut to the columns given.
std::string cutTo(const std::string &text, std::size_t columns) {
    std::string cut;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find('\n', from);
        std::string row = text.substr(from, end == std::string::npos ? end : end - from);
        while (coachLineColumns(row) > columns) {
            row.pop_back();
        }
        cut += row;
        if (end == std::string::npos) {
            return cut;
        }
        cut += '\n';
        from = end + 1;
    }
}

// A line that names the chart's pattern where it fits the board: as wide as the board at most,
// or as the line without the name.
std::string fittedWidest(coachForm form, screenLayout layout) {
    const coachForm namedForm = coachForm::chartNamed;
    const coachForm unnamedForm = coachForm::chartUnnamed;
    const std::string named = widestWith(form, layout, &namedForm);
    const std::string unnamed = widestWith(form, layout, &unnamedForm);
    return widerLine(cutTo(named, coachBoardColumns(layout)), unnamed);
}

} // namespace

std::string coachFormWidest(coachForm form, screenLayout layout) {
    return widestWith(form, layout, nullptr);
}

coachLines coachWidestLines(screenLayout layout) {
    coachLines widest;
    widest.advice = widerLine(fittedWidest(coachForm::adviceBest, layout),
                              fittedWidest(coachForm::adviceOther, layout));
    widest.verdict = fittedWidest(coachForm::verdictChart, layout);
    for (const coachForm f :
         {coachForm::verdictBest, coachForm::verdictSessionBest, coachForm::verdictTie}) {
        widest.verdict = widerLine(widest.verdict, coachFormWidest(f, layout));
    }
    widest.warning = coachFormWidest(coachForm::warning, layout);
    widest.tally = widerLine(coachFormWidest(coachForm::tally, layout),
                             coachFormWidest(coachForm::nextDealExplained, layout));
    widest.session = coachFormWidest(coachForm::session, layout);
    return widest;
}
