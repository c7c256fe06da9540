#include "coach_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include <initializer_list>
#include <string_view>

#include "game/coach_forms.h"
#include "hand_model.h"
#include "screen_texts.h"

namespace {

namespace text = screenText;

// The game's template of a form, in the full board's wording, each {slot} replaced by the next
// of values: the wording is the game's, what fills it the model's.
std::string filled(coachForm form, std::initializer_list<std::string> values) {
    const std::string_view format = coachFormText(form, screenLayout::full);
    std::string out;
    const std::string *next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            i = format.find('}', i);
            if (next != values.end()) {
                out += *next++;
            }
        } else {
            out += format[i];
        }
    }
    return out;
}

constexpr int keepAll = holdCount - 1;

// The number of sets of five distinct cards of each category, in the order of the outcome
// lines: when all five are drawn, every set is as likely.
constexpr std::int64_t handsOf[] = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540};
constexpr double allHands = 2598960;
static_assert(std::size(handsOf) == std::size(screenText::outcomes));

double drawAllValue() {
    std::int64_t paid = 0;
    for (std::size_t c = 0; c < std::size(handsOf); ++c) {
        paid += handsOf[c] * text::outcomes[c].multiplier;
    }
    return static_cast<double>(paid) / allHands;
}

bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

double valueOf(const coachFigures &f, int hold) { return f.values[static_cast<std::size_t>(hold)]; }

double nextOf(const coachFigures &f, int hold) { return f.next[static_cast<std::size_t>(hold)]; }

// The figures for the session: every hold's payout plus the next start's worth, the certain
// holds as they are.
coachFigures sessionOf(const coachFigures &f) {
    coachFigures s = f;
    for (std::size_t h = 0; h < s.values.size(); ++h) {
        s.values[h] = f.values[h] + f.next[h];
    }
    return s;
}

// Worth as much as `top`: within a billionth of it (relative above one chip).
bool asGoodAs(double value, double top) { return value >= top - 1e-9 * std::max(1.0, top); }

// Of holds worth the same, the one that keeps fewer cards comes first, then the one whose
// kept positions, read in order, come first ("1 4" before "2 3").
bool comesFirst(int a, int b) {
    const int keptA = std::popcount(static_cast<unsigned>(a));
    const int keptB = std::popcount(static_cast<unsigned>(b));
    if (keptA != keptB) {
        return keptA < keptB;
    }
    for (int p = 0; p < handSize; ++p) {
        const bool inA = ((a >> p) & 1) != 0;
        const bool inB = ((b >> p) & 1) != 0;
        if (inA != inB) {
            return inA;
        }
    }
    return false;
}

// A hold by its kept positions ("134"), "0" for none: as it is typed.
std::string digitsOf(int hold) {
    std::string out;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            out += static_cast<char>('1' + p);
        }
    }
    return out.empty() ? "0" : out;
}

// The best hold: of those worth as much as the highest, the one that comes first.
int bestOf(const coachFigures &f) {
    double highest = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        highest = std::max(highest, valueOf(f, hold));
    }
    int found = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (asGoodAs(valueOf(f, hold), highest) && (found < 0 || comesFirst(hold, found))) {
            found = hold;
        }
    }
    return found;
}

// A hold as the lines name it after "hold ": the kept positions ("134"), or in words.
std::string nameOf(int hold) {
    if (hold == 0) {
        return filled(coachForm::drawAllName, {});
    }
    if (hold == keepAll) {
        return filled(coachForm::standPatName, {});
    }
    return digitsOf(hold);
}

// A hold's payout at the wager, in chips, and whether every draw pays it.
struct payout {
    double chips;
    bool certain;
};

payout payoutOf(const coachFigures &f, int hold, int wager) {
    return {valueOf(f, hold) * wager, ((f.certain >> hold) & 1U) != 0};
}

// Chips to the given decimals, halves away from zero: (2.4092, 2) is "2.41".
std::string chipsText(double chips, int decimals) {
    long long unit = 1;
    for (int d = 0; d < decimals; ++d) {
        unit *= 10;
    }
    const long long units = std::llround(chips * static_cast<double>(unit));
    std::string fraction = std::to_string(units % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return std::to_string(units / unit) + "." + fraction;
}

// A certain payout is a whole number of chips, an average has two decimals.
std::string figureOf(payout p) {
    return p.certain ? std::to_string(std::llround(p.chips)) : chipsText(p.chips, 2);
}

// A payout in full, with the stake.
std::string paysText(payout p, int wager) {
    const std::string stake = std::to_string(wager);
    return filled(p.certain ? coachForm::paysAlways : coachForm::paysAverage, {figureOf(p), stake});
}

// Chips given away: two decimals, more (up to nine) while a positive amount would show as none.
std::string givenAwayText(double chips) {
    int decimals = 2;
    while (decimals < 9 && chips > 0 && chipsText(chips, decimals) == chipsText(0, decimals)) {
        ++decimals;
    }
    return chipsText(chips, decimals);
}

// What the start a hold leaves is worth to the next deal at the wager: ", next deal +0.36",
// signed, two decimals; nothing when it rounds to no chips.
std::string nextDealOf(const coachFigures &f, int hold, int wager) {
    const double chips = nextOf(f, hold) * wager;
    const long long cents = std::llround(chips * 100);
    if (cents == 0) {
        return "";
    }
    return filled(coachForm::nextDeal, {(cents < 0 ? "-" : "+") + chipsText(std::fabs(chips), 2)});
}

// The columns a line takes on the terminal: a tab to the next multiple of 8, the line end none.
std::size_t columnsOf(const std::string &line) {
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

// The full board's width: a chart line wider than it leaves out the pattern's name.
constexpr std::size_t boardColumns = 113;

// The chart line's pattern after its number: ", four to a flush", or nothing.
std::string chartNameOf(const coachFigures &f, bool named) {
    return named ? filled(coachForm::chartNamed, {f.patternName})
                 : filled(coachForm::chartUnnamed, {});
}

// A line naming the chart's line, with its pattern where that fits the board, else without.
template <class Line> std::string fittedChartLine(const coachFigures &f, const Line &line) {
    std::string named = line(chartNameOf(f, true));
    if (columnsOf(named) <= boardColumns) {
        return named;
    }
    return line(chartNameOf(f, false));
}

} // namespace

const char *knownFigureFault(const coachFigures &f, const playerCards (&hand)[handSize]) {
    if (!near(valueOf(f, 0), drawAllValue())) {
        return "the coach's value of drawing all five is not that of a random hand";
    }
    if (((f.certain >> 0) & 1U) != 0) {
        return "the coach calls drawing all five certain";
    }
    if (!near(valueOf(f, keepAll), outcomeOf(hand).multiplier)) {
        return "the coach's value of keeping all five is not what the hand pays";
    }
    if (((f.certain >> keepAll) & 1U) == 0) {
        return "the coach does not call keeping all five certain";
    }
    return nullptr;
}

namespace {

// The cards each pattern of the chart keeps, in the order of chartPattern: made hands all five,
// three of a kind three, two pairs four, a pair two, "four to ..." four and so on, the single
// cards one, drawing all five none.
constexpr int keptBy[] = {5, 5, 5, 5, 5, 5, 3, 4, 2, 4, 3, 2, 4, 4, 3, 3, 3, 2, 2,
                          2, 2, 4, 4, 3, 3, 3, 2, 2, 2, 2, 4, 3, 2, 1, 1, 1, 0};
static_assert(std::size(keptBy) == patternCount);

} // namespace

const char *knownChartFault(const coachFigures &f, std::size_t chartSize) {
    if (f.chartLine < 1 || static_cast<std::size_t>(f.chartLine) > chartSize) {
        return "the chart's line for the hand is not one of the chart's";
    }
    if (f.chartHold < 0 || f.chartHold >= holdCount) {
        return "the chart's hold is not one of the 32";
    }
    const int pattern = static_cast<int>(f.pattern);
    if (pattern < 0 || pattern >= patternCount ||
        std::popcount(static_cast<unsigned>(f.chartHold)) != keptBy[pattern]) {
        return "the chart's hold keeps other than the cards its pattern names";
    }
    if (f.pattern == chartPattern::fifthCard && f.chartHold != 1 << (handSize - 1)) {
        return "the chart's line for the card at position 5 holds another card";
    }
    if (f.patternName.empty()) {
        return "the chart's pattern has no name";
    }
    return nullptr;
}

std::string expectedAdvice(const coachFigures &f, int wager) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session);
    const int hold = f.chartHold;
    const std::string line = std::to_string(f.chartLine);
    if (asGoodAs(valueOf(session, hold), valueOf(session, best))) {
        // The stake stands on the board beside the line.
        const payout pays = payoutOf(f, hold, wager);
        const std::string figure = filled(
            pays.certain ? coachForm::chartAlways : coachForm::chartAverage, {figureOf(pays)});
        const std::string next = nextDealOf(f, hold, wager);
        return fittedChartLine(f, [&](const std::string &name) {
            return filled(coachForm::adviceBest, {line, name, nameOf(hold), figure, next});
        });
    }
    // The difference first, then the wager, as the game works it out.
    const std::string more =
        givenAwayText((valueOf(session, best) - valueOf(session, hold)) * wager);
    return fittedChartLine(f, [&](const std::string &name) {
        return filled(coachForm::adviceOther, {line, name, nameOf(hold), nameOf(best), more});
    });
}

std::string expectedVerdict(const coachFigures &f, int held, int wager) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session);
    const int alone = bestOf(f);
    const payout heldPays = payoutOf(f, held, wager);
    if (!asGoodAs(valueOf(session, held), valueOf(session, best))) {
        const std::string away =
            givenAwayText((valueOf(session, best) - valueOf(session, held)) * wager);
        const std::string line = std::to_string(f.chartLine);
        return fittedChartLine(f, [&](const std::string &name) {
            return filled(coachForm::verdictChart,
                          {digitsOf(held), away, digitsOf(best), line, name});
        });
    }
    // The hold's name in the form of its payout's kind, certain or an average.
    const std::string heldName =
        filled(heldPays.certain ? coachForm::heldCertain : coachForm::heldAverage, {nameOf(held)});
    if (held != best) {
        return filled(coachForm::verdictTie, {heldName, paysText(heldPays, wager), nameOf(best)});
    }
    if (best != alone) {
        return filled(coachForm::verdictSessionBest,
                      {heldName, paysText(heldPays, wager), nextDealOf(f, held, wager)});
    }
    return filled(coachForm::verdictBest, {heldName, paysText(heldPays, wager)});
}

void countHand(tallyModel &t, const coachFigures &f, int held, int wager, long long paid) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session);
    ++t.hands;
    // The same sums, in the same order, as the game's: the figures then round alike.
    const double bestChips = valueOf(session, best) * wager;
    if (asGoodAs(valueOf(session, held), valueOf(session, best))) {
        ++t.advised;
    } else {
        t.givenAway += bestChips - valueOf(session, held) * wager;
    }
    t.won += paid;
    t.staked += wager;
    t.bestExpected += f.gain * wager;
}

namespace {

std::string handsText(int hands) {
    return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

} // namespace

std::string expectedTally(const tallyModel &t) {
    if (t.hands == 1) {
        return filled(coachForm::nextDealExplained, {});
    }
    const int others = t.hands - t.advised;
    std::string tail;
    if (others == 1) {
        tail = filled(coachForm::tallyOther, {givenAwayText(t.givenAway)});
    } else if (others > 1) {
        tail = filled(coachForm::tallyOthers,
                      {std::to_string(others), givenAwayText(t.givenAway / others)});
    }
    return filled(coachForm::tally, {std::to_string(t.advised), handsText(t.hands), tail});
}

std::string expectedSession(const tallyModel &t) {
    const long long net = t.won - t.staked;
    return filled(coachForm::session,
                  {std::to_string(t.staked), std::to_string(t.won),
                   (net > 0 ? "+" : "") + std::to_string(net), chipsText(t.bestExpected, 1)});
}

bool warnsAbout(const coachFigures &f, int held) {
    const coachFigures session = sessionOf(f);
    return !asGoodAs(valueOf(session, held), valueOf(session, bestOf(session)));
}

std::string expectedWarning(const coachFigures &f, int held, int wager) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session);
    // The difference first, then the wager, as the game works it out.
    const double less = (valueOf(session, best) - valueOf(session, held)) * wager;
    return filled(coachForm::warning, {digitsOf(held), givenAwayText(less), digitsOf(best)});
}
