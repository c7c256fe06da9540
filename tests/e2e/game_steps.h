// Steps of a game as a player at the terminal takes them, for the end-to-end tests, and the
// texts they wait for, from the tests' texts (the game's own, for its prompts and titles) as the
// terminal shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"
#include "screen_texts.h"

inline const std::string titleScreen = onTerminal(screenText::title);
inline const std::string wagerPrompt = onTerminal(screenText::wagerPrompt);
inline const std::string holdPrompt = onTerminal(screenText::holdPrompt);
inline const std::string invalidWager = onTerminal(screenText::invalidWager);

// The command that starts the game binary under test: the words of KAVREL_E2E_LAUNCHER, if
// set (a memory checker, say), then the binary's path.
std::vector<std::string> pokerCommand();

// pokerCommand() as words of a shell command line, quoted.
std::string pokerShellWords();
// /bin/sh -c running the game binary under test with the given arguments and redirections
// after it ("--help 2>/dev/null").
std::vector<std::string> pokerShellCommand(const std::string &after);
// The command started through env with the given variables set ("TERM=dumb").
std::vector<std::string> withVariables(const std::vector<std::string> &assignments,
                                       const std::vector<std::string> &command);

// libfaketime (Debian package faketime), where CMake found it; nothing when it is missing.
std::optional<std::string> fakeTimeLibrary();
// The variables (for withVariables) that stop the calendar clock at the given second, with
// libfaketime preloaded: every game then seeds the dealer alike.
std::vector<std::string> clockPinnedAt(std::int64_t second, const std::string &fakeTime);

// Waits for the title screen's key wait, presses a key, and waits for the first wager prompt.
bool passTitle(ptySession &s);
// From a wager prompt: stakes the wager and waits for the hold prompt.
bool placeWager(ptySession &s, int chipsToStake);
// From the hold prompt: enters the hold word, waits for the key wait after settlement and
// moves past the settlement's output.
bool holdAndSettle(ptySession &s, std::string_view holdWord);
// True when the program waits for a key: the terminal is in non-canonical no-echo mode.
bool inKeyMode(const termios &modes);
// True when the program reads a prompt's line key by key: as a key wait, and IEXTEN off.
bool inPromptMode(const termios &modes);
// The program's next change of state is a stop by sig; a continue.
bool stoppedBy(ptySession &s, int sig);
bool continued(ptySession &s);
// Waits until the program waits for a key.
bool atKeyWait(ptySession &s);
// Waits until the program reads a prompt's line key by key.
bool atPrompt(ptySession &s);

// The kinds of wait a game has.
enum class waitKind { wagerPrompt, holdPrompt, keyWait, revealPause };
inline constexpr waitKind everyWait[] = {waitKind::wagerPrompt, waitKind::holdPrompt,
                                         waitKind::keyWait, waitKind::revealPause};
const char *nameOf(waitKind w);
void PrintTo(waitKind w, std::ostream *os);
// Names a parameterized test after its wait (for INSTANTIATE_TEST_SUITE_P).
struct waitName {
    template <class Info> std::string operator()(const Info &info) const {
        return nameOf(info.param);
    }
};
// Takes a fresh game to the given wait: a wager of 1, then for the key wait after the game
// every card held, and for the reveal pause card 5 replaced (the pause has just begun).
bool reach(ptySession &s, waitKind w);

// The last lines of a whole board as the terminal shows them: the card labels, then the
// bottom rule.
std::string boardEndOnTerminal();
// The screen on show when a wait is reached, as the terminal delivers it.
std::string currentScreen(const ptySession &s);

// Terminal modes as a key wait must leave them: canonical, echo and signals as they were.
bool sameLineModes(const termios &a, const termios &b);
