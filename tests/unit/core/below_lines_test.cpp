// The lines below a board: the compact board's at its inner margin, a line too wide for it as far
// right as it ends within the board, the full board's tabs dropped; the full board's as written.
#include "core/below_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr belowLayout compact = layoutOf(screenLayout::compact).below;
constexpr belowLayout full = layoutOf(screenLayout::full).below;

TEST(BelowLines, StartAtTheInnerMarginAndEndWithinTheBoard) {
    const std::string widest(79, 'w');
    const struct {
        const char *name;
        std::string text;
        std::string laidOut;
    } cases[] = {
        {"a line", "coach: hold 12", "  coach: hold 12"},
        {"a line end first", "\ncoach: a\ncoach: b", "\n  coach: a\n  coach: b"},
        {"an empty line stays empty", "a\n\nb\n", "  a\n\n  b\n"},
        {"an indented second row keeps its blanks", "coach: 1;\n       won 2",
         "  coach: 1;\n         won 2"},
        {"one column too wide for the margin", std::string(78, 'x'), " " + std::string(78, 'x')},
        {"the board's width", widest, widest},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(belowLines(compact, c.text), c.laidOut);
    }
}

TEST(BelowLines, DropTheFullBoardsTabs) {
    EXPECT_EQ(belowLinesFromFull(
                  compact, "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: "),
              "  eg: 134\n  enter the cards you want to hold: ");
    EXPECT_EQ(belowLinesFromFull(compact, "\n\t\tEnter a valid number"),
              "\n  Enter a valid number");
    EXPECT_EQ(belowLinesFromFull(compact, "\n\t\t\t\t\t\t\tGAME OVER \n\t\t\t\t\tThank you"),
              "\n  GAME OVER \n  Thank you");
    EXPECT_EQ(belowLinesFromFull(compact, "\nplace your wager(1-10)"),
              "\n  place your wager(1-10)");
    EXPECT_EQ(belowLinesFromFull(compact, "\n"), "\n");
}

// Another layout's row gives its own width and margin.
TEST(BelowLines, FollowTheLayoutsWidthAndMargin) {
    constexpr belowLayout narrow{20, 3};
    EXPECT_EQ(belowLines(narrow, "ab\n" + std::string(18, 'x')),
              "   ab\n  " + std::string(18, 'x'));
    EXPECT_EQ(belowLinesFromFull(narrow, "\t\tab"), "   ab");
}

TEST(BelowLines, TheFullBoardsStandAsWritten) {
    const std::string text = "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: ";
    EXPECT_EQ(belowLinesFromFull(full, text), text);
    EXPECT_EQ(belowLines(full, "\tcoach: hold 12\n"), "\tcoach: hold 12\n");
}

} // namespace
