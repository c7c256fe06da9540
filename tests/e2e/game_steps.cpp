/*
 * Steps that the terminal tests share: they build the command line that starts the game, then
 * drive it through a pseudo-terminal from one wait to the next. A step sends keys and waits for
 * printed text or for the terminal's modes, and returns false at the first thing that fails. Steps
 * build on the state the one before left, so the order is title, wager, hold; reach chains them up
 * to the wait asked for.
 */
#include "game_steps.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "board_model.h"

// The launcher's words come before the game's path: a launcher of "valgrind -q" gives three words,
// an unset one the path alone. It is split at whitespace without regard to quotes, so no launcher
// word can hold a blank.
std::vector<std::string> pokerCommand() {
    std::vector<std::string> words;
    const char *launcher = std::getenv("KAVREL_E2E_LAUNCHER");
    std::istringstream in(launcher != nullptr ? launcher : "");
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    words.emplace_back(KAVREL_POKER_PATH);
    return words;
}

// Single quotes keep the shell from splitting or expanding a word, provided the word has no single
// quote of its own.
std::string pokerShellWords() {
    std::string line;
    for (const std::string &word : pokerCommand()) {
        line += (line.empty() ? "'" : " '") + word + "'";
    }
    return line;
}

// With exec the command takes the shell's place and keeps its process id, so signals and the exit
// status are not the shell's. The text in after is left unquoted for the shell to parse, as a
// redirection needs.
std::vector<std::string> pokerShellCommand(const std::string &after) {
    return {"/bin/sh", "-c", "exec " + pokerShellWords() + " " + after};
}

// env reads words as assignments until one has no equals sign, so the assignments must come first
// and the command's first word must not contain one.
std::vector<std::string> withVariables(const std::vector<std::string> &assignments,
                                       const std::vector<std::string> &command) {
    std::vector<std::string> words = {"/usr/bin/env"};
    words.insert(words.end(), assignments.begin(), assignments.end());
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

std::optional<std::string> fakeTimeLibrary() {
    const std::string path = KAVREL_FAKETIME_LIBRARY;
    if (path.empty() || ::access(path.c_str(), R_OK) != 0) {
        return std::nullopt;
    }
    return path;
}

// The %s format makes FAKETIME a count of seconds since the epoch; given as a plain absolute time,
// it holds the clock still.
std::vector<std::string> clockPinnedAt(std::int64_t second, const std::string &fakeTime) {
    std::vector<std::string> assignments = {"LD_PRELOAD=" + fakeTime, "FAKETIME_FMT=%s",
                                            "FAKETIME=" + std::to_string(second)};
    // A sanitizer build's runtime wants to come first among the libraries; here libfaketime
    // does, which is harmless.
    const char *asan = std::getenv("ASAN_OPTIONS");
    // The assignment replaces the inherited variable, so its options are copied in first; the
    // added one comes last and wins over an earlier setting.
    assignments.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                          ":verify_asan_link_order=0");
    return assignments;
}

// A key wait and a prompt read keys alike; the prompt, which edits its line itself, also turns
// the terminal's extensions (IEXTEN) off.
bool inKeyMode(const termios &modes) {
    return (modes.c_lflag & (ICANON | ECHO | IEXTEN)) == IEXTEN;
}

bool inPromptMode(const termios &modes) { return (modes.c_lflag & (ICANON | ECHO | IEXTEN)) == 0; }

// False also when no status came. The status read is not handed back, so a test that accepts
// either of two signals calls waitStatus itself.
bool stoppedBy(ptySession &s, int sig) {
    const std::optional<int> status = s.waitStatus();
    return status && WIFSTOPPED(*status) && WSTOPSIG(*status) == sig;
}

bool continued(ptySession &s) {
    const std::optional<int> status = s.waitStatus();
    return status && WIFCONTINUED(*status);
}

bool atKeyWait(ptySession &s) { return s.waitForLocalModeValues(ICANON | ECHO | IEXTEN, IEXTEN); }

bool atPrompt(ptySession &s) { return s.waitForLocalModeValues(ICANON | ECHO | IEXTEN, 0); }

// The title's text can arrive before the game has changed the terminal's modes, so the key is sent
// only once the key wait's modes are seen.
bool passTitle(ptySession &s) {
    return s.waitFor(titleScreen) && atKeyWait(s) && s.send("k") && s.waitFor(wagerPrompt);
}

bool placeWager(ptySession &s, int chipsToStake) {
    return s.send(std::to_string(chipsToStake) + "\n") && s.waitFor(holdPrompt);
}

// An empty word sends Enter alone, which keeps the hold when the game has asked again. The hold
// prompt has IEXTEN off, so its own modes cannot pass for the key wait.
bool holdAndSettle(ptySession &s, std::string_view holdWord) {
    if (!s.send(std::string(holdWord) + "\n") || !atKeyWait(s)) {
        return false;
    }
    s.drain(); // the settlement screen went out before the wait began
    return true;
}

const char *nameOf(waitKind w) {
    switch (w) {
    case waitKind::wagerPrompt:
        return "WagerPrompt";
    case waitKind::holdPrompt:
        return "HoldPrompt";
    case waitKind::keyWait:
        return "KeyWait";
    case waitKind::revealPause:
        return "RevealPause";
    }
    return "";
}

// GoogleTest finds this by its name and prints a wait as a word in its messages.
void PrintTo(waitKind w, std::ostream *os) { *os << nameOf(w); }

bool reach(ptySession &s, waitKind w) {
    if (!passTitle(s)) {
        return false;
    }
    if (w == waitKind::wagerPrompt) {
        return true;
    }
    if (!placeWager(s, 1)) {
        return false;
    }
    if (w == waitKind::holdPrompt) {
        return true;
    }
    // Holding all five cards draws none, so the game settles without a reveal pause.
    if (w == waitKind::keyWait) {
        return holdAndSettle(s, "12345");
    }
    // Card 5 is replaced; the board drawn before the reveals goes out as the pause begins.
    return s.send("1234\n") && s.waitFor(boardEndOnTerminal()) && s.waitFor(boardEndOnTerminal());
}

std::string boardEndOnTerminal() { return onTerminal(boardModel::boardEnd()); }

// The carriage returns are put back so that the screen can be matched against the terminal's raw
// output when it is drawn again.
std::string currentScreen(const ptySession &s) {
    return withCarriageReturns(splitScreens(s.output()).back());
}

// The fields are compared one by one: a memcmp of the whole structure would also take in padding
// and the line speeds.
bool sameLineModes(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
