// The chart's patterns and the shipped chart.
#include "coach/chart.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "coach/hold_outcomes.h"
#include "coach/pay_table.h"

namespace {

// Turns a five-card hand into the chart patterns it matches and picks the hold of the first
// matching line. holdPatterns does the matching and gives every hold a set of pattern bits;
// patternHolds reduces that to one hold per pattern, and chartPickOf walks a chart over the
// result. The shipped lines and their worths are built once, on first use, and feed both the chart
// and the session rules. Patterns serve as bit numbers and array indexes, so the order of
// chartPattern, the two text tables and the arithmetic on patterns must stay in step.
struct patternText {
    std::string_view name;
    std::string_view hold;
};

// In chartPattern order.
constexpr patternText patternTexts[patternCount] = {
    {"royal flush", "hold all five"},
    {"straight flush", "hold all five"},
    {"four of a kind", "hold all five"},
    {"full house", "hold all five"},
    {"flush", "hold all five"},
    {"straight", "hold all five"},
    {"three of a kind", "hold the three"},
    {"two pairs", "hold the two pairs"},
    {"one pair", "hold the pair"},
    {"four to a royal flush", "hold the four"},
    {"three to a royal flush", "hold the three"},
    {"two to a royal flush", "hold the two"},
    {"four to a straight flush, no gap", "hold the four"},
    {"four to a straight flush, one gap", "hold the four"},
    {"three to a straight flush, no gaps", "hold the three"},
    {"three to a straight flush, one gap", "hold the three"},
    {"three to a straight flush, two gaps", "hold the three"},
    {"two to a straight flush, no gaps", "hold the two"},
    {"two to a straight flush, one gap", "hold the two"},
    {"two to a straight flush, two gaps", "hold the two"},
    {"two to a straight flush, three gaps", "hold the two"},
    {"four to a straight, no gap", "hold the four"},
    {"four to a straight, one gap", "hold the four"},
    {"three to a straight, no gaps", "hold the three"},
    {"three to a straight, one gap", "hold the three"},
    {"three to a straight, two gaps", "hold the three"},
    {"two to a straight, no gaps", "hold the two"},
    {"two to a straight, one gap", "hold the two"},
    {"two to a straight, two gaps", "hold the two"},
    {"two to a straight, three gaps", "hold the two"},
    {"four to a flush", "hold the four of one suit"},
    {"three to a flush", "hold the three of one suit"},
    {"two to a flush", "hold the two of one suit"},
    {"a card from 5 to 10", "hold that card"},
    {"a 4 or a jack", "hold that card"},
    {"anything else", "hold the card at position 5"},
    {"nothing at all", "draw all five"},
};

// Also in chartPattern order. A missing entry would still compile: it leaves an empty name at the
// end and shifts the names after the gap.
constexpr std::string_view enumNames[patternCount] = {
    "royalFlush",
    "straightFlush",
    "fourOfAKind",
    "fullHouse",
    "flush",
    "straight",
    "threeOfAKind",
    "twoPairs",
    "onePair",
    "royal4",
    "royal3",
    "royal2",
    "straightFlush4Open",
    "straightFlush4Inside",
    "straightFlush3Gap0",
    "straightFlush3Gap1",
    "straightFlush3Gap2",
    "straightFlush2Gap0",
    "straightFlush2Gap1",
    "straightFlush2Gap2",
    "straightFlush2Gap3",
    "straight4Open",
    "straight4Inside",
    "straight3Gap0",
    "straight3Gap1",
    "straight3Gap2",
    "straight2Gap0",
    "straight2Gap1",
    "straight2Gap2",
    "straight2Gap3",
    "flush4",
    "flush3",
    "flush2",
    "oneMiddleCard",
    "oneCardNearMiddle",
    "fifthCard",
    "drawFive",
};

constexpr int at(chartPattern p) { return static_cast<int>(p); }

// The ten straights by their ranks (bit r for rank r, the ace 0): ace to five up to nine to
// king, then ten to ace.
constexpr std::array<unsigned, 10> straightRanks = [] {
    std::array<unsigned, 10> s{};
    for (int low = 0; low < 9; ++low) {
        s[static_cast<std::size_t>(low)] = 0x1FU << low;
    }
    // The ace is bit 0, so this straight is no shift of the others. drawPatternsOf relies on it
    // being entry 9 when it tests for a royal.
    s[9] = 0x1E01U; // 10 J Q K A
    return s;
}();

// The index must be built as classifyAll builds it: the share of a rank depends on its place in
// the nondecreasing order, so unsorted ranks would look up another hand.
handCategory categoryOf(const int (&cards)[handSize]) {
    int ranks[handSize];
    const bool flush = sortedRanksOf(cards, ranks);
    int index = 0;
    for (int i = 0; i < handSize; ++i) {
        index += rankShare(ranks[i], i);
    }
    return multisetCategory(index, flush);
}

// The draw patterns a set of two to four kept cards matches, as bits of chartPattern.
std::uint64_t drawPatternsOf(const int (&cards)[handSize], int hold) {
    const int kept = std::popcount(static_cast<unsigned>(hold));
    unsigned ranks = 0;
    int suit = -1;
    bool suited = true;
    for (int p = 0; p < handSize; ++p) {
        if (((hold >> p) & 1) != 0) {
            ranks |= 1U << (cards[p] % rankCount);
            const int s = cards[p] / rankCount;
            suited = suited && (suit < 0 || s == suit);
            suit = s;
        }
    }
    const auto bit = [](chartPattern p) { return std::uint64_t{1} << at(p); };
    std::uint64_t found = 0;
    if (suited) {
        // Steps through flush4, flush3, flush2 in enum order: four kept cards add 0, two add 2.
        found |= bit(static_cast<chartPattern>(at(chartPattern::flush4) + 4 - kept));
    }
    // Two kept cards of one rank share a bit, so the count falls short and no straight can hold
    // them all. The flush bit may still stand, since cards can repeat.
    if (std::popcount(ranks) != kept) {
        return found;
    }
    int fits = 0; // the straights these ranks are part of
    for (const unsigned s : straightRanks) {
        fits += (ranks & ~s) == 0 ? 1 : 0;
    }
    if (fits == 0) {
        return found;
    }
    // The ends of the rank order count as gaps too. 5 6 7 fits three straights, so 6 - 3 - 3 = 0;
    // A 2 3 fits only ace to five, so 6 - 3 - 1 = 2, though the ranks are adjacent. With at least
    // one fit, the result is at most 5 - kept, which is the last member of each family.
    const int gaps = 6 - kept - fits; // 0 when they fit as many straights as they can
    static constexpr chartPattern firstOf[3][2] = {
        {chartPattern::straightFlush2Gap0, chartPattern::straight2Gap0},
        {chartPattern::straightFlush3Gap0, chartPattern::straight3Gap0},
        {chartPattern::straightFlush4Open, chartPattern::straight4Open}};
    // A suited draw gets the plain straight bit as well, so a chart without the straight flush
    // line can still match it. Suited 10 J Q K fits two straights and ends with four bits: flush4,
    // straight4Open, straightFlush4Open and royal4.
    found |= bit(static_cast<chartPattern>(at(firstOf[kept - 2][1]) + gaps));
    if (suited) {
        found |= bit(static_cast<chartPattern>(at(firstOf[kept - 2][0]) + gaps));
        if ((ranks & ~straightRanks[9]) == 0) {
            found |= bit(static_cast<chartPattern>(at(chartPattern::royal4) + 4 - kept));
        }
    }
    return found;
}

// Positions whose rank appears `count` times in the hand.
int positionsWithCount(const int (&cards)[handSize], int count) {
    int hold = 0;
    for (int p = 0; p < handSize; ++p) {
        int same = 0;
        for (int q = 0; q < handSize; ++q) {
            same += cards[q] % rankCount == cards[p] % rankCount ? 1 : 0;
        }
        // The count includes position p itself. For two pairs, K 4 K 4 9 gives positions 0 to 3,
        // hold 15, so both pairs come back in one set.
        hold |= same == count ? 1 << p : 0;
    }
    return hold;
}

} // namespace

std::string_view patternName(chartPattern pattern) { return patternTexts[at(pattern)].name; }

std::string_view patternHoldWords(chartPattern pattern) { return patternTexts[at(pattern)].hold; }

std::string_view patternEnumName(chartPattern pattern) { return enumNames[at(pattern)]; }

// The category adds at most one made-hand bit, on the cards that make it. The draws are then
// matched whatever the category, so a dealt flush also carries flush4 on each of its five
// four-card subsets. The order of the chart decides between them.
void holdPatterns(const int (&cards)[handSize], std::uint64_t (&patternsOf)[holdCount]) {
    std::fill(std::begin(patternsOf), std::end(patternsOf), 0);
    const auto bit = [](chartPattern p) { return std::uint64_t{1} << at(p); };
    constexpr int all = holdCount - 1;
    switch (categoryOf(cards)) {
    case handCategory::royalFlush:
        patternsOf[all] |= bit(chartPattern::royalFlush);
        break;
    case handCategory::straightFlush:
        patternsOf[all] |= bit(chartPattern::straightFlush);
        break;
    case handCategory::fourOfAKind:
        patternsOf[all] |= bit(chartPattern::fourOfAKind);
        break;
    case handCategory::fullHouse:
        patternsOf[all] |= bit(chartPattern::fullHouse);
        break;
    case handCategory::flush:
        patternsOf[all] |= bit(chartPattern::flush);
        break;
    case handCategory::straight:
        patternsOf[all] |= bit(chartPattern::straight);
        break;
    case handCategory::threeOfAKind:
        patternsOf[positionsWithCount(cards, 3)] |= bit(chartPattern::threeOfAKind);
        break;
    case handCategory::twoPairs:
        patternsOf[positionsWithCount(cards, 2)] |= bit(chartPattern::twoPairs);
        break;
    case handCategory::onePair:
        patternsOf[positionsWithCount(cards, 2)] |= bit(chartPattern::onePair);
        break;
    case handCategory::nothing:
        break;
    }
    // Runs over holds 1 to 30. Keeping all five has only the made-hand bits set above, and keeping
    // none gets its pattern after the loop.
    for (int hold = 1; hold < all; ++hold) {
        const int kept = std::popcount(static_cast<unsigned>(hold));
        if (kept == 1) {
            // A single card by how many straights it is part of: 5 to 10 five, 4 and J four.
            const int rank = cards[std::countr_zero(static_cast<unsigned>(hold))] % rankCount;
            // An ace, 2, 3, queen or king is part of only two or three straights and gets no
            // pattern as a single card.
            patternsOf[hold] |= rank >= 4 && rank <= 9    ? bit(chartPattern::oneMiddleCard)
                                : rank == 3 || rank == 10 ? bit(chartPattern::oneCardNearMiddle)
                                                          : 0;
        } else if (kept <= 4) {
            patternsOf[hold] |= drawPatternsOf(cards, hold);
        }
    }
    // Set on every hand, so a chart that ends in drawFive always finds a line.
    patternsOf[0] |= bit(chartPattern::drawFive);
    // The card at position 5 alone: the four cards drawn below it may copy it.
    patternsOf[1 << (handSize - 1)] |= bit(chartPattern::fifthCard);
}

void patternHolds(const int (&cards)[handSize], int (&holdOf)[patternCount]) {
    std::fill(std::begin(holdOf), std::end(holdOf), -1);
    std::uint64_t patternsOf[holdCount];
    holdPatterns(cards, patternsOf);
    for (const int hold : holdsInOrder()) { // among the sets it matches, the one further left
        // Clearing the lowest set bit each round visits the patterns of this hold once each.
        for (std::uint64_t found = patternsOf[hold]; found != 0; found &= found - 1) {
            const int p = std::countr_zero(found);
            // The first hold met keeps the pattern, so the order of holdsInOrder settles which of
            // several matching sets is taken.
            if (holdOf[p] < 0) {
                holdOf[p] = hold;
            }
        }
    }
}

namespace {

struct shippedLine {
    chartPattern pattern;
    double worth;
};

// The included initialisers fill the members in this order: the lines first, then the worths of
// the five starts.
struct shippedData {
    std::vector<shippedLine> lines;
    std::array<double, handSize> nextStart;
};

// The enum is opened here so that the included lines can use bare pattern names, as
// patternEnumName spells them. The data is built on the first call and lives to the end of the
// process, so references to it stay valid.
const shippedData &shipped() {
    using enum chartPattern;
    static const shippedData data = {
#include "coach/chart_lines.inc"
    };
    return data;
}

} // namespace

const std::vector<chartPattern> &shippedChart() {
    static const std::vector<chartPattern> chart = [] {
        std::vector<chartPattern> lines;
        for (const shippedLine &l : shipped().lines) {
            lines.push_back(l.pattern);
        }
        return lines;
    }();
    return chart;
}

// Worths are stored by pattern, not by line number. A pattern without a shipped line keeps 0,
// which sessionChartPick does not read as long as it is given the shipped chart.
const sessionRules &shippedRules() {
    static const sessionRules rules = [] {
        sessionRules r;
        for (const shippedLine &l : shipped().lines) {
            r.lineWorth[at(l.pattern)] = l.worth;
        }
        for (int m = 0; m < handSize; ++m) {
            r.nextStart[m] = shipped().nextStart[static_cast<std::size_t>(m)];
        }
        return r;
    }();
    return rules;
}

chartPick chartPickOf(const std::vector<chartPattern> &chart, const int (&cards)[handSize]) {
    int holdOf[patternCount];
    patternHolds(cards, holdOf);
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const int hold = holdOf[at(chart[i])];
        // Hold 0 is a real match, drawing all five; only -1 means the pattern is absent.
        if (hold >= 0) {
            return chartPick{static_cast<int>(i) + 1, chart[i], hold};
        }
    }
    // Reached only when no line matches. It draws all five and reports the number of the last
    // line.
    return chartPick{static_cast<int>(chart.size()), chartPattern::drawFive, 0};
}

chartPick shippedChartPick(const playerCards (&hand)[handSize]) {
    int cards[handSize];
    if (!cardIdsOf(hand, cards)) {
        return chartPick{};
    }
    return chartPickOf(shippedChart(), cards);
}

// The line counts from 1 and must lie within the chart, as it is not checked here; the 0 of a
// default pick is not a valid line.
std::string chartLineText(const std::vector<chartPattern> &chart, int line) {
    const chartPattern p = chart[static_cast<std::size_t>(line - 1)];
    std::string text = std::to_string(line);
    text += ". ";
    text += patternName(p);
    text += ": ";
    text += patternHoldWords(p);
    return text;
}
