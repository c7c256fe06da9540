// The prompt line as the player sees it, read through a terminal emulator: what was typed and
// not entered stays after the prompt through every redraw, with the cursor after it, the line
// edits as a terminal's own does, and Enter plays what the screen shows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <string>
#include <vector>

#include "game_steps.h"
#include "golden.h"
#include "terminal_protocol.h"
#include "terminal_screen.h"

namespace {

// The too-small line's first row in a window of 60 columns, as its golden file has it.
const std::string tooSmallAtSixty = [] {
    const std::string line = golden::sectionOfFile(
        "size_notice_widths", "== ", "the too-small line, a window of 60 columns");
    return line.substr(0, line.find('\n'));
}();

// The prompt's last line as a terminal shows it: tabs laid out every eight columns.
std::string promptRow(std::string_view prompt) {
    prompt = prompt.substr(prompt.rfind('\n') + 1);
    std::string row;
    for (const char c : prompt) {
        if (c == '\t') {
            row.append(8 - row.size() % 8, ' ');
        } else {
            row += c;
        }
    }
    return row;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

const std::string wagerRow = promptRow(screenText::wagerPrompt);
const std::string holdRow = promptRow(screenText::holdPrompt);

// The screen of the wait with typed after the prompt, the cursor after it; every other row
// as it was when the prompt first appeared.
bool showsPromptWith(const terminalScreen &t, const std::vector<std::string> &before,
                     const std::string &prompt, const std::string &typed) {
    const int r = t.cursorRow();
    if (r < 0 || static_cast<std::size_t>(r) >= before.size() ||
        t.row(r) != trimmed(prompt + typed) ||
        t.cursorColumn() != static_cast<int>(prompt.size() + typed.size())) {
        return false;
    }
    const std::vector<std::string> now = t.rows();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (static_cast<int>(i) != r && now[i] != before[i]) {
            return false;
        }
    }
    return true;
}

enum class between { nothing, resize, stopAndContinue, shrinkAndGrow };

struct typingCase {
    const char *name;
    waitKind at; // wagerPrompt or holdPrompt
    std::string first;
    between event;
    std::string then;
    std::string shown; // what the prompt shows after it all, and Enter plays
};

void PrintTo(const typingCase &c, std::ostream *os) { *os << c.name; }

const typingCase typingCases[] = {
    {"Resize", waitKind::wagerPrompt, "1", between::resize, "0", "10"},
    {"StopAndContinue", waitKind::wagerPrompt, "1", between::stopAndContinue, "0", "10"},
    {"ShrinkBelowTheBoardAndGrow", waitKind::wagerPrompt, "1", between::shrinkAndGrow, "0", "10"},
    {"BackspaceAfterAResizeStopsAtThePrompt", waitKind::wagerPrompt, "12", between::resize,
     "\x7f\x7f\x7f"
     "5",
     "5"},
    {"CtrlHErases", waitKind::wagerPrompt, "12", between::nothing, "\b0", "10"},
    {"HoldAfterAResize", waitKind::holdPrompt, "13", between::resize, "4", "134"},
    {"HoldAfterAStop", waitKind::holdPrompt, "1", between::stopAndContinue, "3", "13"},
    {"CtrlUErasesTheLine", waitKind::wagerPrompt, "123", between::nothing,
     "\x15"
     "4",
     "4"},
    {"CtrlWErasesTheLastWord", waitKind::holdPrompt, "1 23  ", between::nothing, "\x17", "1 "},
    {"CtrlDOnAHalfTypedWordDoesNothing", waitKind::wagerPrompt, "5", between::nothing, "\x04\x04",
     "5"},
};

class TypedAtPrompt : public testing::TestWithParam<typingCase> {};

TEST_P(TypedAtPrompt, ShowsWhatWasTypedAndEnterPlaysIt) {
    const typingCase &c = GetParam();
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, c.at));
    ASSERT_TRUE(atPrompt(s));
    const std::string &prompt = c.at == waitKind::wagerPrompt ? wagerRow : holdRow;
    std::vector<std::string> before;
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        before = now.rows();
        return now.row(now.cursorRow()) == trimmed(prompt);
    })) << t.dump();

    ASSERT_TRUE(s.send(c.first));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return showsPromptWith(now, before, prompt, promptRow(c.first));
    })) << t.dump();
    switch (c.event) {
    case between::nothing:
        break;
    case between::resize:
        ASSERT_TRUE(t.resize({140, 52}));
        before.resize(52);
        ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::clearScreen)));
        break;
    case between::stopAndContinue: {
        ASSERT_TRUE(s.send("\x1a"));
        std::optional<int> status = s.waitStatus();
        ASSERT_TRUE(status && WIFSTOPPED(*status)) << status.value_or(-1);
        ASSERT_TRUE(t.waitUntil([](const terminalScreen &now) { return !now.onAltScreen(); }));
        ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
        status = s.waitStatus();
        ASSERT_TRUE(status && WIFCONTINUED(*status)) << status.value_or(-1);
        break;
    }
    case between::shrinkAndGrow:
        ASSERT_TRUE(t.resize({60, 20}));
        ASSERT_TRUE(t.waitUntil([](const terminalScreen &now) {
            return now.row(0) == tooSmallAtSixty;
        })) << t.dump();
        ASSERT_TRUE(t.resize(roomyWindow));
        break;
    }
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return showsPromptWith(now, before, prompt, promptRow(c.first));
    })) << "after the event:\n"
        << t.dump();
    ASSERT_TRUE(s.send(c.then));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return showsPromptWith(now, before, prompt, c.shown);
    })) << t.dump();

    ASSERT_TRUE(s.send("\n"));
    if (c.at == waitKind::wagerPrompt) {
        const std::string wagerLine = "Wager: " + trimmed(c.shown);
        ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
            return now.row(now.cursorRow()) == trimmed(holdRow) &&
                   now.dump().find(wagerLine) != std::string::npos;
        })) << "the wager played is not "
            << c.shown << ":\n"
            << t.dump();
    } else {
        ASSERT_TRUE(atKeyWait(s)) << "no settlement";
    }
}

INSTANTIATE_TEST_SUITE_P(, TypedAtPrompt, testing::ValuesIn(typingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The prompt's row with shown after the prompt and the cursor column columns into it, every
// other row as before.
bool showsEdited(const terminalScreen &t, const std::vector<std::string> &before,
                 const std::string &prompt, const std::string &shown, int column) {
    const int r = t.cursorRow();
    if (r < 0 || static_cast<std::size_t>(r) >= before.size() ||
        t.row(r) != trimmed(prompt + shown) ||
        t.cursorColumn() != static_cast<int>(prompt.size()) + column) {
        return false;
    }
    const std::vector<std::string> now = t.rows();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (static_cast<int>(i) != r && now[i] != before[i]) {
            return false;
        }
    }
    return true;
}

struct editingCase {
    const char *name;
    std::string keys;
    std::string shown; // the line after the wager prompt, as UTF-8
    int column;        // the cursor's column, counted from the prompt's end
    const char *plays; // the wager Enter plays; nullptr: "Enter a valid number"
};

void PrintTo(const editingCase &c, std::ostream *os) { *os << c.name; }

const editingCase editingCases[] = {
    {"LeftThenInsert", "0\x1b[D1", "10", 1, "10"},
    {"LeftAndRight", "10\x1b[D\x1b[D\x1b[C\x1b[C\x1b[D", "10", 1, "10"},
    {"ApplicationCursorKeys", "0\x1bOD1", "10", 1, "10"},
    {"HomeInserts", "0\x1b[H1", "10", 1, "10"},
    {"CtrlAAndCtrlE",
     "0\x01"
     "1\x05",
     "10", 2, "10"},
    {"EndAfterHome", "7\x1b[H\x1b[F", "7", 1, "7"},
    {"EndAsTildeKey", "8\x1b[1~\x1b[4~", "8", 1, "8"},
    {"DeleteUnderTheCursor", "92\x1b[H\x1b[3~", "2", 0, "2"},
    {"CtrlKTakesTheRest", "5 12\x1b[D\x1b[D\x1b[D\x0b", "5", 1, "5"},
    {"BackspaceInTheMiddle", "1x0\x1b[D\x7f", "10", 1, "10"},
    {"CtrlUTakesTheWholeLine",
     "99 3\x1b[D\x15"
     "7",
     "7", 1, "7"},
    {"FunctionKeys", "1\x1bOP\x1b[15~\x1b[24;2~0", "10", 2, "10"},
    {"MouseReports", "1\x1b[M !!\x1b[<0;12;5M\x1b[<0;12;5m0", "10", 2, "10"},
    {"UnknownSequence", "4\x1b[?25$p\x1b]0;x\x07", "4", 1, "4"},
    {"BracketedPaste", "\x1b[200~9\x1b[201~", "9", 1, "9"},
    {"WideCharacterAndBackspace", "\xe4\xb8\xad\xe6\x96\x87\x7f", "\xe4\xb8\xad", 2, nullptr},
    {"WideCharacterStepsAsOne", "\xe4\xb8\xad\xe4\xb8\xad\x1b[D", "\xe4\xb8\xad\xe4\xb8\xad", 2,
     nullptr},
    {"InsertedBeforeAWideCharacter",
     "\xe4\xb8\xad"
     "0\x1b[D\x1b[D"
     "1\x1b[C\x1b[D\x1b[3~",
     "10", 1, "10"},
    {"WideCharacterDeletedBeforeAWager",
     "\xe4\xb8\xad\xe4\xb8\xad"
     "5\x1b[H\x1b[3~\x1b[3~",
     "5", 0, "5"},
    {"CombiningMarkTakenWithItsLetter",
     "e\xcc\x81"
     "3\x1b[D\x1b[D\x1b[3~",
     "3", 0, "3"},
    {"InvalidByteShowsAsOneCharacter",
     "\xff"
     "3\x1b[D",
     "\xef\xbf\xbd"
     "3",
     1, nullptr},
};

class EditedAtPrompt : public testing::TestWithParam<editingCase> {};

// The keys edit the line as a shell's does; the line and the cursor stay so through a redraw,
// and Enter plays what shows.
TEST_P(EditedAtPrompt, ShowsTheLineAndCursorAndEnterPlaysIt) {
    const editingCase &c = GetParam();
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    std::vector<std::string> before;
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        before = now.rows();
        return now.row(now.cursorRow()) == trimmed(wagerRow);
    })) << t.dump();
    ASSERT_TRUE(s.send(c.keys));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return showsEdited(now, before, wagerRow, c.shown, c.column);
    })) << t.dump();
    ASSERT_TRUE(t.resize({140, 52}));
    before.resize(52);
    ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::clearScreen)));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return showsEdited(now, before, wagerRow, c.shown, c.column);
    })) << "after the resize:\n"
        << t.dump();
    ASSERT_TRUE(s.send("\r"));
    if (c.plays == nullptr) {
        ASSERT_TRUE(s.waitFor(invalidWager)) << s.unmatched();
        return;
    }
    const std::string wagerLine = "Wager: " + std::string(c.plays);
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return now.row(now.cursorRow()) == trimmed(holdRow) &&
               now.dump().find(wagerLine) != std::string::npos;
    })) << "the wager played is not "
        << c.plays << ":\n"
        << t.dump();
}

INSTANTIATE_TEST_SUITE_P(, EditedAtPrompt, testing::ValuesIn(editingCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Wide characters stop at the column before the window's last: as many as fit show, the cursor
// after them, through a redraw too; Ctrl-U takes them all and what is typed then counts.
TEST(WideCharactersAtPrompt, StopBeforeTheLastColumnAndCtrlUTakesThemAll) {
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    std::string forty;
    for (int i = 0; i < 40; ++i) {
        forty += "\xe4\xb8\xad";
    }
    // The room is the same in both layouts: 79 columns less the compact board's prompt, which
    // starts at its margin, two columns in.
    const int fit = static_cast<int>(79 - 2 - wagerRow.size()) / 2;
    std::string shown;
    for (int i = 0; i < fit; ++i) {
        shown += "\xe4\xb8\xad";
    }
    ASSERT_TRUE(s.send(forty));
    const auto showsLine = [&](const std::string &line, int column) {
        return t.waitUntil([&](const terminalScreen &now) {
            return now.row(now.cursorRow()) == trimmed(wagerRow + line) &&
                   now.cursorColumn() == static_cast<int>(wagerRow.size()) + column;
        });
    };
    ASSERT_TRUE(showsLine(shown, 2 * fit)) << t.dump();
    ASSERT_TRUE(t.resize({140, 52}));
    ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::clearScreen)));
    ASSERT_TRUE(showsLine(shown, 2 * fit)) << "after the resize:\n" << t.dump();
    ASSERT_TRUE(s.send("\x15"));
    ASSERT_TRUE(showsLine("", 0)) << t.dump();
    ASSERT_TRUE(s.send("3\r"));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return now.row(now.cursorRow()) == trimmed(holdRow) &&
               now.dump().find("Wager: 3") != std::string::npos;
    })) << t.dump();
}

// Up at a prompt shows the lines entered there before, newest first, rejected ones too; each
// prompt has its own, also when a line's rest answers the next prompt. Down goes back.
TEST(RecallAtPrompt, UpShowsTheLinesEnteredAtThatPrompt) {
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(s.send("x\r"));
    ASSERT_TRUE(s.waitFor(invalidWager) && s.waitFor(wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.send("2 5\r")); // 5 answers the hold prompt
    ASSERT_TRUE(atKeyWait(s));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    const auto shows = [&](const std::string &row, const std::string &line) {
        return t.waitUntil([&](const terminalScreen &now) {
            return now.row(now.cursorRow()) == trimmed(row + line) &&
                   now.cursorColumn() == static_cast<int>(row.size() + line.size());
        });
    };
    ASSERT_TRUE(s.send("7\x1b[A"));
    EXPECT_TRUE(shows(wagerRow, "2 5")) << t.dump();
    ASSERT_TRUE(s.send("\x1b[A"));
    EXPECT_TRUE(shows(wagerRow, "x")) << t.dump();
    ASSERT_TRUE(s.send("\x1b[A"));
    EXPECT_TRUE(shows(wagerRow, "x")) << "the oldest line stays\n" << t.dump();
    ASSERT_TRUE(s.send("\x1b[B\x1b[B"));
    EXPECT_TRUE(shows(wagerRow, "7")) << t.dump();
    ASSERT_TRUE(s.send("\x1b[A\r")); // wagers 2 again, 5 held again
    ASSERT_TRUE(atKeyWait(s));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(s.send("1\r"));
    ASSERT_TRUE(s.waitFor(holdPrompt));
    ASSERT_TRUE(atPrompt(s));
    ASSERT_TRUE(s.send("\x1b[A"));
    EXPECT_TRUE(shows(holdRow, "")) << "the hold prompt has no lines of its own\n" << t.dump();
}

// Enter alone changes nothing: four of them leave the board whole, the cursor after the prompt.
TEST(EmptyLine, EnterLeavesTheBoardAsItWas) {
    for (const waitKind at : {waitKind::wagerPrompt, waitKind::holdPrompt}) {
        SCOPED_TRACE(nameOf(at));
        ptySession s(pokerCommand());
        terminalScreen t(s, roomyWindow);
        ASSERT_TRUE(reach(s, at));
        ASSERT_TRUE(atPrompt(s));
        const std::string &prompt = at == waitKind::wagerPrompt ? wagerRow : holdRow;
        std::vector<std::string> before;
        ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
            before = now.rows();
            return now.row(now.cursorRow()) == trimmed(prompt);
        }));
        ASSERT_TRUE(s.send("\n\n\n\n"));
        s.readFor(200ms);
        t.update();
        EXPECT_TRUE(showsPromptWith(t, before, prompt, "")) << t.dump();
        ASSERT_TRUE(s.send("1\n")); // the prompt still answers
        ASSERT_TRUE(at == waitKind::wagerPrompt ? s.waitFor(holdPrompt) : atKeyWait(s));
    }
}

// Keys typed while no prompt waits never show: during a reveal pause, nor at the next screens.
TEST(TypedAhead, DuringARevealPauseNeverShows) {
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::revealPause));
    ASSERT_TRUE(s.send("hello"));
    ASSERT_TRUE(atKeyWait(s));
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(atPrompt(s));
    s.readFor(100ms);
    t.update();
    EXPECT_EQ(t.dump().find("hello"), std::string::npos) << t.dump();
    EXPECT_EQ(t.row(t.cursorRow()), trimmed(wagerRow)) << t.dump();
}

// Text typed after Enter, before the next prompt is up, answers it and shows after it.
TEST(TypedAhead, BeforeTheNextPromptShowsAfterIt) {
    ptySession s(pokerCommand());
    terminalScreen t(s, roomyWindow);
    ASSERT_TRUE(reach(s, waitKind::wagerPrompt));
    ASSERT_TRUE(s.send("1\n13"));
    ASSERT_TRUE(t.waitUntil([&](const terminalScreen &now) {
        return now.row(now.cursorRow()) == trimmed(holdRow + "13");
    })) << t.dump();
}

} // namespace
