/*
 * Keeps the payout and message of each hand category in one constant table and answers a lookup by
 * using the category's numeric value as the row index, with the row order checked at compile time.
 */
#include "core/outcomes.h"

#include <cstddef>

namespace {

// In the order of handCategory, best first.
constexpr outcome outcomes[outcomeCount] = {
    {handCategory::royalFlush, 250, "\n\tYou got ROYAL STRAIGHT FLUSH"},
    {handCategory::straightFlush, 125, "\n\tYou got STRAIGHT FLUSH"},
    {handCategory::fourOfAKind, 25, "\n\tYou got 4 OF A KIND"},
    {handCategory::fullHouse, 9, "\n\tYou got FULL HOUSE"},
    {handCategory::flush, 6, "\n\tits a flush"},
    {handCategory::straight, 9, "\n\tYou got STRAIGHT"},
    {handCategory::threeOfAKind, 3, "\n\tYou got 3 OF A KIND"},
    {handCategory::twoPairs, 2, "\n\tYou got 2 PAIRS"},
    {handCategory::onePair, 0, "\n\tYou got A PAIR"},
    {handCategory::nothing, 0, "\n\tYou got lower than JACKS, better try again"},
};

// Row 3, for example, must carry handCategory::fullHouse; swapping two rows makes this false and
// stops the build.
constexpr bool inCategoryOrder() {
    for (int c = 0; c < outcomeCount; ++c) {
        if (outcomes[c].category != static_cast<handCategory>(c)) {
            return false;
        }
    }
    return true;
}
static_assert(inCategoryOrder(), "outcomeOf looks an outcome up by its category");

} // namespace

// The table has static storage, so the reference stays valid for the whole run.
const outcome &outcomeOf(handCategory category) {
    return outcomes[static_cast<std::size_t>(category)];
}
