/*
 * Turns the coach's figures for a hand and the session's tally into finished lines of text. The
 * values come in per chip staked; they are multiplied by the wager, rounded to text, and passed to
 * coachFill in the order of the form's slots. The best hold is judged on payout plus next-deal
 * worth, while the payout a line quotes is the hand's alone. Nothing is stored between calls, so
 * the same figures give the same line, and writing it out is left to the caller.
 */
#include "game/coach_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/coach_forms.h"

namespace {

// A hold is a bit mask over the positions, so the highest of the holdCount masks has every bit
// set.
constexpr int keepAll = holdCount - 1;

// A hold's payout for the wager, in chips.
struct payout {
    double chips;
    bool certain;
};

// `certain` is a mask over holds, not positions: bit 5 speaks for the hold whose mask is 5
// (positions 1 and 3).
payout payoutOf(const holdValues &values, std::uint32_t certain, int hold, int wager) {
    return {values[static_cast<std::size_t>(hold)] * wager, ((certain >> hold) & 1U) != 0};
}

// Chips as a whole count of the last decimal shown, half rounded away from zero: 2.4092 at two
// decimals is 240.92, so 241.
long long scaled(double chips, int decimals) {
    return std::llround(chips * std::pow(10.0, decimals));
}

// A payout's figure: a certain one whole chips, an average two decimals.
std::string figureText(payout p) {
    // A certain payout is still a double, per-chip value times wager, so it is rounded rather than
    // cut: a product a hair under 125 must read "125".
    return p.certain ? std::to_string(std::llround(p.chips)) : chipsText(p.chips, 2);
}

bool isCompact(screenLayout layout) { return layoutOf(layout).wording == lineWording::short79; }

// A hold as it is typed: "134", "12345", "0".
std::string typedHold(int hold) { return hold == 0 ? "0" : holdDigits(hold); }

// The payout in full, as its own form: "pays 5.18 on average for your 5".
std::string paysText(payout p, int wager, screenLayout layout) {
    const std::string stake = std::to_string(wager);
    return p.certain ? coachFill(coachForm::paysAlways, layout, {figureText(p), stake})
                     : coachFill(coachForm::paysAverage, layout, {figureText(p), stake});
}

} // namespace

std::string holdForm(int hold) { return coachHoldName(hold, screenLayout::full); }

// The two extremes take their names from the forms, as their wording changes with the layout; the
// other holds read the same in both.
std::string coachHoldName(int hold, screenLayout layout) {
    if (hold == 0) {
        return std::string(coachFormText(coachForm::drawAllName, layout));
    }
    if (hold == keepAll) {
        return std::string(coachFormText(coachForm::standPatName, layout));
    }
    return holdDigits(hold);
}

// Rounds once to an integer, then splits it, so a carry reaches the whole part: 1.999 gives 200
// units and "2.00". Needs at least one decimal and chips not below zero, as a minus sign would
// land in the fraction; worthText strips the sign first for that reason.
std::string chipsText(double chips, int decimals) {
    const long long units = scaled(chips, decimals);
    long long unit = 1;
    for (int d = 0; d < decimals; ++d) {
        unit *= 10;
    }
    std::string fraction = std::to_string(units % unit);
    // Restores leading zeros the remainder loses: 5.04 is 504 units, 504 % 100 is 4, padded to
    // "04".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(units / unit) + "." + fraction;
}

std::string givenAwayText(double chips) {
    int decimals = 2;
    // 0.004 rounds to 0 units at two decimals and 4 at three, so it stops at "0.004". Exactly zero
    // skips the loop and reads "0.00".
    while (decimals < givenAwayDecimals && chips > 0 && scaled(chips, decimals) == 0) {
        ++decimals;
    }
    return chipsText(chips, decimals);
}

namespace {

// "12 hands", "1 hand".
std::string handsText(int hands) {
    return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

} // namespace

std::string coachTallyText(const practiceTally &tally, screenLayout layout) {
    // With every hand as advised this is 0: the tail stays empty, and the division below is not
    // reached.
    const int others = tally.hands - tally.advised;
    std::string tail;
    if (others == 1) {
        tail = coachFill(coachForm::tallyOther, layout, {givenAwayText(tally.givenAway)});
    } else if (others > 1) {
        const std::string each = givenAwayText(tally.givenAway / others);
        // Values fill slots by position, so the compact wording, which has no slot for the count,
        // must be given one value fewer.
        tail = isCompact(layout)
                   ? coachFill(coachForm::tallyOthers, layout, {each})
                   : coachFill(coachForm::tallyOthers, layout, {std::to_string(others), each});
    }
    return coachFill(coachForm::tally, layout,
                     {std::to_string(tally.advised), handsText(tally.hands), tail});
}

std::string coachSessionText(const practiceTally &tally, screenLayout layout) {
    const long long net = tally.won - tally.staked;
    const std::string staked = std::to_string(tally.staked);
    const std::string won = std::to_string(tally.won);
    std::string netText = std::to_string(net);
    // to_string already writes the minus, and a net of zero stays unsigned.
    if (net > 0) {
        netText.insert(0, 1, '+'); // inserted: GCC 12 warns falsely (-Wrestrict) on "+" + string
    }
    const std::string expected = chipsText(tally.bestExpected, 1);
    if (isCompact(layout)) {
        return coachFill(coachForm::session, layout,
                         {std::to_string(tally.advised), handsText(tally.hands),
                          givenAwayText(tally.givenAway), staked, won, netText, expected});
    }
    return coachFill(coachForm::session, layout, {staked, won, netText, expected});
}

std::string coachNextDealText(screenLayout layout) {
    return std::string(coachFormText(coachForm::nextDealExplained, layout));
}

holdValues sessionValuesOf(const coachStudy &study) {
    holdValues values{};
    for (std::size_t h = 0; h < values.size(); ++h) {
        // Both terms are per chip, so they add directly; callers multiply by the wager afterwards.
        values[h] = study.pay[h] + study.next[h];
    }
    return values;
}

namespace {

// A start's worth for the wager, in chips, signed: "+0.52", "-0.03".
std::string worthText(double perChip, int wager) {
    const double chips = perChip * wager;
    // The sign comes from the rounded hundredths, so -0.004 chips does not become "-0.00".
    std::string text = std::llround(chips * 100) < 0 ? "-" : "+";
    text += chipsText(std::fabs(chips));
    return text;
}

// ", next deal +0.36": what the start a hold leaves is worth, for the wager; nothing when it
// rounds to nothing.
std::string nextDealText(double perChip, int wager, screenLayout layout) {
    // Rounds to hundredths as worthText does, so a worth that would print as zero is left out:
    // 0.0008 per chip at a wager of 5 is 0.4 hundredths, which rounds to 0.
    if (std::llround(perChip * wager * 100) == 0) {
        return coachFill(coachForm::noNextDeal, layout, {});
    }
    return coachFill(coachForm::nextDeal, layout, {worthText(perChip, wager)});
}

// The chart's line named by its pattern, or not.
std::string chartNameText(const chartPick &pick, bool named, screenLayout layout) {
    return named ? coachFill(coachForm::chartNamed, layout, {patternName(pick.pattern)})
                 : coachFill(coachForm::chartUnnamed, layout, {});
}

// The line with the chart's pattern named where it fits the board, else without the name.
template <class Line> std::string fitted(screenLayout layout, const Line &line) {
    // Builds the whole line before measuring, since the width depends on all its values. `line`
    // may run twice, so it must have no side effects; the unnamed line is returned without a width
    // check.
    std::string named = line(true);
    if (coachLineColumns(named) <= coachBoardColumns(layout)) {
        return named;
    }
    return line(false);
}

} // namespace

std::size_t coachLineColumns(std::string_view text) {
    std::size_t widest = 0;
    std::size_t columns = 0;
    for (const char c : text) {
        if (c == '\n') {
            columns = 0;
        } else if (c == '\t') {
            // From column 3 a tab goes to 8, and from column 8 on to 16, never staying in place.
            columns = (columns / 8 + 1) * 8;
        } else {
            ++columns;
        }
        widest = std::max(widest, columns);
    }
    return widest;
}

std::size_t coachBoardColumns(screenLayout layout) { return layoutOf(layout).boardColumns; }

std::string coachAdviceText(const coachStudy &study, int wager, screenLayout layout) {
    const holdValues session = sessionValuesOf(study);
    const int best = bestHold(session);
    const int hold = study.chart.hold;
    const auto h = static_cast<std::size_t>(hold);
    const std::string line = std::to_string(study.chart.line);
    // A chart hold that ties counts as best too, so the advice never names a rival worth no more.
    if (tiesWithBest(session, hold)) {
        const payout pays = payoutOf(study.pay, study.certain, hold, wager);
        const std::string paid =
            pays.certain ? coachFill(coachForm::chartAlways, layout, {figureText(pays)})
                         : coachFill(coachForm::chartAverage, layout, {figureText(pays)});
        const std::string next = nextDealText(study.next[h], wager, layout);
        return fitted(layout, [&](bool named) {
            return coachFill(coachForm::adviceBest, layout,
                             {line, chartNameText(study.chart, named, layout),
                              coachHoldName(hold, layout), paid, next});
        });
    }
    // The gap is in session value, so it can be positive even where the chart's hold pays more on
    // this hand alone.
    const std::string more =
        givenAwayText((session[static_cast<std::size_t>(best)] - session[h]) * wager);
    return fitted(layout, [&](bool named) {
        return coachFill(coachForm::adviceOther, layout,
                         {line, chartNameText(study.chart, named, layout),
                          coachHoldName(hold, layout), coachHoldName(best, layout), more});
    });
}

std::string coachVerdictText(const coachStudy &study, int held, int wager, screenLayout layout) {
    const holdValues session = sessionValuesOf(study);
    const int best = bestHold(session);
    const auto h = static_cast<std::size_t>(held);
    const auto b = static_cast<std::size_t>(best);
    // The order of the cases matters: past this branch the held hold is the best or ties with it,
    // which the tests below rely on.
    if (!tiesWithBest(session, held)) {
        // One sentence: what the hold gave away, and the chart's line for the hand.
        const std::string away = givenAwayText((session[b] - session[h]) * wager);
        const std::string line = std::to_string(study.chart.line);
        return fitted(layout, [&](bool named) {
            return coachFill(coachForm::verdictChart, layout,
                             {typedHold(held), away, typedHold(best), line,
                              chartNameText(study.chart, named, layout)});
        });
    }
    const payout pays = payoutOf(study.pay, study.certain, held, wager);
    // The hold's name in the form for its payout's kind.
    const std::string name =
        coachFill(pays.certain ? coachForm::heldCertain : coachForm::heldAverage, layout,
                  {coachHoldName(held, layout)});
    const std::string paid = paysText(pays, wager, layout);
    // Tied but not the one bestHold picked, so both are named.
    if (held != best) {
        return coachFill(coachForm::verdictTie, layout, {name, paid, coachHoldName(best, layout)});
    }
    // Here the held hold is the session's best. If payout alone would pick another, the next
    // deal's worth is what decided it, so the line shows that worth.
    if (best != bestHold(study.pay)) {
        // The session's best where the hand's own best is another: its payout and what its
        // draw is worth to the next deal.
        const std::string next = nextDealText(study.next[h], wager, layout);
        // The compact wording takes the bare figure here, the full one the whole payout phrase
        // with the wager.
        return coachFill(coachForm::verdictSessionBest, layout,
                         {name, isCompact(layout) ? figureText(pays) : paid, next});
    }
    return coachFill(coachForm::verdictBest, layout, {name, paid});
}

// Uses the same session-value gap as the verdict, so the warning and a later verdict on the same
// hold quote the same amount.
std::string coachWarningText(const coachStudy &study, int held, int wager, screenLayout layout) {
    const holdValues session = sessionValuesOf(study);
    const int best = bestHold(session);
    const double less =
        (session[static_cast<std::size_t>(best)] - session[static_cast<std::size_t>(held)]) * wager;
    return coachFill(coachForm::warning, layout,
                     {typedHold(held), givenAwayText(less), typedHold(best)});
}
