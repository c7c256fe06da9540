// Key waits and the ends of input, through the real terminal.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <thread>
#include <vector>

#include "game_steps.h"
#include "terminal_protocol.h"

namespace {

struct keyCase {
    const char *name;
    std::vector<std::string> parts; // sent one after the other, 10 ms apart
};

void PrintTo(const keyCase &k, std::ostream *os) { *os << k.name; }

// Keys that send several bytes at once, the one that sends a NUL (Ctrl-@), and an arrow whose
// bytes arrive in two reads, as over a slow link: the escape, then the rest 10 ms later.
const keyCase multiByteKeys[] = {
    {"ArrowUp", {"\x1b[A"}},
    {"F1", {"\x1bOP"}},
    {"F5", {"\x1b[15~"}},
    {"CtrlAt", {std::string(1, '\0')}},
    {"ArrowUpSplitAfterTheEscape", {"\x1b", "[A"}},
};

bool sendKey(ptySession &s, const keyCase &k) {
    for (std::size_t i = 0; i < k.parts.size(); ++i) {
        if (i > 0) {
            std::this_thread::sleep_for(10ms);
        }
        if (!s.send(k.parts[i])) {
            return false;
        }
    }
    return true;
}

class KeyAtTitle : public testing::TestWithParam<keyCase> {};

// The whole key is taken and nothing of it shows: the wager prompt right after it accepts a
// plain number, with no rejection and no echo.
TEST_P(KeyAtTitle, IsConsumedWhole) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(s.waitFor(titleScreen));
    ASSERT_TRUE(atKeyWait(s));
    ASSERT_TRUE(sendKey(s, GetParam()));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    EXPECT_TRUE(s.unmatched().empty()) << "nothing after the prompt: " << s.unmatched();
    EXPECT_TRUE(atPrompt(s));
    ASSERT_TRUE(placeWager(s, 1));
    EXPECT_EQ(s.output().find(invalidWager), std::string::npos) << s.output();
    const std::vector<std::string> screens = splitScreens(s.output());
    EXPECT_TRUE(screens[1].ends_with("|\n")) << "the key is not echoed below the title";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAtTitle, testing::ValuesIn(multiByteKeys),
                         [](const auto &info) { return std::string(info.param.name); });

class KeyAfterGame : public testing::TestWithParam<keyCase> {};

TEST_P(KeyAfterGame, DoesNotLeakIntoNextWager) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 2));
    ASSERT_TRUE(holdAndSettle(s, "12345"));
    const std::size_t before = s.output().size();
    ASSERT_TRUE(sendKey(s, GetParam()));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    EXPECT_TRUE(
        std::string_view(s.output()).substr(before).starts_with(terminalProtocol::clearScreen))
        << "no echo of the key";
    ASSERT_TRUE(placeWager(s, 3));
    EXPECT_EQ(s.output().find(invalidWager, before), std::string::npos) << s.output();
}

INSTANTIATE_TEST_SUITE_P(KeyWait, KeyAfterGame, testing::Values(multiByteKeys[0], multiByteKeys[4]),
                         [](const auto &info) { return std::string(info.param.name); });

// What remains of the hold line waits in standard input's buffer: the key wait neither takes
// it nor ends because of it, and the next game's wager prompt reads it without a new line.
TEST(KeyWait, PendingLineRestNeitherSatisfiesNorFeedsTheWait) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(placeWager(s, 2));
    ASSERT_TRUE(holdAndSettle(s, "12345 7"));
    EXPECT_FALSE(s.waitFor(terminalProtocol::clearScreen, 300ms))
        << "the game went on without a key";
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(s.waitFor(holdPrompt)) << "the 7 was taken as the next wager";
    EXPECT_NE(s.output().find(onTerminal(screenText::fill(screenText::boardWager, {"7"}))),
              std::string::npos);
}

// Ctrl-D on an empty line ends standard input: a newline, status 0, the terminal as found
// (its modes, and the normal screen).
class EndOfInput : public testing::TestWithParam<const char *> {};

TEST_P(EndOfInput, EndsWithStatusZero) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    if (std::string_view(GetParam()) == "hold") {
        ASSERT_TRUE(placeWager(s, 4));
    }
    ASSERT_TRUE(s.send("\x04"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status) << "still running after the end of input";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(s.drain(),
              onTerminal(screenText::inputEnded) + std::string(terminalProtocol::altScreenLeave));
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
}

INSTANTIATE_TEST_SUITE_P(Prompts, EndOfInput, testing::Values("wager", "hold"));

// Ctrl-C at a key wait ends the game by SIGINT and leaves canonical echo mode behind.
class CtrlC : public testing::TestWithParam<const char *> {};

TEST_P(CtrlC, AtKeyWaitEndsBySigintWithTerminalRestored) {
    ptySession s(pokerCommand());
    if (std::string_view(GetParam()) == "afterGame") {
        ASSERT_TRUE(passTitle(s));
        ASSERT_TRUE(placeWager(s, 1));
        ASSERT_TRUE(holdAndSettle(s, "12345"));
    } else {
        ASSERT_TRUE(s.waitFor(titleScreen));
        ASSERT_TRUE(atKeyWait(s));
    }
    ASSERT_TRUE(s.send("\x03"));
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status) << "still running after Ctrl-C";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << *status;
    const termios after = s.modes();
    EXPECT_TRUE((after.c_lflag & (ICANON | ECHO)) == (ICANON | ECHO));
    EXPECT_TRUE(sameLineModes(after, s.initialModes()));
}

INSTANTIATE_TEST_SUITE_P(Waits, CtrlC, testing::Values("title", "afterGame"));

} // namespace
