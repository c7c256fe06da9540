// --analyse: reading the hand, the holds ranked with their hand-worked values, the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "card_notation.h"
#include "coach/coach_holds.h"
#include "coach/hold_outcomes.h"
#include "coach/session.h"
#include "console/text_out.h"
#include "game/analyse.h"
#include "game/options.h"
#include "golden.h"
#include "screen_texts.h"

namespace {

std::string handFrom(const playerCards (&hand)[handSize]) {
    std::string text;
    for (const playerCards &c : hand) {
        if (!text.empty()) {
            text += ' '; // apart: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + string
        }
        text += cardText(c);
    }
    return text;
}

TEST(AnalyseHand, ReadsRanksSuitsAndSymbols) {
    const struct {
        const char *written;
        const char *cards; // card_notation
    } cases[] = {
        {"KC 9C QS 6S 7C", "Kc 9c Qs 6s 7c"},
        {"10H JH QH KH 2H", "Xh Jh Qh Kh 2h"},
        {"  ah\t2d 3c\n4s   5H ", "Ah 2d 3c 4s 5h"}, // any white space, either case
        {"K♣ 9♣ Q♠ 6♠ 7♣", "Kc 9c Qs 6s 7c"},        // the suit symbols
        {"10♥ 10♦ 10♣ 10♠ A♥", "Xh Xd Xc Xs Ah"},
        {"KH KH KH KH KH", "Kh Kh Kh Kh Kh"},  // identical cards, as the game deals them
        {"TH tS 10d T♣ 9h", "Xh Xs Xd Xc 9h"}, // T for ten
        // A symbol followed by the emoji variation selector U+FE0F, as phones paste them.
        {"K\u2663\uFE0F 9\u2665\uFE0F Q\u2660 6\u2666\uFE0F T\u2660\uFE0F", "Kc 9h Qs 6d Xs"},
    };
    for (const auto &c : cases) {
        playerCards hand[handSize];
        EXPECT_EQ(readHand(c.written, hand), std::nullopt) << c.written;
        EXPECT_EQ(handFrom(hand), c.cards) << c.written;
    }
}

TEST(AnalyseHand, NamesWhatIsWrong) {
    const std::string notACard(notACardForm);
    const std::string notFive(notFiveCardsForm);
    const struct {
        const char *written;
        std::string reason;
    } cases[] = {
        {"KC 9C QS 6S 7X", screenText::fill(notACard, {"7X"})},
        {"KC 1C QS 6S 7C", screenText::fill(notACard, {"1C"})},
        {"KC 9C XS 6S 7C", screenText::fill(notACard, {"XS"})}, // ten is 10 or T
        {"KC 9C T0S 6S 7C", screenText::fill(notACard, {"T0S"})},
        {"KC 9C QH\uFE0F 6S 7C", screenText::fill(notACard, {"QH\uFE0F"})}, // after a symbol only
        {"KC 9C Q\u2660\uFE0F\uFE0F 6S 7C", screenText::fill(notACard, {"Q\u2660\uFE0F\uFE0F"})},
        {"KC 9C \x1b[2J 6S 7C", screenText::fill(notACard, {"\\033[2J"})}, // escaped
        {"KC 9C QS 6S 7CC", screenText::fill(notACard, {"7CC"})},
        {"KC 9C QS 6S C", screenText::fill(notACard, {"C"})},
        {"KC,9C QS 6S 7C", screenText::fill(notACard, {"KC,9C"})},
        {"KC 9C QS 6S", screenText::fill(notFive, {"4"})},
        {"KC 9C QS 6S 7C 8C", screenText::fill(notFive, {"6"})},
        {"", screenText::fill(notFive, {"0"})},
        {"KC 9C QS 6S ZZ 8C", screenText::fill(notACard, {"ZZ"})}, // the bad card first
    };
    for (const auto &c : cases) {
        playerCards hand[handSize];
        EXPECT_EQ(readHand(c.written, hand), c.reason) << c.written;
    }
    EXPECT_EQ(
        badHandText("'7X' is not a card"),
        screenText::usageErrorOf(
            badValueForm, {"--analyse", screenText::fill(badHandForm, {"'7X' is not a card"})}));
}

struct workedHold {
    int hold; // bit p keeps position p
    double value;
    int place; // 0: not worked out
    bool tie;
};

// Hands worked by hand. The dealer draws each replacement from the cards that differ from
// every card below it, so a replacement may copy a kept card above it.
TEST(AnalyseHolds, RanksHandWorkedValues) {
    const struct {
        const char *hand;
        std::vector<workedHold> holds; // the first is the top row
    } cases[] = {
        // A made flush. Holding 1234 draws position 5 from the 48 cards other than the four
        // below it: AH royal flush (250), 9H straight flush (125), six other aces and nines
        // straights (9 each), seven other hearts (2H included) flushes (6 each): 471/48.
        {"Xh Jh Qh Kh 2h", {{0b01111, 471.0 / 48, 1, false}, {0b11111, 6, 2, false}}},
        // Four of a kind, the kicker first: the replacement at position 1 has nothing below
        // it, so 4 of the 52 cards copy an eight and make five of a kind, which pays nothing.
        {"2c 8h 8d 8c 8s", {{0b11111, 25, 1, false}, {0b11110, 25.0 * 48 / 52, 2, false}}},
        // The kicker last: all 48 cards it can be keep four of a kind, a tie with standing
        // pat, and the coach keeps the fewer cards.
        {"8h 8d 8c 8s 2c", {{0b01111, 25, 1, true}, {0b11111, 25, 1, true}}},
        // An identical pair of aces in one suit. Holding 1245 draws position 3 from the 50
        // cards other than the two below it: XS royal (250), three tens straights (9), the ten
        // other spades flushes (6): 337/50. Holding 2345 draws position 1 from all 52: the
        // royal, the three straights and twelve spades: 349/52. Standing pat is a flush.
        {"As Ks As Qs Js",
         {{0b11011, 337.0 / 50, 1, false},
          {0b11110, 349.0 / 52, 2, false},
          {0b11111, 6, 3, false}}},
        // Five identical kings: a flush. Holding 1234 draws position 5 from the 51 cards
        // other than KH: the three other kings make five of a kind (nothing), the other 48
        // four of a kind (25; four of a kind comes before a flush): 1200/51, and so do 1235,
        // 1245 and 1345. Holding 2345 draws position 1 from all 52, and KH keeps the flush.
        {"Kh Kh Kh Kh Kh",
         {{0b01111, 1200.0 / 51, 1, true},
          {0b10111, 1200.0 / 51, 1, true},
          {0b11110, 1206.0 / 52, 5, false},
          {0b11111, 6, 0, false}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hand);
        const std::vector<playerCards> cards = cardsOf(c.hand);
        playerCards hand[handSize];
        std::copy(cards.begin(), cards.end(), hand);
        const std::vector<rankedHold> ranked = rankHolds(coachHolds(hand));
        ASSERT_EQ(ranked.size(), 32U);
        EXPECT_EQ(ranked[0].hold, c.holds[0].hold) << "the top row";
        for (const workedHold &w : c.holds) {
            const auto row = std::find_if(ranked.begin(), ranked.end(),
                                          [&](const rankedHold &r) { return r.hold == w.hold; });
            ASSERT_NE(row, ranked.end());
            EXPECT_NEAR(row->value, w.value, 1e-12) << holdDigits(w.hold);
            if (w.place > 0) {
                EXPECT_EQ(row->place, w.place) << holdDigits(w.hold);
                EXPECT_EQ(row->tie, w.tie) << holdDigits(w.hold);
            }
        }
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            EXPECT_GE(ranked[i - 1].value, ranked[i].value - 1e-9) << "row " << i + 1;
        }
    }
}

// An argument as a shell command line shows it: as it is when it is plain, else in quotes, in
// $'...' with octal escapes where it holds a control character.
std::string shellWord(std::string_view word) {
    const auto plain = [](unsigned char c) {
        return std::isalnum(c) != 0 ||
               std::string_view("_./=:,+-").find(static_cast<char>(c)) != std::string_view::npos;
    };
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (!word.empty() && std::all_of(word.begin(), word.end(), plain)) {
        return std::string(word);
    }
    if (std::none_of(word.begin(), word.end(), control) &&
        word.find('\'') == std::string_view::npos) {
        std::string quoted = "'"; // piece by piece, as handFrom
        quoted += word;
        quoted += '\'';
        return quoted;
    }
    std::string quoted = "$'";
    for (const char c : word) {
        const auto b = static_cast<unsigned char>(c);
        if (control(b)) {
            char octal[8];
            (void)std::snprintf(octal, sizeof octal, "\\%03o", b);
            quoted += octal;
        } else {
            if (c == '\'' || c == '\\') {
                quoted += '\\';
            }
            quoted += c;
        }
    }
    return quoted + "'";
}

// Every kind of usage error, as a shell session shows the command line and what it prints on
// standard error: each under "$ kavrel-poker ARGUMENTS" (golden::sectionOf finds one).
std::string usageErrorsTranscript() {
    std::string longOption = "--"; // cut to its line's 79 columns
    longOption.append(47, 'x');
    const std::vector<std::vector<std::string>> commandLines = {
        {"--bogus"},
        {"--", "--help"},
        {"--analyse"},
        {"--analyse", "KC 9C QS 6S 7C", "--analyse", "KC 9C QS 6S 8C"},
        {"--odds", "--coach"},
        {"--version", "--help"},
        {"--start", "3"},
        {"--odds", "--start", "3"},
        {"--analyse", "KC 9C QS 6S 7X"},
        {"--analyse", "KC 9C QS"},
        {"--analyse", "\x1b[31mKC 9C QS 6S 7C"},
        {"--analyse", "KC 9C QS 6S 7C", "--start", "6"},
        {longOption},
    };
    std::string transcript;
    for (const std::vector<std::string> &arguments : commandLines) {
        std::vector<const char *> argv = {"kavrel-poker"};
        transcript += "$ kavrel-poker";
        for (const std::string &a : arguments) {
            argv.push_back(a.c_str());
            transcript += ' ';
            transcript += shellWord(a);
        }
        transcript += "\n";
        const std::optional<std::string> error =
            usageErrorText(parseOptions(static_cast<int>(argv.size()), argv.data()));
        EXPECT_TRUE(error) << transcript;
        transcript += error.value_or("");
    }
    return transcript;
}

// The answers of the command line that the docs and the end-to-end tests quote, held to their
// golden files (tests/golden/NAME.out, the output as the game prints it): the help, the
// --analyse examples, the version line, the usage errors and the line of an output that cannot
// be written. With KAVREL_UPDATE_GOLDEN=1 the files are written from the game instead.
TEST(Golden, CommandLineAnswers) {
    const auto analysisOf = [](const char *text) {
        playerCards hand[handSize];
        EXPECT_EQ(readHand(text, hand), std::nullopt) << text;
        return analysisText(hand);
    };
    const struct {
        const char *file;
        std::string text;
    } cases[] = {
        {"help", helpText(consoleKind::posixTerminal)},
        {"help_windows", helpText(consoleKind::windowsConsole)},
        {"analysis_example", analysisOf("KC 9C QS 6S 7C")},
        {"analysis_flush", analysisOf("10H JH QH KH 2H")},
        {"version", versionText()},
        {"usage_errors", usageErrorsTranscript()},
        {"output_error", outputErrorText("No space left on device")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.text, golden::expectedOrWritten(c.file, c.text))
            << c.file << "; after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
    }
}

// this deal started, with this hand's cards below it.
TEST(AnalyseStart, RanksBySessionValueFromTheStartGiven) {
    const struct {
        const char *hand;
        int start;
        int best; // the session-best hold, as the solution has it
    } cases[] = {
        {"KC 9C QS 6S 7C", 1, 0b11010}, // 245: 25 is the best for this hand alone
        {"KC 9C QS 6S 7C", 4, 0b11010},
        {"KC KC QS QS 7C", 4, 0b01111}, // 1234, two identical pairs
        {"AH KH QH JH 10H", 3, 0b11111},
    };
    const sessionWorth &w = shippedSession().worth;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.hand) + " --start " + std::to_string(c.start));
        playerCards hand[handSize];
        ASSERT_EQ(readHand(c.hand, hand), std::nullopt);
        const holdValues pay = coachHolds(hand);
        const holdValues session = sessionValuesOf(hand, c.start);
        EXPECT_EQ(rankHolds(session)[0].hold, c.best);
        int ids[handSize];
        for (int p = 0; p < handSize; ++p) {
            ids[p] = cardIdOf(hand[p]);
        }
        for (int hold = 0; hold < holdCount; ++hold) {
            const auto h = static_cast<std::size_t>(hold);
            if ((hold & 0b10000) == 0) {
                EXPECT_DOUBLE_EQ(session[h], pay[h]) << holdDigits(hold);
            }
        }
        EXPECT_NEAR(session[holdCount - 1] - pay[holdCount - 1],
                    startWorth(w, c.start - 1, ids, c.start - 1), 1e-12);
        const std::string text = analysisText(hand, c.start, true);
        EXPECT_NE(text.find("The deal started at position " + std::to_string(c.start) +
                            " (--start " + std::to_string(c.start) + ").\n"),
                  std::string::npos);
    }
    playerCards hand[handSize];
    ASSERT_EQ(readHand("KC KC QS QS 7C", hand), std::nullopt);
    EXPECT_GT(sessionValuesOf(hand, 4)[holdCount - 1], sessionValuesOf(hand, 1)[holdCount - 1])
        << "standing pat keeps a start past position 1, which is worth more";
}

TEST(AnalyseStart, ReadsAPositionFromOneToFive) {
    EXPECT_EQ(readStart("1"), 1);
    EXPECT_EQ(readStart("5"), 5);
    for (const char *bad : {"0", "6", "", "3x", " 3", "-1", "03"}) {
        EXPECT_EQ(readStart(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(
        badStartText("6"),
        screenText::usageErrorOf(badValueForm, {"--start", screenText::fill(badStartForm, {"6"})}));
}

// The table's columns stay parted by two blanks at least, whatever the figures: a royal flush
// stood pat pays 250 per chip and, from a start past position 1, is worth more than that.
TEST(AnalyseText, ColumnsStayApartForThreeDigitPayouts) {
    for (const int start : {1, 3}) {
        SCOPED_TRACE("start " + std::to_string(start));
        playerCards hand[handSize];
        ASSERT_EQ(readHand("10S JS QS KS AS", hand), std::nullopt);
        std::istringstream lines(analysisText(hand, start, true));
        std::string line;
        while (std::getline(lines, line) && !line.starts_with("place")) {
        }
        ASSERT_TRUE(lines) << "no table";
        const std::size_t columns = line.size();
        int rows = 0;
        while (std::getline(lines, line) && !line.empty()) { // a blank line ends the table
            ++rows;
            // place, hold, payout, next start, value: the figures are the last three words.
            std::istringstream words(line.substr(0, columns));
            std::vector<std::string> w{std::istream_iterator<std::string>(words), {}};
            ASSERT_GE(w.size(), 4U) << line;
            for (std::size_t k = w.size() - 3; k < w.size(); ++k) {
                EXPECT_NE(line.find("  " + w[k]), std::string::npos) << line;
                EXPECT_EQ(w[k].find('.'), w[k].size() - 7) << "one figure a column: " << line;
            }
        }
        EXPECT_EQ(rows, 32);
    }
}

} // namespace

namespace {

// The chart's lines under the table: the line the hand matches and its hold, and, where that
// hold is not the best (for the hand alone, or with --start for the session), the best.
struct chartLineCase {
    const char *hand;
    int start; // 0: --start not given
    const char *chartLine;
    const char *best; // the best the cost line names; empty when the chart's hold is the best
};

constexpr chartLineCase chartLineCases[] = {
    {"AH KH QH JH 10H", 0, "chart: line 1 (royal flush): hold 12345", ""},
    {"AH KH QH JH 10H", 3, "chart: line 1 (royal flush): hold 12345, with the session rules", ""},
    {"2C 3C 4C 5C KC", 0, "chart: line 6 (flush): hold 12345", "1234"},
    {"JC JD 2H 6S 9C", 0, "chart: line 11 (one pair): hold 12", ""},
    {"KC 9C QS 6S 7C", 0, "chart: line 14 (three to a flush): hold 125", "25"},
    {"AC 2D JH KS 3C", 0, "chart: line 17 (anything else): hold 5", ""},
};

TEST(AnalyseText, NamesTheChartLineUnderTheTable) {
    for (const chartLineCase &c : chartLineCases) {
        SCOPED_TRACE(c.hand);
        playerCards hand[handSize];
        ASSERT_EQ(readHand(c.hand, hand), std::nullopt);
        const std::string text =
            c.start == 0 ? analysisText(hand) : analysisText(hand, c.start, true);
        const std::size_t at = text.find("\n\nchart: ");
        ASSERT_NE(at, std::string::npos) << text;
        std::istringstream lines(text.substr(at + 2));
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.chartLine);
        const bool costs = static_cast<bool>(std::getline(lines, line));
        EXPECT_EQ(costs, *c.best != '\0') << line;
        if (costs) {
            EXPECT_TRUE(line.starts_with("it gives away ")) << line;
            EXPECT_TRUE(line.ends_with(std::string(", ") + c.best)) << line;
        }
    }
}

} // namespace
