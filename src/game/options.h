// The command line: which options were given, and the texts the options print.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "console/console.h"

struct gameOptions {
    bool help = false;                  // -h, --help
    bool version = false;               // --version
    bool coach = false;                 // --coach
    bool warn = false;                  // --warn, which turns the coach on as well
    bool compact = false;               // --compact
    bool odds = false;                  // --odds
    bool strategy = false;              // --strategy
    std::optional<std::string> analyse; // --analyse HAND (or --analyse=HAND): the hand
    std::optional<std::string> start;   // --start N, with --analyse: where the deal started
    // The option that was given without the value it needs (--analyse last on the line).
    std::optional<std::string> missingValue;
    // The first argument that is not an option of the game; the run then ends with a usage
    // error whatever else was given.
    std::optional<std::string> unknown;
    // True when that argument is an operand, not an unknown option: it comes after "--", or
    // it is "-" or does not start with '-'. The game takes no operands.
    bool unknownIsOperand = false;
    // The first option given again with another value (--analyse A --analyse B). An option
    // given again with the same value, or a flag given again, counts once.
    std::optional<std::string> repeated;
    // The first two options, as typed and in their order, that do not go together.
    std::optional<std::pair<std::string, std::string>> conflict;
    // The first option (in the order of --help) whose value fails its check, and what is
    // wrong with the value.
    std::optional<std::pair<std::string, std::string>> badValue;
};

// Reads the arguments after the program's name (argv[1] to argv[argc - 1]); "--" ends the
// options, and every argument after it is an operand. Touches nothing.
gameOptions parseOptions(int argc, const char *const argv[]);

// The usage, for --help: what the game is, its keys, the window it needs and its options; the
// keys and where the rules are written as in the kind of console given.
std::string helpText(consoleKind on);
// "kavrel-poker <version>" and a line end, for --version.
std::string versionText();
// The program's name as it was started (its argv[0] as given, set by main), which the usage
// errors name, so that their hint runs as typed; "kavrel-poker" until it is set.
void setProgramName(const std::string &name);
const std::string &programName();
// A usage error's two lines for standard error: "<program>: <what>", then the hint to try
// "<program> --help".
std::string usageError(const std::string &what);
// The usage error for standard error when the command line cannot be run, the first of: an
// argument not understood, an option without its value, an option repeated with another
// value, two options that do not go together, --start without --analyse, a value that is not
// one. Nothing when it can be run.
std::optional<std::string> usageErrorText(const gameOptions &options);
// The two lines for standard error when an argument is not understood: an unknown option,
// or an operand.
std::string unknownOptionText(const std::string &argument);
std::string extraOperandText(const std::string &argument);
// The two lines for standard error when --start comes without --analyse, which it needs.
std::string startAloneText();
// The two lines for standard error when an option comes without its value.
std::string missingValueText(const std::string &option);
// The two lines for standard error when an option is given twice with different values.
std::string repeatedOptionText(const std::string &option);
// The two lines for standard error when two options that do not go together are given.
std::string conflictText(const std::string &first, const std::string &second);
// The lines for standard error when an option's value is not one: the option, what is wrong
// with the value (as its check words it), and where to look.
std::string badValueText(const std::string &option, const std::string &wrong);
