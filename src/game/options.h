// The command line: which options were given, and the texts the options print.
#pragma once

#include <optional>
#include <string>
#include <string_view>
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
// The answer to --version; %s: the version project() names.
inline constexpr std::string_view versionForm = "kavrel-poker %s\n";
// That line for this build, for --version.
std::string versionText();
// The program's name as it was started (its argv[0] as given, set by main), which the usage
// errors name, so that their hint runs as typed; "kavrel-poker" until it is set.
void setProgramName(const std::string &name);
const std::string &programName();
// A usage error's lines for standard error; %s: the program's name, what is wrong, the name
// again in the hint.
inline constexpr std::string_view usageErrorForm =
    "%s: %s\nTry '%s --help' for more information.\n";
// What is wrong, in a usage error. In the first two, %s is the argument with its control
// characters escaped (\t, \033) and cut to fit a line; in the others an option as typed.
inline constexpr std::string_view unknownOptionForm = "unknown option '%s'";
inline constexpr std::string_view extraOperandForm = "extra operand '%s'"; // an operand
inline constexpr std::string_view missingValueForm = "option '%s' needs a value";
inline constexpr std::string_view repeatedOptionForm =
    "option '%s' given twice with different values";
inline constexpr std::string_view optionConflictForm = "options '%s' and '%s' do not go together";
// %s: the option, then the one it needs (--start without --analyse).
inline constexpr std::string_view neededOptionForm = "option '%s' goes with %s";
// %s: the option, then what is wrong with its value (as the option's check words it).
inline constexpr std::string_view badValueForm = "%s: %s";
// The program's name until main sets the one it was started by.
inline constexpr std::string_view defaultProgramName = "kavrel-poker";
// A usage error's lines for standard error (usageErrorForm), naming the program as started.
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
