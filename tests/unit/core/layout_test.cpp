// The screens' templates and the one function that fills their slots from a board's values:
// every kind of slot and format, every slot of every layout's board, and the compact board with
// the widest values. A template with a fault does not build: bad_template.cpp, built by CTest.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/board_text.h"
#include "core/layout.h"
#include "golden.h"
#include "screen_texts.h"
#include "text_columns.h"

namespace {

constexpr std::string_view formatRows[] = {
    "no slot: as it is\t|",
    "{chips}/{wager}",
    "[{chips:<6}][{wager:>4}][{chips:.<2}]",
    "{name0:.<14}|{name7:<8}|",
    "{pay0x1} {pay0x5:>5} {pay7x2:_>3}",
    "{cell2.2}{cell3.2}",
    "{position0}{position4}",
    "",
};
constexpr auto formatTemplate = parsedTemplate<formatRows>();

TEST(Layout, FillsEverySlotAndFormat) {
    boardValues values;
    values.chips = 1234;
    values.wager = -7;
    values.cards[2] = {6, 'X', 0};
    values.pay[0] = 250;
    values.pay[7] = 2;
    EXPECT_EQ(filledText(formatTemplate, "> ", values), "> no slot: as it is\t|\n"
                                                        "> 1234/-7\n"
                                                        "> [1234  ][  -7][1234]\n"
                                                        "> ROYAL FLUSH...|2 PAIR  |\n"
                                                        "> 250  1250 __4\n"
                                                        "> \xBA"
                                                        "10   \xBA\xBA   10\xBA\n"
                                                        "> 15\n"
                                                        "> \n");
}

// Every layout's board has every slot, and each shows its value for the board given: chips
// 1234, wager 7, the hand 10h, a card face down, Qc, 7s, Kh, and pay-table figures that are
// none of the game's (801 for the best row down to 108), so a slot that reads another value or
// the game state shows it.
TEST(Layout, EveryLayoutsBoardShowsEverySlotsValue) {
    boardValues values;
    values.chips = 1234;
    values.wager = 7;
    values.cards[0] = {3, 'X', 0};
    values.cards[1] = {4, 'A', 1};
    values.cards[2] = {5, 'Q', 0};
    values.cards[3] = {6, '7', 0};
    values.cards[4] = {3, 'K', 0};
    const std::int32_t pay[payTableRows] = {801, 702, 603, 504, 405, 306, 207, 108};
    std::copy(pay, pay + payTableRows, values.pay);
    const std::string top = "\xC9\xCD\xCD\xCD\xCD\xCD\xBB";
    const std::string bottom = "\xC8\xCD\xCD\xCD\xCD\xCD\xBC";
    const std::string back = "\xBA\xB0\xB0\xB0\xB0\xB0\xBA";
    // clang-format off
    const std::map<std::string_view, std::string> expected = {
        {"chips", "1234"}, {"wager", "7"},
        {"name0", "ROYAL FLUSH"}, {"name1", "STRAIGHT FLUSH"}, {"name2", "4 OF A KIND"},
        {"name3", "FULL HOUSE"}, {"name4", "FLUSH"}, {"name5", "STRAIGHT"},
        {"name6", "3 OF A KIND"}, {"name7", "2 PAIR"},
        {"pay0x1", "801"}, {"pay0x2", "1602"}, {"pay0x3", "2403"}, {"pay0x4", "3204"}, {"pay0x5", "4005"},
        {"pay1x1", "702"}, {"pay1x2", "1404"}, {"pay1x3", "2106"}, {"pay1x4", "2808"}, {"pay1x5", "3510"},
        {"pay2x1", "603"}, {"pay2x2", "1206"}, {"pay2x3", "1809"}, {"pay2x4", "2412"}, {"pay2x5", "3015"},
        {"pay3x1", "504"}, {"pay3x2", "1008"}, {"pay3x3", "1512"}, {"pay3x4", "2016"}, {"pay3x5", "2520"},
        {"pay4x1", "405"}, {"pay4x2", "810"}, {"pay4x3", "1215"}, {"pay4x4", "1620"}, {"pay4x5", "2025"},
        {"pay5x1", "306"}, {"pay5x2", "612"}, {"pay5x3", "918"}, {"pay5x4", "1224"}, {"pay5x5", "1530"},
        {"pay6x1", "207"}, {"pay6x2", "414"}, {"pay6x3", "621"}, {"pay6x4", "828"}, {"pay6x5", "1035"},
        {"pay7x1", "108"}, {"pay7x2", "216"}, {"pay7x3", "324"}, {"pay7x4", "432"}, {"pay7x5", "540"},
        {"cell0.0", top}, {"cell0.1", top}, {"cell0.2", top}, {"cell0.3", top}, {"cell0.4", top},
        {"cell1.0", "\xBA\x03    \xBA"}, {"cell1.1", back}, {"cell1.2", "\xBA\x05    \xBA"},
        {"cell1.3", "\xBA\x06    \xBA"}, {"cell1.4", "\xBA\x03    \xBA"},
        {"cell2.0", "\xBA" "10   \xBA"}, {"cell2.1", back}, {"cell2.2", "\xBAQ    \xBA"},
        {"cell2.3", "\xBA" "7    \xBA"}, {"cell2.4", "\xBAK    \xBA"},
        {"cell3.0", "\xBA   10\xBA"}, {"cell3.1", back}, {"cell3.2", "\xBA    Q\xBA"},
        {"cell3.3", "\xBA    7\xBA"}, {"cell3.4", "\xBA    K\xBA"},
        {"cell4.0", "\xBA    \x03\xBA"}, {"cell4.1", back}, {"cell4.2", "\xBA    \x05\xBA"},
        {"cell4.3", "\xBA    \x06\xBA"}, {"cell4.4", "\xBA    \x03\xBA"},
        {"cell5.0", bottom}, {"cell5.1", bottom}, {"cell5.2", bottom}, {"cell5.3", bottom}, {"cell5.4", bottom},
        {"position0", "1"}, {"position1", "2"}, {"position2", "3"}, {"position3", "4"}, {"position4", "5"},
    };
    // clang-format on
    for (const layoutRow &layout : screenLayouts) {
        SCOPED_TRACE(static_cast<int>(layout.id));
        std::set<std::string_view> slots;
        for (const templatePiece &piece : boardTemplate(layout.id)) {
            if (piece.kind == pieceKind::text || piece.kind == pieceKind::rowEnd) {
                continue;
            }
            slots.insert(piece.text);
            const auto value = expected.find(piece.text);
            ASSERT_NE(value, expected.end()) << piece.text;
            EXPECT_EQ(slotValue(piece, values), value->second) << piece.text;
        }
        std::set<std::string_view> all;
        for (const auto &[name, value] : expected) {
            all.insert(name);
        }
        EXPECT_EQ(slots, all);
    }
}

// The widest values the chips and the wager can hold fit the compact board's slots, so its right
// bar stays at column 78; the full board, filled by the same function, shows them as well. The
// compact board is held to its golden file (compact_board_widest.out: 10h, a card face down,
// Qc, 7s and another face down, as a UTF-8 terminal shows them), which KAVREL_UPDATE_GOLDEN=1
// rewrites; the other tests take the compact board's fragments from it.
TEST(Layout, TheCompactBoardHoldsTheWidestValuesAsItsGoldenFileHasIt) {
    boardValues values;
    values.chips = INT_MAX;
    values.wager = INT_MIN;
    values.cards[0] = {3, 'X', 0};
    values.cards[1] = {4, 'A', 1};
    values.cards[2] = {5, 'Q', 0};
    values.cards[3] = {6, '7', 0};
    values.cards[4] = {6, 'K', 1};
    const std::int32_t pay[payTableRows] = {250, 50, 25, 9, 6, 4, 3, 2};
    std::copy(pay, pay + payTableRows, values.pay);
    const std::string compact = screenText::utf8Of(boardText(screenLayout::compact, values));
    EXPECT_EQ(compact, golden::expectedOrWritten("compact_board_widest", compact))
        << "after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
    const std::vector<std::string> rows = splitLines(compact);
    EXPECT_NE(rows.at(1).find("2147483647  Wager: -2147483648 |"), std::string::npos) << rows[1];
    EXPECT_NE(boardText(screenLayout::full, values)
                  .find(screenText::fill(screenText::boardChips, {"2147483647"})),
              std::string::npos);
}

// The columns a layout's row gives its board, which the coach's lines are kept within, are the
// board's own: its widest row, with a run's usual values, as a terminal with tabs at every 8
// columns shows it (113 for the full board, 79 for the compact one).
TEST(Layout, EveryLayoutsBoardTakesTheColumnsItsRowGivesIt) {
    boardValues values;
    values.chips = 50;
    values.wager = 10;
    const std::int32_t pay[payTableRows] = {250, 50, 25, 9, 6, 4, 3, 2};
    std::copy(pay, pay + payTableRows, values.pay);
    for (const layoutRow &layout : screenLayouts) {
        SCOPED_TRACE(static_cast<int>(layout.id));
        std::size_t widest = 0;
        for (const std::string &row : splitLines(boardText(layout.id, values))) {
            widest = std::max(widest, expandTabs(row).size());
        }
        EXPECT_EQ(widest, layout.boardColumns);
    }
    EXPECT_EQ(layoutOf(screenLayout::full).boardColumns, 113U);
    EXPECT_EQ(layoutOf(screenLayout::compact).boardColumns, 79U);
}

} // namespace
