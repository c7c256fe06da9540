// The screens' templates and the one function that fills their slots from the game state:
// every kind of slot and format, and both layouts of the board with the widest values.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>

#include "core/board_text.h"
#include "core/layout.h"
#include "core/state.h"
#include "screen_texts.h"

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
// bar stays at column 78; the full board, filled by the same function, shows them as well.
TEST_F(Layout, TheCompactBoardHoldsTheWidestValues) {
    chips = INT_MAX;
    wager = INT_MIN;
    card[0] = {3, 'X', 0};
    card[1] = {4, 'A', 1};
    card[2] = {5, 'Q', 0};
    card[3] = {6, '7', 0};
    card[4] = {6, 'K', 1};
    EXPECT_EQ(boardText(screenLayout::compact), screenText::compactBoardWidest);
    EXPECT_NE(boardText(screenLayout::full)
                  .find(screenText::fill(screenText::boardChips, {"2147483647"})),
              std::string::npos);
}

} // namespace
