// The golden transcripts (tests/golden) played through the scripted console: the clock of the
// run, the real random engine seeded from it, the typed lines echoed as a terminal echoes them,
// and the console's clears, alternate screen and kept last screen written as a POSIX terminal
// receives them. With KAVREL_UPDATE_GOLDEN=1 the runs write their .out files instead.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/coach_mode.h"
#include "game/game_start.h"
#include "golden.h"
#include "screen_texts.h"
#include "scripted_console.h"
#include "terminal_protocol.h"

namespace {

bool happened(consoleEvent e) {
    for (const consoleEvent seen : console().events) {
        if (seen == e) {
            return true;
        }
    }
    return false;
}

// What the terminal would receive from the console's captured screens and events.
std::string received(const golden::run &r) {
    const scriptedConsole &c = console();
    const bool escapes = r.to == golden::output::terminal;
    std::string out;
    if (escapes && happened(consoleEvent::begin)) {
        out += terminalProtocol::altScreenEnter; // with the first screen sent
    }
    for (std::size_t i = 0; i < c.screens.size(); ++i) {
        if (i > 0 && escapes) {
            out += terminalProtocol::clearScreen;
        } else if (i > 0 && r.to == golden::output::dumbTerminal && !out.empty() &&
                   out.back() != '\n') {
            out += '\n'; // without a clear, a screen starts a line of its own
        }
        out += c.screens[i];
    }
    if (escapes && happened(consoleEvent::exit)) {
        out += terminalProtocol::altScreenLeave;
        if (happened(consoleEvent::keepScreen)) {
            out += c.keptScreen + "\n";
        }
    }
    return r.ascii ? screenText::asciiOf(out) : screenText::utf8Of(out);
}

class Golden : public testing::TestWithParam<golden::run> {};

TEST_P(Golden, ScriptedRunMatchesTheTranscript) {
    const golden::run &r = GetParam();
    std::string typed;
    for (const std::string &line :
         golden::typedLines(golden::readFile(golden::pathOf(r.file, "in")))) {
        typed += line + "\n";
    }
    resetConsole(typed);
    console().echoInput = true;
    console().echoLineEnd = r.to == golden::output::pipe; // the terminal's echo, not the game's
    console().clock = r.clock;
    if (r.to != golden::output::pipe) {
        console().windowSizes = {{r.columns, r.rows}};
    }
    coachMode = r.coach || r.warn;
    warnMode = r.warn;
    coachResetTally();
    const std::optional<int> status = exitStatusOf(mainLoop);
    coachMode = false;
    warnMode = false;
    ASSERT_EQ(status, 0) << "every golden run ends with status 0";
    EXPECT_EQ(pendingInput().find_first_not_of(" \n"), std::string::npos)
        << "the game ended before the script did";

    const std::string transcript = golden::transcriptOf(received(r));
    EXPECT_EQ(transcript, golden::expectedOrWritten(r.file, transcript))
        << r.file << ".out differs; after a deliberate change, KAVREL_UPDATE_GOLDEN=1 rewrites it";
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden,
                         testing::ValuesIn(golden::runs().begin(), golden::runs().end()),
                         [](const auto &info) { return std::string(info.param.name); });

// A transcript is the received bytes written down without loss.
TEST(GoldenTranscript, WritesEveryEscapeAsAMarkerLineAndReadsBack) {
    const std::string clear(terminalProtocol::clearScreen);
    const struct {
        std::string received;
        std::string transcript;
    } cases[] = {
        {clear + "a\n", "<<clearScreen>>\na\n"},
        {"a\n" + clear + "b", "a\n<<clearScreen>>\nb\n\\ no line end\n"},
        {"a" + clear + std::string(terminalProtocol::altScreenLeave) + "a\n",
         "a\n\\ no line end\n<<clearScreen>>\n<<altScreenLeave>>\na\n"},
        {"\n\n", "\n\n"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(golden::transcriptOf(c.received), c.transcript);
        EXPECT_EQ(golden::receivedOf(c.transcript), c.received);
    }
    EXPECT_EQ(golden::transcriptOf("\x1b[3J"), "<<unknown escape>>\n[3J\n\\ no line end\n");
}

// A file of several answers: the lines under one header, up to the next header or the end; a
// header that is only part of a line, or of another header, is not the one.
TEST(GoldenSection, TakesTheLinesUnderItsHeaderUpToTheNext) {
    const std::string text = "$ a\none\n$ a b\ntwo\nlines\n$ c\n$ d\nlast\n";
    const struct {
        const char *name;
        const char *lines;
    } cases[] = {
        {"a", "one\n"},
        {"a b", "two\nlines\n"},
        {"c", ""},
        {"d", "last\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(golden::sectionOf(text, "$ ", c.name), c.lines) << c.name;
    }
    EXPECT_THROW((void)golden::sectionOf(text, "$ ", "b"), std::invalid_argument);
    EXPECT_THROW((void)golden::sectionOf(text, "$ ", "one"), std::invalid_argument);
}

} // namespace
