// Short randomised runs of the game under a pseudo-terminal: random keys (digits, Enter,
// letters, arrows, escapes, Ctrl-Z), window sizes, stops and continues, then an ending of one
// kind or another. Whatever came, at every stop and at the end the terminal is as it was found
// (its modes, the normal screen), the game ends when asked and leaves none of the keys typed
// for it to the shell. Each seed gives one fixed
// series of steps; their timing varies from run to run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <random>
#include <string>
#include <thread>

#include "game_steps.h"

namespace {

const std::string altScreenOn = "\x1b[?1049h";
const std::string altScreenOff = "\x1b[?1049l";

// The output leaves the alternate screen after it last entered it (or never entered it).
bool onNormalScreen(const std::string &out) {
    const std::size_t on = out.rfind(altScreenOn);
    return on == std::string::npos ||
           (out.rfind(altScreenOff) != std::string::npos && out.rfind(altScreenOff) > on);
}

std::string randomKeys(std::mt19937 &random) {
    static const char *const pieces[] = {
        "1",  "2",    "5",   "10",     "0",      "12345",  "\r",   "\r",   "\r",
        "k",  " ",    "ab",  "\x1b[A", "\x1b[D", "\x1bOP", "\x7f", "\x15", "99",
        "\n", "\x1b", "3\r", "1\r",    "1234\r", "\x1a",   "\x17"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(1, 4);
    std::string keys;
    for (int n = count(random); n > 0; --n) {
        keys += pieces[pick(random)];
    }
    return keys;
}

enum class ending { typedCtrlC, sigterm, sighup, endOfInput };

class RandomRun : public testing::TestWithParam<unsigned> {};

TEST_P(RandomRun, LeavesTheTerminalAsFound) {
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> columns(60, 200);
    std::uniform_int_distribution<int> rows(15, 60);
    ptySession s(pokerCommand(), {static_cast<unsigned short>(columns(random)),
                                  static_cast<unsigned short>(rows(random))});
    bool stopped = false;
    int stops = 0;
    const auto checkStatus = [&](int status) {
        if (WIFSTOPPED(status)) {
            stopped = true;
            ++stops;
            s.readFor(50ms);
            EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "modes at stop " << stops;
            EXPECT_TRUE(onNormalScreen(s.output())) << "on the alternate screen at stop " << stops;
        } else if (WIFCONTINUED(status)) {
            stopped = false;
        }
        return WIFEXITED(status) || WIFSIGNALED(status);
    };
    for (int step = 0; step < 40; ++step) {
        const int r = percent(random);
        if (stopped) {
            ASSERT_TRUE(s.toForeground());
        } else if (r < 60) {
            s.send(randomKeys(random));
        } else if (r < 75) {
            s.resize({static_cast<unsigned short>(columns(random)),
                      static_cast<unsigned short>(rows(random))});
        } else if (r < 88) {
            kill(s.pid(), SIGTSTP);
        } else {
            kill(s.pid(), SIGCONT); // a continue that ends no stop
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(percent(random)));
        while (const std::optional<int> status = s.waitStatus(10ms)) {
            if (checkStatus(*status)) {
                // Game over, or a key that ended it: the terminal as found.
                s.drain();
                EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));
                EXPECT_TRUE(onNormalScreen(s.output()));
                return;
            }
        }
    }
    if (stopped) {
        ASSERT_TRUE(s.toForeground());
    }
    const ending e = static_cast<ending>(percent(random) % 4);
    switch (e) {
    case ending::typedCtrlC:
        s.send("\x03");
        break;
    case ending::sigterm:
        kill(s.pid(), SIGTERM);
        break;
    case ending::sighup:
        kill(s.pid(), SIGHUP);
        break;
    case ending::endOfInput:
        break;
    }
    std::optional<int> status;
    for (int tries = 0; tries < 40 && !status; ++tries) {
        if (e == ending::endOfInput) {
            s.send("\x15\x04"); // an empty line first: Ctrl-D ends only an empty one
        }
        while (const std::optional<int> next = s.waitStatus(250ms)) {
            if (checkStatus(*next)) {
                status = next;
                break;
            }
            if (stopped) {
                s.toForeground();
            }
        }
        if (!status && stopped) {
            s.toForeground();
        }
    }
    ASSERT_TRUE(status) << "the game did not end";
    s.drain();
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes())) << "modes at the end";
    EXPECT_TRUE(onNormalScreen(s.output())) << "left on the alternate screen";
    EXPECT_EQ(s.typedAhead(), "") << "keys typed for the game left for the shell";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Range(1U, 7U));

} // namespace
