/*
 * Turns the text given to --analyse and --start into a ranked table of holds, or into a usage
 * error. The hand's words become five cards, the coach's payouts are joined with the worth of the
 * next start, and the resulting session values set the order of the rows; the chart's own hold is
 * judged below the table. Parsers and checks return an optional, where nothing means success for
 * the checks and failure for the start reader. Start positions count from 1 here and are lowered
 * by one when handed to the coach. Writing to the console and choosing the exit status are left to
 * runAnalyse.
 */
#include "game/analyse.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

#include "coach/chart.h"
#include "coach/chart_odds.h"
#include "coach/hold_outcomes.h"
#include "coach/session.h"
#include "console/filled_form.h"
#include "console/text_out.h"
#include "game/coach_lines.h"
#include "game/options.h"
#include "game/shown_argument.h"

namespace {

// The table's columns.
constexpr std::size_t placeWidth = 5;
constexpr std::size_t holdWidth = 18;
// Least width of both the payout and the value column: 9.000000 takes eight characters, plus two
// blanks.
constexpr std::size_t payoutWidth = 10;
constexpr std::size_t startWidth = 12;

// Shares its index with cardNumber, so the order must match: index 9 is "10" here and 'X' there.
constexpr std::string_view rankNames[] = {"A", "2", "3",  "4", "5", "6", "7",
                                          "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view suitLetters = "HDCS"; // cardSuit order
// The suit symbols in UTF-8, in cardSuit order.
constexpr std::string_view suitSymbols[] = {"\u2665", "\u2666", "\u2663", "\u2660"};

// Changes ASCII letters alone, so the bytes of a UTF-8 suit symbol pass through unchanged.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// T, the usual poker letter for ten, beside 10.
constexpr int tenRank = 9;
// The emoji variation selector U+FE0F, which phones and web pages put after a suit symbol.
constexpr std::string_view emojiSelector = "\uFE0F";

// The card a word names, or nothing.
std::optional<playerCards> cardOfWord(std::string_view word) {
    for (int r = 0; r < static_cast<int>(std::size(rankNames)); ++r) {
        std::string_view name = rankNames[r];
        // Only this index swaps its name, so "th" is read as rank T with suit "h" and yields the
        // same card as "10H".
        if (r == tenRank && !word.empty() && upper(word[0]) == 'T') {
            name = "T";
        }
        // At least one byte must remain for the suit. The size test comes first, which also keeps
        // word[0] from being read in an empty word.
        if (word.size() <= name.size() || upper(word[0]) != name[0] ||
            word.substr(1, name.size() - 1) != name.substr(1)) {
            continue;
        }
        std::string_view suit = word.substr(name.size());
        if (suit.size() > emojiSelector.size() && suit.ends_with(emojiSelector)) {
            suit.remove_suffix(emojiSelector.size()); // only after a symbol: "H\uFE0F" stays wrong
            // One byte left means a letter stood before the selector; without this check the loop
            // below would accept it.
            if (suit.size() == 1) {
                continue;
            }
        }
        for (int s = 0; s < static_cast<int>(suitLetters.size()); ++s) {
            if ((suit.size() == 1 && upper(suit[0]) == suitLetters[s]) || suit == suitSymbols[s]) {
                return playerCards{cardSuit[s], cardNumber[r], 0};
            }
        }
    }
    return std::nullopt;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The words are views into the text, which must outlive them. Runs of white space give no empty
// words, and a blank text gives an empty list.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !isSpace(text[end])) {
            ++end;
        }
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    return words;
}

// Expects a card whose number is in cardNumber, since a failed search would index past rankNames.
// The suit relies on consecutive codes: spades, 6 - 3, gives index 3, 'S'.
std::string cardName(const playerCards &c) {
    const auto rank =
        static_cast<std::size_t>(std::find(cardNumber, cardNumber + 13, c.number) - cardNumber);
    const auto suit = static_cast<std::size_t>(c.suit - cardSuit[0]);
    return std::string(rankNames[rank]) + suitLetters[suit];
}

std::string fixed6(double value) {
    char text[32];
    (void)std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Text already at or over the width comes back uncut, so a long entry shifts its row instead of
// losing characters.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.resize(width, ' ');
    }
    return text;
}

std::string rightAligned(const std::string &text, std::size_t width) {
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

} // namespace

namespace {

// The columns a word quoted in the form (its %s) may take in the first line of the option's
// usage error, kept to 79 columns with the program's default name in front: the usage error's
// and the bad value's separators, the option, the form less its mark.
std::size_t quotedRoom(std::string_view option, std::string_view form) {
    const std::size_t lead = defaultProgramName.size() + usageErrorForm.find('\n') - 4 +
                             option.size() + badValueForm.size() - 4;
    // The form's two-character mark is not printed, hence the 2: notACardForm has 18 characters,
    // 16 of them fixed text. The arithmetic is unsigned, so lead and form together must stay below
    // shownArgumentColumns.
    return shownArgumentColumns - lead - (form.size() - 2);
}

} // namespace

// Checks all words before counting them, so "KC 9C ZZ" is reported for ZZ and not for having three
// cards. The hand is left untouched on failure.
std::optional<std::string> readHand(std::string_view text, playerCards (&hand)[handSize]) {
    const std::vector<std::string_view> words = wordsOf(text);
    for (const std::string_view word : words) {
        if (!cardOfWord(word)) {
            return filledForm(notACardForm,
                              {shownArgument(word, quotedRoom("--analyse", notACardForm))});
        }
    }
    if (words.size() != handSize) {
        return filledForm(notFiveCardsForm, {std::to_string(words.size())});
    }
    for (std::size_t p = 0; p < handSize; ++p) {
        // The first loop accepted each word and the count is right, so both the index and the
        // optional hold.
        hand[p] = *cardOfWord(words[p]);
    }
    return std::nullopt;
}

std::vector<rankedHold> rankHolds(const holdValues &values) {
    std::vector<int> order(holdCount);
    std::iota(order.begin(), order.end(), 0);
    // Sorts on exact values. A tolerance in this comparison would break the strict weak ordering
    // the sort requires, so near-equal values are grouped afterwards.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return values[static_cast<std::size_t>(a)] > values[static_cast<std::size_t>(b)];
    });
    std::vector<rankedHold> ranked;
    for (std::size_t from = 0; from < order.size();) {
        // A tie: the holds whose values agree with the highest one left.
        const double head = values[static_cast<std::size_t>(order[from])];
        std::size_t to = from + 1;
        // Comparing with the head and not with the neighbour keeps a chain of tiny differences
        // from stretching one tie.
        while (to < order.size() &&
               worthTheSame(values[static_cast<std::size_t>(order[to])], head)) {
            ++to;
        }
        // Rounding noise may have ordered the tied holds, so the coach's order replaces it within
        // the group.
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                  order.begin() + static_cast<std::ptrdiff_t>(to), holdBefore);
        for (std::size_t i = from; i < to; ++i) {
            // The place comes from the group's first index: a tie at indexes 1 and 2 gives places
            // 1, 2, 2, 4.
            ranked.push_back(rankedHold{order[i], values[static_cast<std::size_t>(order[i])],
                                        static_cast<int>(from) + 1, to - from > 1});
        }
        from = to;
    }
    return ranked;
}

namespace {

// What the coach knows of the hand for the session, the deal having started at position start.
coachStudy studyOf(const playerCards (&hand)[handSize], int start) {
    coachStudy study;
    study.pay = coachHolds(hand);
    study.next = shippedStartWorths(hand, start - 1);
    return study;
}

} // namespace

// Hands over to the overload that takes a coachStudy.
holdValues sessionValuesOf(const playerCards (&hand)[handSize], int start) {
    return sessionValuesOf(studyOf(hand, start));
}

std::string analysisText(const playerCards (&hand)[handSize], int start, bool startGiven) {
    std::string names;
    for (const playerCards &c : hand) {
        if (!names.empty()) {
            names += ' ';
        }
        names += cardName(c);
    }
    // Keeps the study because the table shows the payout beside the session value built from it.
    const coachStudy study = studyOf(hand, start);
    const holdValues &pay = study.pay;
    const holdValues session = sessionValuesOf(study);
    // Texts here are appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // "literal" + temporary string.
    std::string text = "The 32 holds of ";
    text += names;
    text += ", best first for the session, by their value\n"
            "per chip staked: this hand's average payout (exact, for this game's dealer\n"
            "and pay table) plus what the start it leaves the next deal is worth,\n"
            "relative to a start at position 1.\n"
            "The deal started at position ";
    text += std::to_string(start);
    text += startGiven ? " (--start " + std::to_string(start) + ").\n"
                       : " (assumed; --start N names another).\n";
    text += "\n";
    // A payout of 100 or more (a made straight flush or royal flush standing pat) widens its
    // column and the value's, so two blanks always part the columns.
    const std::vector<rankedHold> ranked = rankHolds(session);
    std::size_t paidWidth = payoutWidth;
    std::size_t valueWidth = payoutWidth;
    // Both widths must be final before the heading is written, as heading and rows share them.
    for (const rankedHold &r : ranked) {
        paidWidth = std::max(paidWidth, fixed6(pay[static_cast<std::size_t>(r.hold)]).size() + 2);
        valueWidth = std::max(valueWidth, fixed6(r.value).size() + 2);
    }
    text += rightAligned("place", placeWidth) + "  " + padded("hold", holdWidth) +
            rightAligned("payout", paidWidth) + rightAligned("next start", startWidth) +
            rightAligned("value", valueWidth) + "\n";
    bool first = true;
    for (const rankedHold &r : ranked) {
        std::string mark = first ? "best" : "";
        first = false;
        if (r.tie) {
            mark += mark.empty() ? "tie" : ", tie";
        }
        const double paid = pay[static_cast<std::size_t>(r.hold)];
        // The next start's worth is recovered as value less payout, and shows negative where the
        // start left is worse than position 1.
        text += rightAligned(std::to_string(r.place), placeWidth) + "  " +
                padded(holdForm(r.hold), holdWidth) + rightAligned(fixed6(paid), paidWidth) +
                rightAligned(fixed6(r.value - paid), startWidth) +
                rightAligned(fixed6(r.value), valueWidth);
        text += mark.empty() ? "\n" : "  " + mark + "\n";
    }
    text += "\n";
    text += chartAnalysisText(hand, start, startGiven);
    return text;
}

std::string chartAnalysisText(const playerCards (&hand)[handSize], int start, bool startGiven) {
    int cards[handSize];
    // Fills the card ids the chart needs; if that fails, the table stands without chart lines.
    if (!cardIdsOf(hand, cards)) {
        return "";
    }
    // With --start the chart plays with its session rules and is judged on session values.
    const chartPick pick = startGiven
                               ? sessionChartPick(shippedChart(), shippedRules(), cards, start - 1)
                               : chartPickOf(shippedChart(), cards);
    // Must follow the same choice as the pick above. Without --start this ranks by payout alone,
    // so the best hold named here can differ from the table's first row.
    const holdValues values = startGiven ? sessionValuesOf(hand, start) : coachHolds(hand);
    std::string text = "chart: line ";
    text += std::to_string(pick.line);
    text += " (";
    text += patternName(pick.pattern);
    text += "): hold ";
    text += holdDigits(pick.hold).empty() ? "0" : holdDigits(pick.hold);
    text += startGiven ? ", with the session rules\n" : "\n";
    // A chart hold that ties with the best gives nothing away and gets no second line.
    if (!tiesWithBest(values, pick.hold)) {
        const int best = bestHold(values);
        // "it" is the chart's hold of the line above; with --start both are session values.
        text += "it gives away ";
        text += fixed6(values[static_cast<std::size_t>(best)] -
                       values[static_cast<std::size_t>(pick.hold)]);
        text += " per chip against the best, ";
        text += holdForm(best);
        text += "\n";
    }
    return text;
}

// Takes exactly one digit: "3" gives 3, while "0", "6", "03" and an empty text give nothing.
std::optional<int> readStart(std::string_view text) {
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') {
        return text[0] - '0';
    }
    return std::nullopt;
}

// Asks readStart itself, so the option check and runAnalyse accept the same values.
std::optional<std::string> startValueError(std::string_view text) {
    if (readStart(text)) {
        return std::nullopt;
    }
    return filledForm(badStartForm, {shownArgument(text, quotedRoom("--start", badStartForm))});
}

namespace {

std::string handReason(const std::string &reason) { return filledForm(badHandForm, {reason}); }

} // namespace

// The cards read are discarded; only the reason matters here.
std::optional<std::string> handValueError(std::string_view text) {
    playerCards hand[handSize];
    if (const std::optional<std::string> reason = readHand(text, hand)) {
        return handReason(*reason);
    }
    return std::nullopt;
}

std::string badStartText(const std::string &text) {
    return badValueText("--start", startValueError(text).value_or(""));
}

// Expects readHand's bare reason. The text from handValueError already says what a hand is and
// would repeat it.
std::string badHandText(const std::string &reason) {
    return badValueText("--analyse", handReason(reason));
}

int runAnalyse(const std::string &text, const std::optional<std::string> &start) {
    playerCards hand[handSize];
    if (const std::optional<std::string> reason = readHand(text, hand)) {
        consoleWriteError(badHandText(*reason));
        return 2;
    }
    // A missing start becomes 1, while has_value below still lets the text call it assumed. The
    // hand is checked first, so its error wins when both are bad.
    const std::optional<int> position = start ? readStart(*start) : std::optional<int>(1);
    if (!position) {
        consoleWriteError(badStartText(*start));
        return 2;
    }
    return consoleWriteOutput(analysisText(hand, *position, start.has_value())) ? 0 : 1;
}
