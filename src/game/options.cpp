#include "game/options.h"

#include <string_view>

#include "game/screen_size.h"

#ifndef KAVREL_VERSION // set by the build from project()
#define KAVREL_VERSION "unknown"
#endif

namespace {

// One row per option: adding an option is a field in gameOptions and a row here. An option
// that takes a value (valueName set) fills `value` from the next argument or from after '='.
struct optionSpec {
    std::string_view longName;
    std::string_view shortName; // empty when there is none
    bool gameOptions::*flag;
    std::optional<std::string> gameOptions::*value;
    std::string_view valueName;
    std::string_view description;
};

constexpr optionSpec optionSpecs[] = {
    {"--help", "-h", &gameOptions::help, nullptr, "", "show this help and exit"},
    {"--version", "", &gameOptions::version, nullptr, "", "show the version and exit"},
    {"--coach", "", &gameOptions::coach, nullptr, "",
     "show the best hold and the next best, with their payouts"},
    {"--warn", "", &gameOptions::warn, nullptr, "",
     "as --coach, warning before a hold worth less than the best"},
    {"--compact", "", &gameOptions::compact, nullptr, "",
     "show the compact board (for 80x24) in any window"},
    {"--odds", "", &gameOptions::odds, nullptr, "",
     "work out what the machine pays back per chip and exit"},
    {"--analyse", "", nullptr, &gameOptions::analyse, "HAND",
     "rank the 32 holds of HAND (\"KC 9C QS 6S 7C\") and exit"},
    {"--start", "", nullptr, &gameOptions::start, "N",
     "with --analyse: the deal started at position N (1 to 5)"},
};

std::string optionNames(const optionSpec &spec) {
    std::string names = spec.shortName.empty() ? "    " : std::string(spec.shortName) + ", ";
    names += std::string(spec.longName);
    if (!spec.valueName.empty()) {
        names += ' '; // appended apart: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + string
        names += spec.valueName;
    }
    return names;
}

} // namespace

gameOptions parseOptions(int argc, const char *const argv[]) {
    gameOptions options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool operand = optionsEnded || argument == "-" || !argument.starts_with('-');
        bool known = false;
        for (const optionSpec &spec : optionSpecs) {
            const bool named =
                !operand && (argument == spec.longName ||
                             (!spec.shortName.empty() && argument == spec.shortName));
            if (spec.flag != nullptr && named) {
                options.*spec.flag = true;
                known = true;
            } else if (spec.value != nullptr && named) {
                known = true;
                if (i + 1 < argc) {
                    options.*spec.value = argv[++i];
                } else if (!options.missingValue) {
                    options.missingValue = std::string(spec.longName);
                }
            } else if (spec.value != nullptr && !operand && argument.starts_with(spec.longName) &&
                       argument.substr(spec.longName.size()).starts_with('=')) {
                known = true;
                options.*spec.value = std::string(argument.substr(spec.longName.size() + 1));
            }
        }
        if (!known && !options.unknown) {
            options.unknown = std::string(argument);
            options.unknownIsOperand = operand;
        }
    }
    return options;
}

std::string helpText(consoleKind on) {
    const bool windows = on == consoleKind::windowsConsole;
    const consoleSize need = screenSizeNeeded(false);
    const consoleSize needWithCoach = screenSizeNeeded(true);
    const consoleSize compact = screenSizeNeeded(false, screenLayout::compact);
    const consoleSize compactWithCoach = screenSizeNeeded(true, screenLayout::compact);
    std::string text =
        "Usage: kavrel-poker [OPTION]...\n"
        "Five-card-draw video poker for the text console. You start with 50 chips,\n"
        "stake 1 to 10 of them a game, hold the cards you like and draw the rest;\n"
        "the run ends when the chips are gone.\n"
        "\n"
        "Keys: any key leaves the title screen and starts the next game; Enter ends\n"
        "the wager and the hold entry; " +
        std::string(windows ? "Ctrl-Z then Enter at a prompt ends the game;\n"
                              "Ctrl-C quits.\n"
                            : "end of input at a prompt (Ctrl-D) ends the\n"
                              "game; Ctrl-C or Ctrl-\\ quits; Ctrl-Z suspends.\n") +
        "\n"
        "The board needs a window of " +
        std::to_string(need.columns) + " columns and " + std::to_string(need.rows) + " rows (" +
        std::to_string(needWithCoach.rows) +
        " with --coach or\n--warn); a smaller window, down to " + std::to_string(compact.columns) +
        " columns and " + std::to_string(compact.rows) + " rows (" +
        std::to_string(compactWithCoach.rows) +
        "), gets\nthe compact board.\n"
        "\n"
        "Options:\n";
    for (const optionSpec &spec : optionSpecs) {
        std::string names = optionNames(spec);
        names.resize(20, ' ');
        text += "  " + names + std::string(spec.description) + "\n";
    }
    // "--" is not a row of optionSpecs: parseOptions reads it before them.
    std::string optionsEnd = "    --";
    optionsEnd.resize(20, ' ');
    text += "  " + optionsEnd + "end the options (the game takes no operands)\n";
    text += windows ? "\nThe rules and the pay table: README.txt, beside kavrel-poker.exe\n"
                    : "\nThe rules and the pay table: man 6 kavrel-poker\n";
    return text;
}

std::string versionText() { return std::string("kavrel-poker ") + KAVREL_VERSION + "\n"; }

namespace {

constexpr std::string_view tryHelp = "Try 'kavrel-poker --help' for more information.\n";

} // namespace

std::string unknownOptionText(const std::string &argument) {
    return "kavrel-poker: unknown option '" + argument + "'\n" + std::string(tryHelp);
}

std::string extraOperandText(const std::string &argument) {
    return "kavrel-poker: extra operand '" + argument + "'\n" + std::string(tryHelp);
}

std::string startAloneText() {
    return "kavrel-poker: option '--start' goes with --analyse\n" + std::string(tryHelp);
}

std::string missingValueText(const std::string &option) {
    return "kavrel-poker: option '" + option +
           "' needs a value\nTry 'kavrel-poker --help' for more information.\n";
}
