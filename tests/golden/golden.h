// The golden transcripts: whole runs of the game kept in this folder, each as the lines a
// player types (NAME.in) and everything the terminal receives (NAME.out), and the table of
// how each run is made. The unit tests play every run through the scripted console, the
// end-to-end tests play it with the real binary under a pseudo-terminal.
//
// NAME.in: one line typed at each prompt, in order; lines starting with '#' are comments.
// Every key wait is answered with one key press. When the lines are used up, the next prompt
// gets the end of input (Ctrl-D).
//
// NAME.out: the output as a UTF-8 (or, under a non-UTF-8 locale, ASCII) terminal shows it,
// with the player's typing echoed, "\n" line ends and the tabs as they are. Each escape
// sequence stands on a line of its own as a marker, <<name>>, named as in the terminal's
// protocol (tests/support/terminal_protocol.h: <<clearScreen>>, <<altScreenEnter>>,
// <<altScreenLeave>>). Where the output does
// not end a line before a marker, or at the very end, the line that follows it is
// "\ no line end" (as diff writes it).
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace golden {

// Where the game's standard output goes.
enum class output {
    terminal,     // a terminal with TERM=xterm: escape sequences, the alternate screen
    dumbTerminal, // a terminal with TERM=dumb: plain text
    pipe,         // a pipe to cat on the terminal: plain text, no window size
};

struct run {
    const char *name;   // the test's name
    const char *file;   // NAME of NAME.in and NAME.out
    std::int64_t clock; // the calendar second the clock stands still at; every game seeds
                        // the dealer from it, so each game of a run deals the same hand
    int columns;        // the terminal window
    int rows;
    bool ascii; // a locale of another character set (ASCII board) instead of UTF-8
    output to;
    bool coach = false; // started with --coach
    bool warn = false;  // started with --warn (which plays with the coach)
};

// Every golden run.
std::span<const run> runs();
// A run by its name, in test messages.
inline void PrintTo(const run &r, std::ostream *os) { *os << r.name; }

// The key pressed at every key wait.
inline constexpr std::string_view anyKey = "k";

// The path of tests/golden/NAME.EXTENSION.
std::string pathOf(std::string_view name, std::string_view extension);
// The whole file; throws when it cannot be read.
std::string readFile(const std::string &path);
void writeFile(const std::string &path, std::string_view text);

// The lines of an input script to type, comments left out, without their line ends.
std::vector<std::string> typedLines(std::string_view script);

// What the terminal received ("\n" line ends) written down as a transcript, and back.
std::string transcriptOf(std::string_view received);
std::string receivedOf(std::string_view transcript);

// A golden file of several answers, each under a header line that starts with `lead` ("$ "
// before a command line): the lines under the header `lead + name` up to the next header,
// their line ends kept. Throws when the file has no such header.
std::string sectionOf(std::string_view text, std::string_view lead, std::string_view name);
// The same, from tests/golden/FILE.out.
std::string sectionOfFile(std::string_view file, std::string_view lead, std::string_view name);

// True when KAVREL_UPDATE_GOLDEN is set (and not "0"): the scripted runs write the .out files
// instead of comparing with them.
bool updating();

// What a test compares its text with: tests/golden/NAME.out as it is, or, when updating, the
// text itself, written there first.
std::string expectedOrWritten(std::string_view name, std::string_view text);

} // namespace golden
