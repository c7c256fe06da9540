// The prompt's line editing: what each key leaves in the line, what the terminal is sent to
// show it, where the cursor stands, and how the line ends.
#include "console/prompt_line.h"

#include <gtest/gtest.h>

#include "golden.h"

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
// continuation byte joins the character before it; cursor is left on the cursor's column.
std::string screenAfter(const std::string &echoes, std::size_t *cursorColumn = nullptr) {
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
    if (cursorColumn != nullptr) {
        *cursorColumn = cursor;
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
     "\x02\x7f"
     "3",
     "3", "3"},
    {"Utf8CharacterTakenBackWhole",
     "\xc3\xa9\x7f"
     "1",
     "1", "1"},
    {"CtrlDOnTextDoesNothing", "12\x04", "12", "12"},
    {"LeftThenInsert", "0\x1b[D1", "10", "10"},
    {"LeftTwiceAsSs3", "34\x1bOD\x1bOD12", "1234", "1234"},
    {"RightPastTheEndStays", "1\x1b[C\x1b[C2", "12", "12"},
    {"HomeAndEnd", "23\x1b[H1\x1b[F4", "1234", "1234"},
    {"HomeAndEndAsTildeKeys", "23\x1b[1~1\x1b[4~4", "1234", "1234"},
    {"CtrlAAndCtrlE",
     "23\x01"
     "1\x05"
     "4",
     "1234", "1234"},
    {"DeleteTakesTheCharacterAtTheCursor", "1x23\x1b[D\x1b[D\x1b[D\x1b[3~", "123", "123"},
    {"DeleteAtTheEndDoesNothing", "12\x1b[3~", "12", "12"},
    {"CtrlKTakesTheRest", "12345\x1b[D\x1b[D\x0b", "123", "123"},
    {"BackspaceInTheMiddle", "1x2\x1b[D\x7f", "12", "12"},
    {"CtrlUTakesTheWholeLineWhereverTheCursorIs",
     "99 10\x1b[D\x1b[D\x15"
     "7",
     "7", "7"},
    {"CtrlWBeforeTheCursor", "1 23 45\x1b[D\x1b[D\x1b[D\x17", "1  45", "1  45"},
    {"ControlArrowMovesAsTheArrow", "0\x1b[1;5D1", "10", "10"},
    {"FunctionKeysTakenWhole", "1\x1bOP\x1b[15~\x1b[24;2~2", "12", "12"},
    {"MouseReportsTakenWhole", "1\x1b[M !!\x1b[<0;12;5M\x1b[<0;12;5m2", "12", "12"},
    {"UnknownSequencesTakenWhole", "1\x1b[?1;2c\x1b]0;title\x07\x1b]2;x\x1b\\2", "12", "12"},
    {"PasteArrivesAsTyped", "\x1b[200~1 3\x1b[201~4", "1 34", "1 34"},
    {"AltKeyTakenWhole", "1\x1bx2", "12", "12"},
    {"EscapeThenBackspaceErases", "12\x1b\x7f", "1", "1"},
    {"InvalidByteShowsAsOneCharacter",
     "1\xff\x80"
     "2",
     "1\xff\x80"
     "2",
     "1??2"},
    {"CutShortUtf8ShowsItsBytes",
     "\xe4\xb8"
     "3",
     "\xe4\xb8"
     "3",
     "??3"},
    {"SequenceCutShortByBackspace", "12\x1b[\x7f", "1", "1"},
    {"StringEndedByTheNextSequence", "1\x1b]0;t\x1b[D2", "21", "21"},
    {"StringEndedByStringTerminator", "1\x1bPq#0\x1b\\2", "12", "12"},
    {"InvalidByteTakenBackAlone", "1\xff\x7f", "1", "1"},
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
    // A redraw from scratch shows what the echoes left, the cursor on the same column.
    std::size_t cursor = 0;
    std::size_t redrawnCursor = 0;
    EXPECT_EQ(screenAfter(promptShown(line), &redrawnCursor), screenAfter(echoes, &cursor));
    EXPECT_EQ(redrawnCursor, cursor);
    EXPECT_EQ(promptKey(line, '\n', '\x04', echo), promptKeyEffect::entered);
    echoes += echo;
    EXPECT_EQ(line.typed, c.line);
    EXPECT_EQ(screenAfter(echoes, &cursor), c.shown);
    const std::size_t blanksAfter = c.line.size() - c.line.find_last_not_of(' ') - 1;
    EXPECT_EQ(cursor, c.shown.size() + blanksAfter) << "Enter puts the cursor after the line";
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
    EXPECT_EQ(promptKey(line, '\x02', '\x04', echo), promptKeyEffect::none) << "^B needs two";
}

// A wide character takes two columns of the room, at the end or inserted before the cursor.
TEST(PromptLine, WideCharactersTakeTwoColumnsOfTheRoom) {
    promptLine line;
    line.room = 4;
    std::string echo;
    for (const char key : std::string("1\xe4\xb8\xad\xe4\xb8\xad\x1b[D\x1b[D\xe4\xb8\xad"
                                      "2")) {
        (void)promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
    }
    EXPECT_EQ(line.typed, "21\xe4\xb8\xad");
    EXPECT_EQ(promptColumns(line.typed), 4U);
}

// Up recalls the lines entered before, newest first, and Down goes back to the line being
// typed; a recalled line can be edited and entered like a typed one, and one too long for the
// room comes cut to it.
TEST(PromptLine, UpAndDownRecallTheLinesEnteredBefore) {
    const std::vector<std::string> history = {"5", "abc 7", "123456"};
    promptLine line;
    line.room = 5;
    line.history = &history;
    std::string echoes;
    std::string echo;
    const auto press = [&](const std::string &keys) {
        for (const char key : keys) {
            (void)promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
            echoes += echo;
        }
        return screenAfter(echoes);
    };
    EXPECT_EQ(press("9"), "9");
    EXPECT_EQ(press("\x1b[A"), "12345");
    EXPECT_EQ(press("\x1b[A"), "abc 7");
    EXPECT_EQ(press("\x1b[A"), "5");
    EXPECT_EQ(press("\x1b[A"), "5") << "the oldest line stays";
    EXPECT_EQ(press("\x1b[B\x1b[B"), "12345");
    EXPECT_EQ(press("\x1b[B"), "9") << "back to the line being typed";
    EXPECT_EQ(press("\x1b[B"), "9");
    EXPECT_EQ(press("\x1b[A\x1b[A\x7f"
                    "8"),
              "abc 8");
    EXPECT_EQ(promptKey(line, '\r', '\x04', echo), promptKeyEffect::entered);
    EXPECT_EQ(line.typed, "abc 8");
}

TEST(PromptLine, UpWithoutAHistoryDoesNothing) {
    promptLine line;
    line.room = 5;
    std::string echo;
    EXPECT_EQ(promptKey(line, '1', '\x04', echo), promptKeyEffect::changed);
    for (const char key : std::string("\x1b[A\x1b[B")) {
        EXPECT_EQ(promptKey(line, static_cast<unsigned char>(key), '\x04', echo),
                  promptKeyEffect::none);
    }
    EXPECT_EQ(line.typed, "1");
}

// Every line of the golden runs, typed key by key, reaches the reads byte for byte as it
// reaches them from a pipe or a file, and shows as it is.
TEST(PromptLine, TheTranscriptsLinesReachTheReadsAsTyped) {
    for (const golden::run &r : golden::runs()) {
        SCOPED_TRACE(r.name);
        for (const std::string &typed :
             golden::typedLines(golden::readFile(golden::pathOf(r.file, "in")))) {
            promptLine line;
            line.room = 79;
            std::string echoes;
            std::string echo;
            for (const char key : typed + "\n") {
                (void)promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
                echoes += echo;
            }
            EXPECT_EQ(line.typed, typed);
            EXPECT_EQ(echoes, typed);
        }
    }
}

// Without UTF-8 a byte above ASCII is a character of its own, one column, as it is.
TEST(PromptLine, OtherCharacterSetsTakeABytePerColumn) {
    promptLine line;
    line.room = 3;
    line.utf8 = false;
    std::string echoes;
    std::string echo;
    for (const char key : std::string("\xe9\xe4\xb8\xad")) {
        (void)promptKey(line, static_cast<unsigned char>(key), '\x04', echo);
        echoes += echo;
    }
    EXPECT_EQ(line.typed, "\xe9\xe4\xb8");
    (void)promptKey(line, '\x7f', '\x04', echo);
    EXPECT_EQ(line.typed, "\xe9\xe4");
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
