// The screens' templates and the one function that fills their slots from the game state:
// every kind of slot and format, and both layouts of the board with the widest values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "core/board_text.h"
#include "core/layout.h"
#include "core/state.h"
#include "golden.h"
#include "screen_texts.h"
#include "text_columns.h"

namespace {

class Layout : public ::testing::Test {
  protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

TEST_F(Layout, FillsEverySlotAndFormat) {
    chips = 1234;
    wager = -7;
    card[2] = {6, 'X', 0};
    const struct {
        std::string_view row;
        std::string filled;
    } cases[] = {
        {"no slot: as it is\t|", "no slot: as it is\t|"},
        {"{chips}/{wager}", "1234/-7"},
        {"[{chips:<6}][{wager:>4}][{chips:.<2}]", "[1234  ][  -7][1234]"},
        {"{name0:.<14}|{name7:<8}|", "ROYAL FLUSH...|2 PAIR  |"},
        {"{pay0x1} {pay0x5:>5} {pay7x2:_>3}", "250  1250 __4"},
        {"{cell2.2}{cell3.2}", "\xBA"
                               "10   \xBA\xBA   10\xBA"},
        {"{position0}{position4}", "15"},
        {"{nope} {pay8x1} {cell6.0} {position5}", "{nope} {pay8x1} {cell6.0} {position5}"},
        {"an open { brace", "an open { brace"},
    };
    for (const auto &c : cases) {
        const std::string_view rows[] = {c.row};
        EXPECT_EQ(filledText({"> ", rows}), "> " + c.filled + "\n") << c.row;
    }
}

// The widest values the chips and the wager can hold fit the compact board's slots, so its right
// bar stays at column 78; the full board, filled by the same function, shows them as well. The
// compact board is held to its golden file (compact_board_widest.out: 10h, a card face down,
// Qc, 7s and another face down, as a UTF-8 terminal shows them), which KAVREL_UPDATE_GOLDEN=1
// rewrites; the other tests take the compact board's fragments from it.
TEST_F(Layout, TheCompactBoardHoldsTheWidestValuesAsItsGoldenFileHasIt) {
    chips = INT_MAX;
    wager = INT_MIN;
    card[0] = {3, 'X', 0};
    card[1] = {4, 'A', 1};
    card[2] = {5, 'Q', 0};
    card[3] = {6, '7', 0};
    card[4] = {6, 'K', 1};
    const std::string compact = screenText::utf8Of(boardText(screenLayout::compact));
    const std::string path = golden::pathOf("compact_board_widest", "out");
    if (golden::updating()) {
        golden::writeFile(path, compact);
    } else {
        EXPECT_EQ(compact, golden::readFile(path))
            << "after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
    }
    const std::vector<std::string> rows = splitLines(compact);
    EXPECT_NE(rows.at(1).find("2147483647  Wager: -2147483648 |"), std::string::npos) << rows[1];
    EXPECT_NE(boardText(screenLayout::full)
                  .find(screenText::fill(screenText::boardChips, {"2147483647"})),
              std::string::npos);
}

} // namespace
