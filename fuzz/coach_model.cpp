#include "coach_model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// A hold is as good as the best when within a billionth of the highest value (relative above
// one chip).
bool asGoodAsBest(const holdValues &values, int hold) {
    const double highest = *std::max_element(values.begin(), values.end());
    return values[static_cast<std::size_t>(hold)] >= highest - 1e-9 * std::max(1.0, highest);
}

// Of holds worth the same, the one that keeps fewer cards comes first, then the one whose
// kept positions, read in order, come first ("1 4" before "2 3").
bool comesFirst(int a, int b) {
    if (std::popcount(static_cast<unsigned>(a)) != std::popcount(static_cast<unsigned>(b))) {
        return std::popcount(static_cast<unsigned>(a)) < std::popcount(static_cast<unsigned>(b));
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

int best(const holdValues &values) {
    int found = -1;
    for (int hold = 0; hold < holdCount; ++hold) {
        if (asGoodAsBest(values, hold) && (found < 0 || comesFirst(hold, found))) {
            found = hold;
        }
    }
    return found;
}

// The positions kept as typed, "134", or with spaces, "1 3 4".
std::string digitsOf(int hold, bool spaced) {
    std::string out;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            if (spaced && !out.empty()) {
                out += ' ';
            }
            out += static_cast<char>('1' + p);
        }
    }
    return out;
}

// The chips a hold is worth at the wager, to the nearest hundredth, two decimals.
std::string chipsWorth(const holdValues &values, int hold, int wager) {
    const long long hundredths = std::llround(values[static_cast<std::size_t>(hold)] * wager * 100);
    char out[32];
    (void)std::snprintf(out, sizeof out, "%lld.%02lld", hundredths / 100, hundredths % 100);
    return out;
}

} // namespace

const char *knownValueFault(const holdValues &values, const playerCards (&hand)[handSize]) {
    if (!near(values[0], drawAllValue())) {
        return "the coach's value of drawing all five is not that of a random hand";
    }
    if (!near(values[keepAll], outcomeOf(hand).multiplier)) {
        return "the coach's value of keeping all five is not what the hand pays";
    }
    return nullptr;
}

std::string expectedAdvice(const holdValues &values, int wager) {
    const int hold = best(values);
    const std::string drawAll = chipsWorth(values, 0, wager);
    if (hold == 0) {
        return text::fill(text::coachAdviceDrawAll, {drawAll});
    }
    const std::string worth = chipsWorth(values, hold, wager);
    if (hold == keepAll) {
        return text::fill(text::coachAdviceKeepAll, {worth, drawAll});
    }
    return text::fill(text::coachAdvice, {digitsOf(hold, true), worth, drawAll});
}

std::string expectedVerdict(const holdValues &values, int held, int wager) {
    const std::string worth = chipsWorth(values, held, wager);
    const std::string kept = digitsOf(held, false);
    if (asGoodAsBest(values, held)) {
        return held == 0 ? text::fill(text::coachVerdictDrawAllBest, {worth})
                         : text::fill(text::coachVerdictBest, {kept, worth});
    }
    const int hold = best(values);
    const std::string bestName =
        hold == 0 ? std::string(text::coachBestDrawAll) : digitsOf(hold, false);
    const std::string bestWorth = chipsWorth(values, hold, wager);
    return held == 0 ? text::fill(text::coachVerdictDrawAll, {worth, bestName, bestWorth})
                     : text::fill(text::coachVerdict, {kept, worth, bestName, bestWorth});
}
