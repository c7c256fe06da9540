/*
 * Checks the layout of the title by columns after tab expansion, then what showing it does on the
 * scripted console. The layout tests take the title straight from its text function, and only the
 * last test needs the console reset and its record of events and screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/title_text.h"
#include "game/main_scr.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "text_columns.h"

namespace {

std::vector<std::string> titleLines() { return splitLines(titleText()); }

// The title's bytes are held by the golden transcripts; here, its frame.
TEST(TitleText, EveryRowEndsInANewline) {
    const std::string title = titleText();
    ASSERT_FALSE(title.empty());
    EXPECT_EQ(title.back(), '\n');
    // The final newline adds no empty entry, so this is the number of rows.
    EXPECT_EQ(titleLines().size(), 14U);
}

TEST(TitleText, FrameColumns) {
    const std::vector<std::string> lines = titleLines();
    ASSERT_EQ(lines.size(), 14U);
    EXPECT_EQ(expandTabs(lines[0]), std::string(16, ' ') + std::string(91, '_')); // ends at 106
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string line = expandTabs(lines[n]);
        EXPECT_EQ(line.find('|'), 16U) << "row " << n + 1;
        // The right bar stands at column 107, one past the end of the top rule.
        EXPECT_EQ(line.size(), 108U) << "row " << n + 1;
        EXPECT_EQ(line.back(), '|') << "row " << n + 1;
    }
}

// A credits row: the given figures at their columns, the credits text from column 56 up to
// the spade's figure, and blanks everywhere else.
void expectCreditsRow(const std::string &raw, std::size_t heartAt, const std::string &heart,
                      std::size_t spadeAt, const std::string &spade) {
    const std::string line = expandTabs(raw);
    ASSERT_EQ(line.size(), 108U) << line;
    // A copy with the bars and both figures blanked, each by as many blanks as it had characters
    // so that no column shifts. What is left outside the credits text must then be blank. The
    // length check above comes first because the fixed positions 16 and 107 need a full row.
    std::string masked = line;
    masked[16] = ' ';
    masked[107] = ' ';
    masked.replace(heartAt, heart.size(), std::string(heart.size(), ' '));
    masked.replace(spadeAt, spade.size(), std::string(spade.size(), ' '));
    EXPECT_EQ(line[16], '|');
    EXPECT_EQ(line[107], '|');
    EXPECT_EQ(line.substr(heartAt, heart.size()), heart) << line;
    EXPECT_EQ(line.substr(spadeAt, spade.size()), spade) << line;
    EXPECT_NE(line[56], ' ') << "the credits text starts at column 56: " << line;
    EXPECT_EQ(line[spadeAt - 1], ' ') << "the credits text ends before the spade: " << line;
    // Blank outside the figures and the credits text.
    EXPECT_EQ(masked.substr(0, 56), std::string(56, ' ')) << line;
    EXPECT_EQ(masked.substr(spadeAt), std::string(108 - spadeAt, ' ')) << line;
}

TEST(TitleText, CreditsRowsKeepTheirColumns) {
    const std::vector<std::string> lines = titleLines();
    ASSERT_EQ(lines.size(), 14U);
    // The heart narrows around column 34 (31 to 37, then 33 to 35) while the spade widens around
    // column 91 (90 to 92, then 88 to 94).
    expectCreditsRow(lines[10], 31, "*******", 90, "##=");
    expectCreditsRow(lines[11], 33, "***", 88, "####===");
}

TEST(MainScr, ClearsPrintsTheTitleAndWaitsForOneKey) {
    resetConsole();
    mainScr();
    // The whole list is compared, so a second key wait or a read of input would fail here.
    EXPECT_EQ(console().events,
              (std::vector<consoleEvent>{consoleEvent::clear, consoleEvent::keyWait}));
    ASSERT_EQ(console().screens.size(), 2U);
    EXPECT_EQ(console().screens[1], screenText::title);
}

} // namespace
