// The golden transcripts (tests/golden) played by the real binary under a pseudo-terminal, with
// the clock pinned by libfaketime: what the terminal receives is the .out, byte for byte. Each
// line of the .in is typed once the game shows a prompt, each key wait gets a key, and the
// prompt after the last line gets Ctrl-D. Every run ends with status 0 and the terminal's
// modes as they were found, and the reveals after a hold take a second per card drawn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "game_steps.h"
#include "golden.h"

namespace {

using clock_type = std::chrono::steady_clock;

// The game started as the run says, its clock standing still at the run's second.
std::vector<std::string> commandFor(const golden::run &r, const std::string &fakeTime) {
    std::vector<std::string> assignments = clockPinnedAt(r.clock, fakeTime);
    assignments.push_back(std::string("LC_ALL=") + (r.ascii ? "en_US.ISO-8859-1" : "C.UTF-8"));
    if (r.to == golden::output::dumbTerminal) {
        assignments.emplace_back("TERM=dumb");
    }
    std::vector<std::string> options;
    if (r.coach) {
        options.emplace_back("--coach");
    }
    if (r.warn) {
        options.emplace_back("--warn");
    }
    if (r.to == golden::output::pipe) {
        std::string words = pokerShellWords();
        for (const std::string &o : options) {
            words += " " + o;
        }
        return withVariables(assignments, {"/bin/sh", "-c", words + " | cat"});
    }
    std::vector<std::string> command = pokerCommand();
    command.insert(command.end(), options.begin(), options.end());
    return withVariables(assignments, command);
}

// The cards a hold word replaces: those whose digit it does not hold.
int cardsDrawn(std::string_view holdWord) {
    int drawn = 0;
    for (char digit = '1'; digit <= '5'; ++digit) {
        drawn += holdWord.substr(0, 5).find(digit) == std::string_view::npos ? 1 : 0;
    }
    return drawn;
}

// A prompt's words on its last line, as both layouts end with them (the compact board lays
// them out at its own margin).
std::string wordsOf(const std::string &prompt) {
    return prompt.substr(prompt.find_last_of("\t\n") + 1);
}
const std::string wagerWords = wordsOf(wagerPrompt);
const std::string holdWords = wordsOf(holdPrompt);

class Golden : public testing::TestWithParam<golden::run> {};

TEST_P(Golden, TerminalRunMatchesTheTranscript) {
    const golden::run &r = GetParam();
    if (golden::updating()) {
        GTEST_SKIP() << "KAVREL_UPDATE_GOLDEN is set: the scripted runs are rewriting the "
                        "transcripts; run again without it to compare";
    }
    const std::optional<std::string> fakeTime = fakeTimeLibrary();
    if (!fakeTime) {
        GTEST_FAIL() << "libfaketime is gone since configuring (Debian package faketime): "
                        "the runs need the clock pinned";
    }
    const std::vector<std::string> lines =
        golden::typedLines(golden::readFile(golden::pathOf(r.file, "in")));
    const std::string expected = golden::readFile(golden::pathOf(r.file, "out"));

    ptySession s(commandFor(r, *fakeTime),
                 {static_cast<unsigned short>(r.columns), static_cast<unsigned short>(r.rows)});
    std::size_t nextLine = 0;
    std::size_t answeredAt = 0; // the output's length when the last key or line was sent
    std::optional<clock_type::time_point> heldAt;
    int drawn = 0;
    // The last prompt answered was the hold prompt: the next one is then --warn asking again,
    // before any card is drawn.
    bool lastWasHold = false;
    // The reveals after a hold word, checked at whatever comes next.
    const auto checkReveals = [&] {
        if (heldAt) {
            EXPECT_GE(clock_type::now() - *heldAt, std::chrono::seconds(drawn))
                << "a second's pause before each of the " << drawn << " cards drawn";
            heldAt.reset();
        }
    };
    std::optional<int> status;
    const auto deadline = clock_type::now() + 100s;
    while (!status) {
        ASSERT_LT(clock_type::now(), deadline)
            << "the game stopped answering; it last wrote:\n"
            << golden::transcriptOf(withoutCarriageReturns(s.output().substr(answeredAt)));
        s.readFor(10ms);
        status = s.waitStatus(0ms);
        const std::string &out = s.output();
        if (status || out.size() == answeredAt) {
            continue; // nothing new since the last answer
        }
        const termios modes = s.modes();
        // A prompt reads its line key by key on a terminal, in canonical mode from a pipe.
        const bool readsLine = inPromptMode(modes) || (modes.c_lflag & ICANON) != 0;
        if (readsLine && (out.ends_with(wagerWords) || out.ends_with(holdWords))) {
            const bool hold = out.ends_with(holdWords);
            const bool askedAgain = hold && lastWasHold;
            if (askedAgain) {
                heldAt.reset(); // nothing was drawn yet; the reveals follow this answer
            } else {
                checkReveals();
            }
            lastWasHold = hold;
            answeredAt = out.size();
            if (nextLine == lines.size()) {
                ASSERT_TRUE(s.send("\x04")); // Ctrl-D: the end of input
                continue;
            }
            const std::string &line = lines[nextLine++];
            if (hold) {
                heldAt = clock_type::now();
                // Enter at the prompt asked again keeps the hold typed first.
                if (!askedAgain || !line.empty()) {
                    drawn = cardsDrawn(line);
                }
            }
            ASSERT_TRUE(s.send(line + "\n"));
        } else if (inKeyMode(modes)) {
            checkReveals();
            lastWasHold = false;
            ASSERT_TRUE(s.send(golden::anyKey));
            answeredAt = out.size();
        }
    }
    checkReveals();
    s.drain(100ms);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    EXPECT_EQ(nextLine, lines.size()) << "the game ended before the script did";
    EXPECT_TRUE(sameLineModes(s.modes(), s.initialModes()));

    const std::string received = withoutCarriageReturns(s.output());
    EXPECT_EQ(golden::transcriptOf(received), expected) << golden::pathOf(r.file, "out");
    EXPECT_EQ(s.output(), withCarriageReturns(golden::receivedOf(expected))) << "byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden,
                         testing::ValuesIn(golden::runs().begin(), golden::runs().end()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
