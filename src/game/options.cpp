#include "game/options.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "console/filled_form.h"
#include "game/analyse.h"
#include "game/screen_size.h"
#include "game/shown_argument.h"

#ifndef KAVREL_VERSION // set by the build from project()
#define KAVREL_VERSION "unknown"
#endif

namespace {

// One row per option: adding an option is a field in gameOptions, a row here and what main()
// does with it. An option that takes a value (valueName set) fills `value` from the next
// argument or from after '=', and its row's `check` says whether the value is one: nothing
// when it is, else what is wrong with it, which the usage error prints after the option's
// name. A value that passes its check is one its handler can use, so no bad value gets past
// the command line. `combinesWith` names the options it may be given with; two options go
// together when the row of either names the other, and any other two given together are a
// usage error. `needs` names the one option it cannot be given without (one of those it
// combines with).
struct optionSpec {
    std::string_view longName;
    std::string_view shortName; // empty when there is none
    bool gameOptions::*flag;
    std::optional<std::string> gameOptions::*value;
    std::string_view valueName;
    std::string_view description;
    std::string_view combinesWith; // long names, separated by spaces
    std::optional<std::string> (*check)(std::string_view value) = nullptr;
    std::string_view needs{}; // a long name, or empty
};

constexpr optionSpec optionSpecs[] = {
    {"--help", "-h", &gameOptions::help, nullptr, "", "show this help and exit", ""},
    {"--version", "", &gameOptions::version, nullptr, "", "show the version and exit", ""},
    {"--coach", "", &gameOptions::coach, nullptr, "",
     "name the chart line and the best hold for each hand", ""},
    {"--warn", "", &gameOptions::warn, nullptr, "",
     "as --coach, warning before a hold worth less than best", "--coach"},
    {"--compact", "", &gameOptions::compact, nullptr, "",
     "show the compact board (for 80x24) in any window", "--coach --warn"},
    {"--odds", "", &gameOptions::odds, nullptr, "",
     "work out what the machine pays back per chip and exit", ""},
    {"--strategy", "", &gameOptions::strategy, nullptr, "",
     "print the strategy chart for this machine and exit", ""},
    {"--analyse", "", nullptr, &gameOptions::analyse, "HAND",
     "rank the 32 holds of HAND (\"KC 9C QS 6S 7C\") and exit", "--odds", &handValueError},
    {"--start", "", nullptr, &gameOptions::start, "N",
     "with --analyse: the deal started at position N (1 to 5)", "--analyse --odds",
     &startValueError, "--analyse"},
};

// Every option with a value names it. (That it has a check is not asserted here: with
// -fsanitize=undefined, GCC does not take a function's address compared with null as a
// constant.)
constexpr bool everyValueNamed() {
    for (const optionSpec &spec : optionSpecs) {
        if ((spec.value != nullptr) == spec.valueName.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(everyValueNamed(), "an option with a value names it");

std::string optionNames(const optionSpec &spec) {
    std::string names = spec.shortName.empty() ? "    " : std::string(spec.shortName) + ", ";
    names += std::string(spec.longName);
    if (!spec.valueName.empty()) {
        names += ' '; // appended apart: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + string
        names += spec.valueName;
    }
    return names;
}

// True when the space-separated list names the option.
bool names(std::string_view list, std::string_view option) {
    while (!list.empty()) {
        const std::size_t end = list.find(' ');
        // Whole words are compared, so "--co" does not match "--coach". On the last word end is
        // npos: substr takes the rest, and the list then becomes empty, which ends the loop.
        if (list.substr(0, end) == option) {
            return true;
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return false;
}

bool goTogether(const optionSpec &a, const optionSpec &b) {
    return names(a.combinesWith, b.longName) || names(b.combinesWith, a.longName);
}

const optionSpec &specNamed(std::string_view longName) {
    for (const optionSpec &spec : optionSpecs) {
        if (spec.longName == longName) {
            return spec;
        }
    }
    return optionSpecs[0]; // never reached: the table names only its own rows
}

bool given(const gameOptions &options, const optionSpec &spec) {
    return spec.flag != nullptr ? options.*spec.flag : (options.*spec.value).has_value();
}

// An option given on the command line: its row, and how it was typed.
struct givenOption {
    const optionSpec *spec;
    std::string typed;
};

// Fills the option's value; a value given before must be the same.
void setValue(gameOptions &options, const optionSpec &spec, std::string value) {
    std::optional<std::string> &slot = options.*spec.value;
    // The first value stays: after "--analyse A --analyse B" the slot holds A and repeated holds
    // "--analyse". Values are compared as text, so 1 and 01 count as different.
    if (slot && *slot != value && !options.repeated) {
        options.repeated = std::string(spec.longName);
    }
    if (!slot) {
        slot = std::move(value);
    }
}

} // namespace

gameOptions parseOptions(int argc, const char *const argv[]) {
    gameOptions options;
    std::vector<givenOption> given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        const bool operand = optionsEnded || argument == "-" || !argument.starts_with('-');
        const optionSpec *found = nullptr;
        for (const optionSpec &spec : optionSpecs) {
            const bool named =
                !operand && (argument == spec.longName ||
                             (!spec.shortName.empty() && argument == spec.shortName));
            if (spec.flag != nullptr && named) {
                options.*spec.flag = true;
                found = &spec;
            } else if (spec.value != nullptr && named) {
                found = &spec;
                // A value never starts with '-', so "--analyse --odds" lacks the hand rather
                // than analysing "--odds"; "--analyse=-x" still gives one.
                if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with('-')) {
                    setValue(options, spec, argv[++i]);
                } else if (!options.missingValue) {
                    options.missingValue = std::string(spec.longName);
                }
            } else if (spec.value != nullptr && !operand && argument.starts_with(spec.longName) &&
                       argument.substr(spec.longName.size()).starts_with('=')) {
                found = &spec;
                setValue(options, spec, std::string(argument.substr(spec.longName.size() + 1)));
            }
        }
        if (found != nullptr) {
            given.push_back({found, std::string(argument.substr(0, argument.find('=')))});
        } else if (!options.unknown) {
            options.unknown = std::string(argument);
            options.unknownIsOperand = operand;
        }
    }
    for (const optionSpec &spec : optionSpecs) {
        if (spec.value != nullptr && spec.check != nullptr && options.*spec.value &&
            !options.badValue) {
            if (std::optional<std::string> wrong = spec.check(*(options.*spec.value))) {
                options.badValue = {std::string(spec.longName), std::move(*wrong)};
            }
        }
    }
    for (std::size_t a = 0; a < given.size() && !options.conflict; ++a) {
        for (std::size_t b = a + 1; b < given.size(); ++b) {
            if (given[a].spec != given[b].spec && !goTogether(*given[a].spec, *given[b].spec)) {
                options.conflict = {given[a].typed, given[b].typed};
                break;
            }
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
        "the wager and the hold entry, which edit as a shell's line does: Left,\n"
        "Right, Home, End, Backspace, Delete, Ctrl-U, Ctrl-K, Ctrl-W; Up and Down\n"
        "recall the lines entered before. " +
        std::string(windows ? "Ctrl-Z then Enter at an empty prompt ends the\n"
                              "game; Ctrl-C quits.\n"
                            : "Ctrl-D at an empty prompt ends the game (on\n"
                              "a line with text it does nothing); Ctrl-C or Ctrl-\\ quits; Ctrl-Z\n"
                              "suspends.\n") +
        "\n"
        "The board needs a window of " +
        std::to_string(need.columns) + " columns and " + std::to_string(need.rows) + " rows (" +
        std::to_string(needWithCoach.rows) +
        " with --coach or\n--warn); a smaller window, down to " + std::to_string(compact.columns) +
        " columns and " + std::to_string(compact.rows) + " rows (" +
        std::to_string(compactWithCoach.rows) +
        "), gets\nthe compact board.\n"
        "\n"
        "The coach's \"next deal +0.36\" is what the draw is worth to the next deal: it\n"
        "starts after the last card replaced, and some starts pay more, in chips.\n"
        "\n"
        "Options:\n";
    for (const optionSpec &spec : optionSpecs) {
        std::string optionName = optionNames(spec);
        optionName.resize(20, ' ');
        text += "  " + optionName + std::string(spec.description) + "\n";
    }
    // "--" is not a row of optionSpecs: parseOptions reads it before them.
    std::string optionsEnd = "    --";
    optionsEnd.resize(20, ' ');
    text += "  " + optionsEnd + "end the options (the game takes no operands)\n";
    text += "\nOptions go together only as listed here; any other two are a usage error.\n"
            "An option given again counts once, and must give the same value.\n";
    for (const optionSpec &spec : optionSpecs) {
        if (!spec.combinesWith.empty()) {
            std::string optionName = "    " + std::string(spec.longName);
            optionName.resize(22, ' ');
            // The option it needs first, said so, then the others it goes with.
            std::string others;
            std::string_view list = spec.combinesWith;
            while (!list.empty()) {
                const std::size_t end = list.find(' ');
                const std::string_view other = list.substr(0, end);
                if (other != spec.needs) {
                    others += others.empty() ? "" : ", ";
                    others += other;
                }
                list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
            }
            std::string with = others;
            if (!spec.needs.empty()) {
                with = std::string(spec.needs) + ", which it needs" +
                       (others.empty() ? "" : "; " + others);
            }
            text += optionName;
            text += "with ";
            text += with;
            text += '\n';
        }
    }
    text += windows ? "\nThe rules and the pay table: README.txt, beside kavrel-poker.exe\n"
                    : "\nThe rules and the pay table: man 6 kavrel-poker; before it is installed,\n"
                      "./manual.sh in the source tree shows them.\n";
    return text;
}

std::string versionText() { return filledForm(versionForm, {KAVREL_VERSION}); }

namespace {

// The name, made at its first use (a function's static, so nothing can throw before main).
std::string &programNameSlot() {
    static std::string name(defaultProgramName);
    return name;
}

// The program's name with its control characters escaped as an argument's are, its
// backslashes (Windows' path separators) kept as they are, so the hint still runs as typed.
std::string shownProgramName() {
    const std::string &name = programNameSlot();
    if (name.empty()) {
        return std::string(defaultProgramName);
    }
    std::string shown;
    std::size_t start = 0;
    for (std::size_t slash = name.find('\\'); slash != std::string::npos;
         slash = name.find('\\', start)) {
        shown += shownArgument(name.substr(start, slash - start)) + '\\';
        start = slash + 1;
    }
    return shown + shownArgument(name.substr(start));
}

// What a usage error says of an argument it quotes (the form's %s), cut so that its line, the
// program's name in front, keeps to 79 columns (the last of an 80-column window free). A long
// name (a path) does not cut the argument below a readable minimum: then the line is longer.
std::string quoting(std::string_view form, const std::string &argument) {
    constexpr std::size_t leastRoom = 24;
    // The first line of the error and the form, less their marks (two and one, two bytes each).
    const std::size_t firstLine = usageErrorForm.find('\n');
    const std::size_t taken = shownProgramName().size() + firstLine - 4 + form.size() - 2;
    const std::size_t room =
        std::max(leastRoom, taken < shownArgumentColumns ? shownArgumentColumns - taken : 0);
    return filledForm(form, {shownArgument(argument, room)});
}

} // namespace

void setProgramName(const std::string &name) { programNameSlot() = name; }

const std::string &programName() { return programNameSlot(); }

std::string usageError(const std::string &what) {
    const std::string name = shownProgramName();
    return filledForm(usageErrorForm, {name, what, name});
}

std::string unknownOptionText(const std::string &argument) {
    return usageError(quoting(unknownOptionForm, argument));
}

std::string extraOperandText(const std::string &argument) {
    return usageError(quoting(extraOperandForm, argument));
}

namespace {

std::string neededOptionText(const optionSpec &spec) {
    return usageError(filledForm(neededOptionForm, {spec.longName, spec.needs}));
}

} // namespace

std::string startAloneText() { return neededOptionText(specNamed("--start")); }

std::string missingValueText(const std::string &option) {
    return usageError(filledForm(missingValueForm, {option}));
}

std::string repeatedOptionText(const std::string &option) {
    return usageError(filledForm(repeatedOptionForm, {option}));
}

std::string conflictText(const std::string &first, const std::string &second) {
    return usageError(filledForm(optionConflictForm, {first, second}));
}

std::string badValueText(const std::string &option, const std::string &wrong) {
    return usageError(filledForm(badValueForm, {option, wrong}));
}

std::optional<std::string> usageErrorText(const gameOptions &options) {
    if (options.unknown) {
        return options.unknownIsOperand ? extraOperandText(*options.unknown)
                                        : unknownOptionText(*options.unknown);
    }
    if (options.missingValue) {
        return missingValueText(*options.missingValue);
    }
    if (options.repeated) {
        return repeatedOptionText(*options.repeated);
    }
    if (options.conflict) {
        return conflictText(options.conflict->first, options.conflict->second);
    }
    // --start tells --analyse where the deal started; without it, it has nothing to tell.
    for (const optionSpec &spec : optionSpecs) {
        if (!spec.needs.empty() && given(options, spec) && !given(options, specNamed(spec.needs))) {
            return neededOptionText(spec);
        }
    }
    if (options.badValue) {
        return badValueText(options.badValue->first, options.badValue->second);
    }
    return std::nullopt;
}
