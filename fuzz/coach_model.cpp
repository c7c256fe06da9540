#include "coach_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "hand_model.h"
#include "screen_texts.h"

namespace {

namespace text = screenText;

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

// The best hold other than `leaveOut` (-1: of all): of those worth as much as the highest of
// them, the one that comes first.
int bestOf(const coachFigures &f, int leaveOut) {
    double highest = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (hold != leaveOut) {
            highest = std::max(highest, valueOf(f, hold));
        }
    }
    int found = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (hold != leaveOut && asGoodAs(valueOf(f, hold), highest) &&
            (found < 0 || comesFirst(hold, found))) {
            found = hold;
        }
    }
    return found;
}

// A hold as the lines name it after "hold ": the kept positions ("134"), or in words.
std::string nameOf(int hold) {
    if (hold == 0) {
        return std::string(text::coachDrawAll);
    }
    if (hold == keepAll) {
        return std::string(text::coachStandPat);
    }
    std::string out;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            out += static_cast<char>('1' + p);
        }
    }
    return out;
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

// Two figures side by side: two decimals, or as many more as it takes to tell them apart.
int decimalsApart(payout a, payout b) {
    int decimals = 2;
    while (decimals < 12 && chipsText(a.chips, decimals) == chipsText(b.chips, decimals)) {
        ++decimals;
    }
    return decimals;
}

// A certain payout is a whole number of chips.
std::string figureOf(payout p, int decimals) {
    return p.certain ? std::to_string(std::llround(p.chips)) : chipsText(p.chips, decimals);
}

// The first payout of a line, in full.
std::string paysText(payout p, int decimals, int wager) {
    const std::string stake = std::to_string(wager);
    return text::fill(p.certain ? text::coachAlwaysPays : text::coachPaysOnAverage,
                      {figureOf(p, decimals), stake});
}

// A later payout in the line: only its figure when it is an average after an average.
std::string secondPaysText(payout p, payout first, int decimals) {
    if (p.certain) {
        return text::fill(text::coachAlways, {figureOf(p, decimals)});
    }
    return first.certain ? text::fill(text::coachOnAverage, {figureOf(p, decimals)})
                         : figureOf(p, decimals);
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

std::string handAdvice(const coachFigures &f, int wager) {
    const int best = bestOf(f, -1);
    const int next = bestOf(f, best);
    const payout bestPays = payoutOf(f, best, wager);
    if (asGoodAs(valueOf(f, next), valueOf(f, best))) {
        return text::fill(text::coachAdviceTie,
                          {nameOf(best), paysText(bestPays, 2, wager), nameOf(next)});
    }
    const payout nextPays = payoutOf(f, next, wager);
    const int decimals = decimalsApart(bestPays, nextPays);
    return text::fill(text::coachAdvice,
                      {nameOf(best), paysText(bestPays, decimals, wager), nameOf(next),
                       secondPaysText(nextPays, bestPays, decimals)});
}

// A start's worth at the wager, in chips: two decimals, a sign when it is below nothing.
std::string worthOf(const coachFigures &f, int hold, int wager) {
    const double chips = nextOf(f, hold) * wager;
    return (std::llround(chips * 100) < 0 ? "-" : "") + chipsText(std::fabs(chips), 2);
}

} // namespace

std::string expectedAdvice(const coachFigures &f, int wager) {
    const int best = bestOf(sessionOf(f), -1);
    const int alone = bestOf(f, -1);
    if (best == alone) {
        return handAdvice(f, wager);
    }
    const payout bestPays = payoutOf(f, best, wager);
    return text::fill(text::coachAdviceSession,
                      {nameOf(best), paysText(bestPays, 2, wager), worthOf(f, best, wager),
                       nameOf(alone), secondPaysText(payoutOf(f, alone, wager), bestPays, 2)});
}

namespace {

std::string handVerdict(const coachFigures &f, int held, int wager) {
    const int best = bestOf(f, -1);
    const payout heldPays = payoutOf(f, held, wager);
    if (held == best) {
        return text::fill(text::coachVerdictBest, {nameOf(held), paysText(heldPays, 2, wager)});
    }
    if (asGoodAs(valueOf(f, held), valueOf(f, best))) {
        return text::fill(text::coachVerdictTie,
                          {nameOf(held), paysText(heldPays, 2, wager), nameOf(best)});
    }
    const payout bestPays = payoutOf(f, best, wager);
    const int decimals = decimalsApart(heldPays, bestPays);
    return text::fill(text::coachVerdict,
                      {nameOf(held), paysText(heldPays, decimals, wager), nameOf(best),
                       secondPaysText(bestPays, heldPays, decimals)});
}

} // namespace

std::string expectedVerdict(const coachFigures &f, int held, int wager) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session, -1);
    const int alone = bestOf(f, -1);
    const payout heldPays = payoutOf(f, held, wager);
    if (held == best && best != alone) {
        return text::fill(text::coachVerdictSessionBest,
                          {nameOf(held), paysText(heldPays, 2, wager), worthOf(f, held, wager)});
    }
    if (held != best && asGoodAs(valueOf(session, held), valueOf(session, best))) {
        return text::fill(text::coachVerdictTie,
                          {nameOf(held), paysText(heldPays, 2, wager), nameOf(best)});
    }
    const bool sameStart =
        asGoodAs(nextOf(f, held), nextOf(f, best)) && asGoodAs(nextOf(f, best), nextOf(f, held));
    if (held == best || (best == alone && sameStart)) {
        return handVerdict(f, held, wager);
    }
    // Each figure alone: "always 9", or an average with two decimals.
    const payout bestPays = payoutOf(f, best, wager);
    const payout average{0, false};
    return text::fill(text::coachVerdictSession,
                      {nameOf(held), secondPaysText(heldPays, average, 2), worthOf(f, held, wager),
                       nameOf(best), secondPaysText(bestPays, average, 2),
                       worthOf(f, best, wager)});
}

void countHand(tallyModel &t, const coachFigures &f, int held, int wager, long long paid) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session, -1);
    ++t.hands;
    // The same sums, in the same order, as the game's: the figures then round alike.
    const double bestChips = valueOf(session, best) * wager;
    if (asGoodAs(valueOf(session, held), valueOf(session, best))) {
        ++t.advised;
    } else {
        t.givenAway += bestChips - valueOf(session, held) * wager;
    }
    t.won += paid;
    t.bestExpected += f.gain * wager;
}

namespace {

// Chips given away: two decimals, more (up to nine) while a positive amount would show as none.
std::string givenAwayText(double chips) {
    int decimals = 2;
    while (decimals < 9 && chips > 0 && chipsText(chips, decimals) == chipsText(0, decimals)) {
        ++decimals;
    }
    return chipsText(chips, decimals);
}

std::string handsText(int hands) {
    return std::to_string(hands) + (hands == 1 ? " hand" : " hands");
}

} // namespace

std::string expectedTally(const tallyModel &t) {
    std::string line =
        text::fill(text::coachTally, {std::to_string(t.advised), handsText(t.hands)});
    const int others = t.hands - t.advised;
    if (others == 1 && t.hands == 1) {
        line += text::fill(text::coachTallyOnly, {givenAwayText(t.givenAway)});
    } else if (others == 1) {
        line += text::fill(text::coachTallyOther, {givenAwayText(t.givenAway)});
    } else if (others > 1) {
        line += text::fill(text::coachTallyOthers,
                           {std::to_string(others), givenAwayText(t.givenAway / others)});
    }
    return line;
}

std::string expectedSession(const tallyModel &t) {
    return text::fill(text::coachSession,
                      {std::to_string(t.advised), handsText(t.hands), givenAwayText(t.givenAway),
                       std::to_string(t.won), chipsText(t.bestExpected, 2)});
}

bool warnsAbout(const coachFigures &f, int held) {
    const coachFigures session = sessionOf(f);
    return !asGoodAs(valueOf(session, held), valueOf(session, bestOf(session, -1)));
}

std::string expectedWarning(const coachFigures &f, int held, int wager) {
    const coachFigures session = sessionOf(f);
    const int best = bestOf(session, -1);
    // The difference first, then the wager, as the game works it out.
    const double less = (valueOf(session, best) - valueOf(session, held)) * wager;
    return text::fill(text::coachWarning, {nameOf(held), givenAwayText(less), nameOf(best)});
}
