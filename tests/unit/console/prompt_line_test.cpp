// The prompt's line editing: what each key leaves in the line, what the terminal is sent to
// show it, and how the line ends.
#include "console/prompt_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct editCase {
    const char *name;
    std::string keys;  // without the Enter
    std::string line;  // what Enter hands on
    std::string shown; // what the echoes leave on screen after the prompt
};

// The echoes played onto a line of cells: a backspace moves back one column, and a UTF-8
// continuation byte joins the character before it.
std::string screenAfter(const std::string &echoes) {
    std::vector<std::string> cells;
    std::size_t cursor = 0;
    for (const char c : echoes) {
        if (c == '\b') {
            cursor = cursor > 0 ? cursor - 1 : 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && cursor > 0) {
            cells[cursor - 1] += c;
        } else if (cursor < cells.size()) {
            cells[cursor++] = std::string(1, c);
        } else {
            cells.emplace_back(1, c);
            ++cursor;
        }
    }
    std::string screen;
    for (const std::string &cell : cells) {
        screen += cell;
    }
    while (!screen.empty() && screen.back() == ' ') {
        screen.pop_back();
    }
    return screen;
}

const editCase editCases[] = {
    {"Plain", "134", "134", "134"},
    {"BackspaceAsDelete",
     "135\x7f"
     "4",
     "134", "134"},
    {"BackspaceAsCtrlH", "12\b\b5", "5", "5"},
    {"BackspaceOnAnEmptyLine",
     "\x7f\x7f"
     "7",
     "7", "7"},
    {"CtrlUErasesAll",
     "1 2 3\x15"
     "4",
     "4", "4"},
    {"CtrlWErasesBlanksThenAWord", "12 34  \x17", "12 ", "12"},
    {"CtrlWTwice", "12 34\x17\x17", "", ""},
    {"TabReadsAsABlank", "1\t2", "1 2", "1 2"},
    {"ControlByteShowsAsCaret", std::string("5\0", 2), std::string("5\0", 2), "5^@"},
    {"BackspaceTakesACaretPairBack",
     "\x01\x7f"
     "3",
     "3", "3"},
    {"Utf8CharacterTakenBackWhole",
     "\xc3\xa9\x7f"
     "1",
     "1", "1"},
    {"CtrlDOnTextDoesNothing", "12\x04", "12", "12"},
};

class PromptEditing : public testing::TestWithParam<editCase> {};

TEST_P(PromptEditing, EditsAsATerminalLineDoes) {
    const editCase &c = GetParam();
    promptLine line;
    line.room = 40;
    std::string echoes;
    std::string echo;
    for (const char key : c.keys) {
        const promptKeyEffect effect =
            promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
        ASSERT_NE(effect, promptKeyEffect::entered);
        ASSERT_NE(effect, promptKeyEffect::ended);
        EXPECT_EQ(effect == promptKeyEffect::changed, !echo.empty());
        echoes += echo;
    }
    EXPECT_EQ(promptKey(line, '\n', '\x04', echo), promptKeyEffect::entered);
    EXPECT_EQ(line.typed, c.line);
    EXPECT_EQ(screenAfter(echoes), c.shown);
}

INSTANTIATE_TEST_SUITE_P(, PromptEditing, testing::ValuesIn(editCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PromptLine, EndOfInputOnlyOnAnEmptyLine) {
    promptLine line;
    line.room = 40;
    std::string echo;
    EXPECT_EQ(promptKey(line, '\x04', '\x04', echo), promptKeyEffect::ended);
    EXPECT_EQ(promptKey(line, '9', '\x04', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '\x04', '\x04', echo), promptKeyEffect::none);
    EXPECT_EQ(promptKey(line, '\x7f', '\x04', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '\x04', '\x04', echo), promptKeyEffect::ended);
}

// Enter alone hands on an empty line and shows nothing; a carriage return is Enter too.
TEST(PromptLine, EnterAloneShowsNothing) {
    for (const unsigned char enter : {'\n', '\r'}) {
        promptLine line;
        line.room = 40;
        std::string echo = "x";
        EXPECT_EQ(promptKey(line, enter, '\x04', echo), promptKeyEffect::entered);
        EXPECT_TRUE(echo.empty());
        EXPECT_TRUE(line.typed.empty());
    }
}

// The line stops at its room, so it never wraps and Backspace can always reach its start;
// a character too wide for the room is left out whole.
TEST(PromptLine, StopsAtItsRoom) {
    promptLine line;
    line.room = 3;
    std::string echo;
    for (const char key : std::string("1234\xc3\xa9")) {
        (void)promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
    }
    EXPECT_EQ(line.typed, "123");
    line.room = 4;
    EXPECT_EQ(promptKey(line, '\x01', '\x04', echo), promptKeyEffect::none) << "^A needs two";
}

TEST(LineColumns, CountsTabStopsAndUtf8) {
    EXPECT_EQ(lineColumns("board\n\t\tenter: "), 23U);
    EXPECT_EQ(lineColumns("ab\xc3\xa9"), 3U);
    EXPECT_EQ(lineColumns("x\ny\tz"), 9U);
}

} // namespace

namespace {

// Windows: Ctrl-Z shows on an empty line and Enter then ends the input; on a line with text
// Ctrl-Z does nothing, and Backspace takes a Ctrl-Z back like any character.
TEST(PromptLine, EndOfInputWithEnter) {
    promptLine line;
    line.room = 40;
    line.endWithEnter = true;
    std::string echo;
    EXPECT_EQ(promptKey(line, '\x1a', '\x1a', echo), promptKeyEffect::changed);
    EXPECT_EQ(echo, "^Z");
    EXPECT_EQ(promptKey(line, '\x7f', '\x1a', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '4', '\x1a', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '\x1a', '\x1a', echo), promptKeyEffect::none);
    EXPECT_EQ(promptKey(line, '\b', '\x1a', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '\x1a', '\x1a', echo), promptKeyEffect::changed);
    EXPECT_EQ(promptKey(line, '\r', '\x1a', echo), promptKeyEffect::ended);
}

} // namespace
