#include "game/coach_lines.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr int keepAll = holdCount - 1;

double valueOf(const holdValues &values, int hold, int wager) {
    return values[static_cast<std::size_t>(hold)] * wager;
}

// The kept positions as the player types them, with a space between: "1 3 4".
std::string spacedDigits(int hold) {
    std::string spaced;
    for (const char digit : holdDigits(hold)) {
        if (!spaced.empty()) {
            spaced += ' ';
        }
        spaced += digit;
    }
    return spaced;
}

} // namespace

std::string chipsText(double chips) {
    const long long hundredths = std::llround(chips * 100);
    const std::string cents = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + (cents.size() < 2 ? ".0" : ".") + cents;
}

std::string coachAdviceText(const holdValues &values, int wager) {
    const int best = bestHold(values);
    const std::string drawAll = chipsText(valueOf(values, 0, wager));
    const std::string bestChips = chipsText(valueOf(values, best, wager));
    if (best == 0) {
        return "\t\tcoach: draw all five for " + drawAll + " chips on average\n";
    }
    if (best == keepAll) {
        return "\t\tcoach: keep all five for " + bestChips + " chips (draw all five: " + drawAll +
               ")\n";
    }
    return "\t\tcoach: hold " + spacedDigits(best) + " for " + bestChips +
           " chips on average (draw all five: " + drawAll + ")\n";
}

std::string coachVerdictText(const holdValues &values, int held, int wager) {
    const int best = bestHold(values);
    const std::string yours = held == 0 ? "drawing all five" : "your hold " + holdDigits(held);
    const std::string worth = chipsText(valueOf(values, held, wager));
    if (tiesWithBest(values, held)) {
        return "\n\tcoach: " + yours + " was the best, worth " + worth;
    }
    const std::string bestName = best == 0 ? "draw all five" : holdDigits(best);
    return "\n\tcoach: " + yours + " was worth " + worth + ", the best (" + bestName + ") " +
           chipsText(valueOf(values, best, wager));
}
