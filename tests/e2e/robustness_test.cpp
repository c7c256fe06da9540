// Hostile input and every way the game can be stopped, through the real terminal: the game
// never crashes or hangs, and the terminal always gets its modes back.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>

#include "game_steps.h"
#include "terminal_protocol.h"

namespace {

// The checks below would prove nothing if the modes a program leaves behind did not show.
TEST(Harness, SeesTheModesAProgramLeavesBehind) {
    ptySession s({"/bin/sh", "-c", "stty -icanon -echo"});
    ASSERT_TRUE(s.waitExit());
    EXPECT_FALSE(sameLineModes(s.modes(), s.initialModes()));
    EXPECT_EQ(s.modes().c_lflag & (ICANON | ECHO), 0u);
}

// Bytes a player could type that are not special to the terminal (no signal, erase, end of
// file, flow control or line end) and not white space, high bytes first.
std::string junk(const termios &modes, std::size_t size) {
    std::string allowed;
    for (int b = 255; b >= 1; --b) {
        const char c = static_cast<char>(b);
        bool special = c == ' ' || (c >= '\t' && c <= '\r');
        for (const cc_t control : modes.c_cc) {
            special = special || static_cast<char>(control) == c;
        }
        if (!special) {
            allowed += c;
        }
    }
    std::string out;
    while (out.size() < size) {
        out += allowed;
    }
    out.resize(size);
    return out;
}

enum class prompt { wager, hold };

struct lineCase {
    const char *name;
    prompt at;
    std::string (*line)(const termios &modes); // without its line end
};

// A 100 KB line: a canonical terminal passes its first 4095 bytes, a non-canonical one all.
const lineCase hostileLines[] = {
    {"HugeNumber", prompt::wager, [](const termios &) { return std::string(100'000, '9'); }},
    {"HugeWord", prompt::wager, [](const termios &) { return std::string(100'000, 'x'); }},
    {"Junk", prompt::wager, [](const termios &m) { return junk(m, 3000); }},
    {"Nuls", prompt::wager, [](const termios &) { return std::string(8, '\0'); }},
    {"NulBeforeNumber", prompt::wager,
     [](const termios &) {
         return std::string("\0"
                            "5",
                            2);
     }},
    {"HugeWord", prompt::hold, [](const termios &) { return "12345" + std::string(100'000, 'x'); }},
    {"Junk", prompt::hold, [](const termios &m) { return "12345" + junk(m, 3000); }},
    {"Nuls", prompt::hold, [](const termios &) { return "12345" + std::string(8, '\0'); }},
};

void PrintTo(const lineCase &c, std::ostream *os) {
    *os << (c.at == prompt::wager ? "wager " : "hold ") << c.name;
}

class HostileLine : public testing::TestWithParam<std::tuple<lineCase, bool>> {};

// At the wager prompt the line is rejected and the prompt comes back; at the hold prompt it is
// a hold word like any other. Either way the game goes on normally afterwards.
TEST_P(HostileLine, IsSurvived) {
    const auto &[c, canonical] = GetParam();
    ptySession s = canonical
                       ? ptySession(pokerCommand())
                       : ptySession({"/bin/sh", "-c", "stty -icanon; exec " + pokerShellWords()});
    ASSERT_TRUE(passTitle(s));
    if (c.at == prompt::hold) {
        ASSERT_TRUE(placeWager(s, 3));
    }
    ASSERT_TRUE(s.send(c.line(s.modes()) + "\n", 20s));
    if (c.at == prompt::wager) {
        ASSERT_TRUE(s.waitFor(invalidWager, 20s));
        ASSERT_TRUE(s.waitFor(wagerPrompt));
        ASSERT_TRUE(placeWager(s, 3));
        ASSERT_TRUE(holdAndSettle(s, "12345"));
    } else {
        ASSERT_TRUE(atKeyWait(s)) << "no settlement";
    }
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt)) << "the next game did not start";
    EXPECT_TRUE(s.drain().empty());
}

INSTANTIATE_TEST_SUITE_P(Prompts, HostileLine,
                         testing::Combine(testing::ValuesIn(hostileLines), testing::Bool()),
                         [](const auto &info) {
                             const lineCase &c = std::get<0>(info.param);
                             return std::string(c.at == prompt::wager ? "Wager" : "Hold") + c.name +
                                    (std::get<1>(info.param) ? "Canonical" : "NonCanonical");
                         });

class SignalAtWait : public testing::TestWithParam<std::tuple<int, waitKind>> {};

// The terminal as found: its modes, and the normal screen with the player's history.
TEST_P(SignalAtWait, EndsByTheSignalWithTerminalRestored) {
    const auto [sig, w] = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, w));
    ASSERT_EQ(kill(s.pid(), sig), 0);
    const std::optional<int> status = s.waitExit();
    ASSERT_TRUE(status) << "still running";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig) << *status;
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
    s.drain();
    EXPECT_TRUE(s.output().ends_with(terminalProtocol::altScreenLeave))
        << "still on the alternate screen";
}

INSTANTIATE_TEST_SUITE_P(Waits, SignalAtWait,
                         testing::Combine(testing::Values(SIGINT, SIGQUIT, SIGTERM, SIGHUP),
                                          testing::ValuesIn(everyWait)),
                         [](const auto &info) {
                             return std::string(sigabbrev_np(std::get<0>(info.param))) +
                                    nameOf(std::get<1>(info.param));
                         });

class HangUpAtWait : public testing::TestWithParam<waitKind> {};

// Closing the terminal window: the game is no session leader here (the harness's leader
// ignores SIGHUP and outlives it), so no SIGHUP comes and it has to notice the end of input
// itself, at once and without spinning. Whatever it writes next (at the latest the newline
// for the end of input) fails with EIO, which ends it with status 1 as any other output error.
TEST_P(HangUpAtWait, EndsTheGameWithTheOutputError) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, GetParam()));
    s.hangUp();
    const std::optional<int> status = s.waitExit(5s);
    ASSERT_TRUE(status) << "still running after the hang-up";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
}

INSTANTIATE_TEST_SUITE_P(Waits, HangUpAtWait, testing::ValuesIn(everyWait), waitName());

class Suspend : public testing::TestWithParam<waitKind> {};

// Ctrl-Z stops the game with the terminal as it was found (modes, normal screen); after the
// continue the game takes the alternate screen again, redraws the screen of the wait in full,
// prompt included, and the wait goes on, also after a second stop. The game then plays on.
TEST_P(Suspend, StopPutsTheTerminalBackAndContinueRedraws) {
    const waitKind w = GetParam();
    ptySession s(pokerCommand());
    ASSERT_TRUE(reach(s, w));
    s.drain();
    const std::string screen = currentScreen(s);
    for (int stop = 1; stop <= 2; ++stop) {
        SCOPED_TRACE(stop);
        ASSERT_TRUE(s.send("\x1a"));
        std::optional<int> status = s.waitStatus();
        ASSERT_TRUE(status && WIFSTOPPED(*status) && WSTOPSIG(*status) == SIGTSTP)
            << status.value_or(-1);
        EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "stopped in key mode";
        EXPECT_TRUE(s.waitFor(terminalProtocol::altScreenLeave, 1s))
            << "stopped on the alternate screen";

        ASSERT_EQ(kill(s.pid(), SIGCONT), 0);
        status = s.waitStatus();
        ASSERT_TRUE(status && WIFCONTINUED(*status)) << status.value_or(-1);
        ASSERT_TRUE(s.waitFor(std::string(terminalProtocol::altScreenEnter) +
                              std::string(terminalProtocol::clearScreen) + screen))
            << "no redraw of the screen of the wait: " << s.unmatched();
    }
    switch (w) {
    case waitKind::wagerPrompt:
        ASSERT_TRUE(placeWager(s, 1)) << "the stop ended the read";
        break;
    case waitKind::holdPrompt:
        ASSERT_TRUE(holdAndSettle(s, "12345")) << "the stop ended the read";
        break;
    case waitKind::keyWait:
        ASSERT_TRUE(atKeyWait(s));
        EXPECT_FALSE(s.waitFor(terminalProtocol::clearScreen, 200ms)) << "the stop ended the wait";
        ASSERT_TRUE(s.send("k"));
        ASSERT_TRUE(s.waitFor(wagerPrompt));
        EXPECT_TRUE(s.output().ends_with(wagerPrompt)) << "the key was echoed or leaked";
        ASSERT_TRUE(placeWager(s, 1));
        break;
    case waitKind::revealPause:
        ASSERT_TRUE(atKeyWait(s)) << "the game did not go on to settlement";
        break;
    }
}

// No instantiation name, so that the tests are named Suspend.*: the valgrind run leaves them
// out, since under valgrind a stop raised in the game's own handler does not stop it.
INSTANTIATE_TEST_SUITE_P(, Suspend, testing::ValuesIn(everyWait), waitName());

// A change of window size at a prompt is no end of input: the read goes on.
bool resizeSeveralTimes(ptySession &s) {
    for (const unsigned short columns : {140, 132, 150, 132}) {
        s.drain(); // the game is back in its read by now
        if (!s.resize({columns, 50})) {
            return false;
        }
    }
    return true;
}

TEST(Resize, AtThePromptsTheGameGoesOn) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    ASSERT_TRUE(resizeSeveralTimes(s));
    ASSERT_TRUE(placeWager(s, 1)) << "a resize ended the wager's read";
    ASSERT_TRUE(resizeSeveralTimes(s));
    ASSERT_TRUE(holdAndSettle(s, "12345")) << "a resize ended the hold word's read";
}

} // namespace
