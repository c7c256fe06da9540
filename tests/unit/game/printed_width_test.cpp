// Everything printed outside the screens (the help, --odds, --analyse, the usage errors) keeps
// to 79 columns, so it never fills the last column of an 80-column window.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/analyse.h"
#include "game/options.h"
#include "golden.h"
#include "screen_texts.h"

namespace {

// Collects user-facing texts, some built by calling the message functions and some read from
// golden files, and measures each one line by line against a single limit. The test's table owns
// the texts as strings; expectNarrow cuts each into views without copying, and columnsOf turns a
// line's bytes into columns.
constexpr std::size_t widest = 79;

// Columns as a terminal counts them for these texts: a UTF-8 character (a suit symbol) one.
std::size_t columnsOf(std::string_view line) {
    std::size_t columns = 0;
    for (const char c : line) {
        // Continuation bytes (10xxxxxx) add nothing, so a three-byte suit symbol such as E2 99 A0
        // counts 1 + 0 + 0 = 1.
        columns += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
    }
    return columns;
}

void expectNarrow(std::string_view name, std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline ends at the text's size; with npos kept, end + 1 would
        // wrap to 0 and the loop would never finish.
        end = end == std::string_view::npos ? text.size() : end;
        const std::string_view line = text.substr(start, end - start);
        EXPECT_LE(columnsOf(line), widest) << name << ": " << line;
        start = end + 1;
    }
}

TEST(PrintedWidth, EveryLineFitsSeventyNineColumns) {
    const std::string hand = "7X";
    playerCards cards[handSize];
    const struct {
        std::string_view name;
        std::string text;
    } texts[] = {
        {"help", helpText(consoleKind::posixTerminal)},
        {"help on Windows", helpText(consoleKind::windowsConsole)},
        {"help's golden", golden::readFile(golden::pathOf("help", "out"))},
        {"Windows help's golden", golden::readFile(golden::pathOf("help_windows", "out"))},
        {"unknown option", unknownOptionText("--coach-me-please")},
        {"extra operand", extraOperandText("operand")},
        {"--start alone", startAloneText()},
        {"missing value", missingValueText("--analyse")},
        {"repeated option", repeatedOptionText("--analyse")},
        {"conflict", conflictText("--analyse", "--compact")},
        {"bad card", badHandText(screenText::fill(notACardForm, {hand}))},
        {"too few cards", badHandText(screenText::fill(notFiveCardsForm, {"4"}))},
        {"bad start", badStartText("6")},
        {"long unknown option", unknownOptionText("--" + std::string(200, 'x'))},
        {"long operand", extraOperandText(std::string(200, '\x01'))},
        {"long card", badHandText(*readHand(std::string(100, 'Q') + " 2C 3C 4C 5C", cards))},
        {"long start", badStartText(std::string(100, '7'))},
        {"analysis", golden::readFile(golden::pathOf("analysis_example", "out"))},
        {"flush analysis", golden::readFile(golden::pathOf("analysis_flush", "out"))},
        {"odds", golden::readFile(golden::pathOf("odds", "out"))},
    };
    for (const auto &t : texts) {
        expectNarrow(t.name, t.text);
    }
}

} // namespace
