#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/options.h"
#include "screen_texts.h"

namespace {

struct optionsCase {
    std::vector<const char *> arguments; // after the program's name
    bool help;
    bool version;
    bool coach;
    std::optional<std::string> unknown;
    bool operand = false; // the unknown argument is an operand
    bool warn = false;
    bool compact = false;
};

gameOptions parse(const std::vector<const char *> &arguments) {
    std::vector<const char *> argv = {"kavrel-poker"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return parseOptions(static_cast<int>(argv.size()), argv.data());
}

// The arguments as a failure names them: each quoted, so an empty one shows.
std::string quoted(const std::vector<const char *> &arguments) {
    std::string line;
    for (const char *a : arguments) {
        line += std::string(" '") + a + "'";
    }
    return line;
}

TEST(Options, ReadsEveryArgument) {
    const optionsCase cases[] = {
        {{}, false, false, false, std::nullopt},
        {{"--help"}, true, false, false, std::nullopt},
        {{"-h"}, true, false, false, std::nullopt},
        {{"--version"}, false, true, false, std::nullopt},
        {{"--version", "-h"}, true, true, false, std::nullopt},
        {{"--coach"}, false, false, true, std::nullopt},
        {{"--coach", "--coach"}, false, false, true, std::nullopt},
        {{"--coach", "--help"}, true, false, true, std::nullopt},
        {{"--coach", "-c"}, false, false, true, "-c"},
        {{"--coach=yes"}, false, false, false, "--coach=yes"},
        // --warn is read apart from --coach; main turns the coach on for it.
        {{"--warn"}, false, false, false, std::nullopt, false, true},
        {{"--warn", "--coach"}, false, false, true, std::nullopt, false, true},
        {{"--", "--warn"}, false, false, false, "--warn", true, false},
        {{"--compact"}, false, false, false, std::nullopt, false, false, true},
        {{"--compact", "--warn"}, false, false, false, std::nullopt, false, true, true},
        {{"--compact=yes"}, false, false, false, "--compact=yes"},
        {{"--bogus"}, false, false, false, "--bogus"},
        {{"-x", "--help"}, true, false, false, "-x"}, // a usage error wins over the help
        {{"--help", "extra"}, true, false, false, "extra", true},
        {{"one", "two"}, false, false, false, "one", true}, // the first one is reported
        {{""}, false, false, false, "", true},
        {{"-"}, false, false, false, "-", true},
        // "--" ends the options: what follows is an operand, whatever it looks like.
        {{"--"}, false, false, false, std::nullopt},
        {{"--coach", "--"}, false, false, true, std::nullopt},
        {{"--", "--help"}, false, false, false, "--help", true},
        {{"--", "--"}, false, false, false, "--", true},
        {{"--", "x", "--bogus"}, false, false, false, "x", true},
        {{"--bogus", "--", "x"}, false, false, false, "--bogus"},
        {{"---"}, false, false, false, "---"},
        {{"--HELP"}, false, false, false, "--HELP"},
        {{"--help=yes"}, false, false, false, "--help=yes"},
        {{"-hv"}, false, false, false, "-hv"},
    };
    for (const optionsCase &c : cases) {
        SCOPED_TRACE(quoted(c.arguments));
        const gameOptions o = parse(c.arguments);
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
        EXPECT_EQ(o.coach, c.coach);
        EXPECT_EQ(o.warn, c.warn);
        EXPECT_EQ(o.compact, c.compact);
        EXPECT_EQ(o.unknown, c.unknown);
        EXPECT_EQ(o.unknownIsOperand, c.operand);
    }
}

TEST(Options, ReadsTheTrainersOptions) {
    const struct {
        std::vector<const char *> arguments;
        bool odds;
        std::optional<std::string> analyse;
        std::optional<std::string> missingValue;
        std::optional<std::string> unknown;
    } cases[] = {
        {{"--odds"}, true, std::nullopt, std::nullopt, std::nullopt},
        {{"--analyse", "KC 9C QS 6S 7C"}, false, "KC 9C QS 6S 7C", std::nullopt, std::nullopt},
        {{"--analyse=KC 9C"}, false, "KC 9C", std::nullopt, std::nullopt},
        {{"--analyse="}, false, "", std::nullopt, std::nullopt},
        {{"--analyse=--help"}, false, "--help", std::nullopt, std::nullopt},
        // A value never starts with '-': the next option is not taken for the hand.
        {{"--analyse", "--odds"}, true, std::nullopt, "--analyse", std::nullopt},
        {{"--analyse", "-"}, false, std::nullopt, "--analyse", "-"},
        {{"--analyse", "a", "--analyse", "b"}, false, "a", std::nullopt, std::nullopt},
        {{"--odds", "--analyse"}, true, std::nullopt, "--analyse", std::nullopt},
        {{"--odds=yes"}, false, std::nullopt, std::nullopt, "--odds=yes"},
        {{"--analyse", "KC", "9C"}, false, "KC", std::nullopt, "9C"},
        {{"--analyze", "KC"}, false, std::nullopt, std::nullopt, "--analyze"},
        {{"--", "--odds"}, false, std::nullopt, std::nullopt, "--odds"}, // an operand
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(quoted(c.arguments));
        const gameOptions o = parse(c.arguments);
        EXPECT_EQ(o.odds, c.odds);
        EXPECT_EQ(o.analyse, c.analyse);
        EXPECT_EQ(o.missingValue, c.missingValue);
        EXPECT_EQ(o.unknown, c.unknown);
        EXPECT_FALSE(o.help);
    }
}

// Which command lines run and which are usage errors, with the message each error prints: the
// pairs of options that go together (--warn with --coach, --analyse with --odds), every other
// pair refused naming both as typed, repeats, and arguments quoted with their controls escaped.
TEST(Options, UsageErrors) {
    const auto conflict = [](std::string_view a, std::string_view b) {
        return screenText::usageErrorOf(optionConflictForm, {a, b});
    };
    const std::string repeatedHand = screenText::usageErrorOf(repeatedOptionForm, {"--analyse"});
    const std::string fitsWhole = "--" + std::string(46, 'x'); // its line 79 columns
    const std::string oneTooMany = fitsWhole + "x";
    const std::string withEscape = std::string(44, 'y') + "\x1b[1m";
    const struct {
        std::vector<const char *> arguments;
        std::optional<std::string> error;
    } cases[] = {
        {{}, std::nullopt},
        {{"--warn", "--coach"}, std::nullopt},
        {{"--coach", "--warn"}, std::nullopt},
        {{"--analyse", "KC 9C QS 6S 7C", "--odds"}, std::nullopt},
        {{"--odds", "--analyse=KC 9C QS 6S 7C"}, std::nullopt},
        // Given again: a flag counts once, a value must be the same.
        {{"--coach", "--coach"}, std::nullopt},
        {{"-h", "--help"}, std::nullopt},
        {{"--analyse", "KC 9C QS 6S 7C", "--analyse=KC 9C QS 6S 7C"}, std::nullopt},
        {{"--analyse", "KC", "--analyse", "QC"}, repeatedHand},
        {{"--odds", "--coach"}, conflict("--odds", "--coach")},
        {{"--coach", "--odds"}, conflict("--coach", "--odds")},
        {{"--warn", "--odds"}, conflict("--warn", "--odds")},
        {{"--coach", "--analyse", "KC"}, conflict("--coach", "--analyse")},
        {{"--analyse=KC", "--warn"}, conflict("--analyse", "--warn")},
        {{"--version", "--help"}, conflict("--version", "--help")},
        {{"-h", "--coach"}, conflict("-h", "--coach")},
        {{"--odds", "--version"}, conflict("--odds", "--version")},
        {{"--coach", "--warn", "--odds", "--help"}, conflict("--coach", "--odds")}, // the first
        // An unknown argument or a missing value comes before any conflict or repeat.
        {{"--odds", "--coach", "-x"}, screenText::usageErrorOf(unknownOptionForm, {"-x"})},
        {{"--coach", "--analyse"}, screenText::usageErrorOf(missingValueForm, {"--analyse"})},
        {{"--analyse", "a", "--analyse", "b", "--coach"}, repeatedHand},
        // Quoted with the controls escaped, as `ls -b` shows them; printable UTF-8 as it is.
        {{"--\x1b[31mx"}, screenText::usageErrorOf(unknownOptionForm, {"--\\033[31mx"})},
        {{"a\tb\nc\rd\\"}, screenText::usageErrorOf(extraOperandForm, {"a\\tb\\nc\\rd\\\\"})},
        {{"-\x7f\x01"}, screenText::usageErrorOf(unknownOptionForm, {"-\\177\\001"})},
        // A C1 control (CSI, U+009B) and a byte that is no UTF-8 escaped; a suit symbol kept.
        {{"\u2660\xc2\x9b"
          "2J\xff"},
         screenText::usageErrorOf(extraOperandForm, {"\u2660\\302\\233"
                                                     "2J\\377"})},
        // Cut with "..." where its line would pass 79 columns; an escape is never cut in two,
        // and a wide character takes two columns.
        {{fitsWhole.c_str()}, screenText::usageErrorOf(unknownOptionForm, {fitsWhole})},
        {{oneTooMany.c_str()},
         screenText::usageErrorOf(unknownOptionForm, {"--" + std::string(43, 'x') + "..."})},
        {{withEscape.c_str()},
         screenText::usageErrorOf(extraOperandForm, {std::string(44, 'y') + "..."})},
        {{"\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"
          "\u4e2d"
          "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"},
         screenText::usageErrorOf(
             extraOperandForm,
             {"\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d"
              "\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d\u4e2d..."})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(quoted(c.arguments));
        EXPECT_EQ(usageErrorText(parse(c.arguments)), c.error);
    }
}

// A value that its option's check refuses is a usage error naming the option, after every
// other kind; the value is quoted with its controls escaped, and the first option in the
// order of --help is the one named.
TEST(Options, ValuesTheirOptionsRefuse) {
    const std::string hand = "KC 9C QS 6S 7C";
    const auto badHand = [](const std::string &reason) {
        return screenText::usageErrorOf(badValueForm,
                                        {"--analyse", screenText::fill(badHandForm, {reason})});
    };
    const auto badStart = [](std::string_view value) {
        return screenText::usageErrorOf(badValueForm,
                                        {"--start", screenText::fill(badStartForm, {value})});
    };
    const auto notFive = [](std::string_view count) {
        return screenText::fill(notFiveCardsForm, {count});
    };
    const struct {
        std::vector<const char *> arguments;
        std::optional<std::string> error;
    } cases[] = {
        {{"--analyse", hand.c_str(), "--start", "5"}, std::nullopt},
        {{"--analyse", "7X 9C QS 6S 7C"}, badHand(screenText::fill(notACardForm, {"7X"}))},
        {{"--analyse=KC 9C", "--odds"}, badHand(notFive("2"))},
        {{"--analyse", hand.c_str(), "--start=x"}, badStart("x")},
        {{"--start", "0", "--analyse", hand.c_str()}, badStart("0")},
        {{"--analyse", hand.c_str(), "--start=\x1b[2J"}, badStart("\\033[2J")},
        // Both wrong: the hand, whose option comes first in --help.
        {{"--start", "9", "--analyse", "KC"}, badHand(notFive("1"))},
        // The other usage errors come first.
        {{"--start", "9"}, screenText::usageErrorOf(neededOptionForm, {"--start", "--analyse"})},
        {{"--analyse", "KC", "--coach"},
         screenText::usageErrorOf(optionConflictForm, {"--analyse", "--coach"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(quoted(c.arguments));
        EXPECT_EQ(usageErrorText(parse(c.arguments)), c.error);
    }
}

// The help for each kind of console reads in a default 80-column window (its bytes are held by
// the golden files help.out and help_windows.out).
TEST(Options, HelpFitsEightyColumns) {
    for (const consoleKind kind : {consoleKind::posixTerminal, consoleKind::windowsConsole}) {
        const std::string help = helpText(kind);
        std::size_t start = 0;
        for (std::size_t end = help.find('\n'); end != std::string::npos;
             end = help.find('\n', start)) {
            EXPECT_LE(end - start, 80U) << help.substr(start, end - start);
            start = end + 1;
        }
        EXPECT_EQ(start, help.size()) << "it ends with a line end";
    }
}

// What the help says of the options, read back from its text: each option with the value it
// takes, the options each goes together with, and the one it needs.
struct helpSays {
    std::map<std::string, std::string> value; // option -> an example of its value, or ""
    std::set<std::pair<std::string, std::string>> together;
    std::map<std::string, std::string> needs;
};

helpSays readHelp(const std::string &help) {
    helpSays says;
    std::istringstream in(help);
    bool inOptions = false;
    bool inTogether = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) {
            inOptions = false;
            inTogether = false;
            continue;
        }
        inOptions = inOptions || line == "Options:";
        inTogether = inTogether || line.starts_with("Options go together");
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (inOptions && line.starts_with("  ")) {
            std::string name = first;
            if (name.ends_with(',')) { // "-h, --help"
                words >> name;
            }
            std::string value;
            words >> value;
            // A value's name is in capitals (HAND, N); the description follows otherwise.
            const bool takesValue =
                !value.empty() && std::all_of(value.begin(), value.end(),
                                              [](char c) { return c >= 'A' && c <= 'Z'; });
            if (name != "--") {
                says.value[name] = !takesValue ? "" : value == "HAND" ? "KC 9C QS 6S 7C" : "3";
            }
        } else if (inTogether && line.starts_with("    --")) {
            std::string with;
            words >> with;
            EXPECT_EQ(with, "with") << line;
            for (std::string other; words >> other;) {
                if (other == "which" || other == "it" || other == "needs;") {
                    continue;
                }
                while (other.ends_with(',') || other.ends_with(';')) {
                    other.pop_back();
                }
                const bool needed = line.find(other + ", which it needs") != std::string::npos;
                says.together.insert({first, other});
                says.together.insert({other, first});
                if (needed) {
                    says.needs[first] = other;
                }
            }
        }
    }
    return says;
}

// The help's list of which options go together is what the command line does: every set of
// options of which each two are listed together, with what each needs, runs; an option
// without the one it needs, or two not listed together, is a usage error.
TEST(Options, GoTogetherAsTheHelpSays) {
    for (const consoleKind kind : {consoleKind::posixTerminal, consoleKind::windowsConsole}) {
        const helpSays says = readHelp(helpText(kind));
        ASSERT_TRUE(says.value.contains("--start") && says.value.contains("--odds"));
        ASSERT_FALSE(says.together.empty());
        const auto runs = [&](std::vector<std::string> given) {
            std::vector<std::string> words;
            for (const std::string &option : given) {
                words.push_back(option);
                if (!says.value.at(option).empty()) {
                    words.push_back(says.value.at(option));
                }
            }
            std::vector<const char *> arguments;
            for (const std::string &w : words) {
                arguments.push_back(w.c_str());
            }
            SCOPED_TRACE(quoted(arguments));
            return usageErrorText(parse(arguments));
        };
        for (const auto &[a, aValue] : says.value) {
            for (const auto &[b, bValue] : says.value) {
                if (a >= b) {
                    continue;
                }
                std::vector<std::string> given = {a, b};
                for (const std::string &option : {a, b}) {
                    if (says.needs.contains(option) && says.needs.at(option) != a &&
                        says.needs.at(option) != b) {
                        given.push_back(says.needs.at(option));
                    }
                }
                bool listed = true;
                for (const std::string &x : given) {
                    for (const std::string &y : given) {
                        listed = listed && (x == y || says.together.contains({x, y}));
                    }
                }
                const std::optional<std::string> error = runs(given);
                EXPECT_EQ(!error, listed) << a << " " << b << ": " << error.value_or("runs");
            }
            if (says.needs.contains(a)) {
                EXPECT_NE(runs({a}), std::nullopt) << a << " without " << says.needs.at(a);
                EXPECT_EQ(runs({a, says.needs.at(a)}), std::nullopt) << a;
            } else {
                EXPECT_EQ(runs({a}), std::nullopt) << a;
            }
        }
    }
}

// A usage error names the program as it was started, so that its hint runs as typed.
TEST(Options, UsageErrorsNameTheProgramAsStarted) {
    const std::string before = programName();
    // The error's lines with the name as shown, in the lead and in the hint.
    const auto named = [](std::string_view name, std::string_view whatForm,
                          std::initializer_list<std::string_view> values) {
        return screenText::fill(usageErrorForm, {name, screenText::fill(whatForm, values), name});
    };
    setProgramName("./play.sh");
    EXPECT_EQ(unknownOptionText("--bogus"), named("./play.sh", unknownOptionForm, {"--bogus"}));
    setProgramName("build-play/kavrel-poker");
    EXPECT_EQ(usageErrorText(parse({"--odds", "--start", "3"})),
              named("build-play/kavrel-poker", neededOptionForm, {"--start", "--analyse"}));
    setProgramName("a\033b"); // shown escaped, as the arguments are
    EXPECT_EQ(missingValueText("--analyse"), named("a\\033b", missingValueForm, {"--analyse"}));
    setProgramName("C:\\Games\\kavrel-poker.exe"); // Windows' backslashes kept as typed
    EXPECT_EQ(unknownOptionText("-x"),
              named("C:\\Games\\kavrel-poker.exe", unknownOptionForm, {"-x"}));
    // A name as long as a path can be does not cut a short argument.
    const std::string path = "/tmp/" + std::string(70, 'd') + "/kavrel-poker";
    setProgramName(path);
    EXPECT_EQ(unknownOptionText("--bogus"), named(path, unknownOptionForm, {"--bogus"}));
    setProgramName(before);
}

TEST(Options, VersionAndUsageErrorTexts) {
    const std::string version = versionText();
    const std::string_view prefix = "kavrel-poker ";
    ASSERT_TRUE(version.starts_with(prefix)) << version;
    EXPECT_EQ(version, screenText::fill(
                           versionForm,
                           {version.substr(prefix.size(), version.size() - prefix.size() - 1)}));
    EXPECT_EQ(version.find('\n'), version.size() - 1) << "one line";
    EXPECT_EQ(unknownOptionText("--bogus"),
              screenText::usageErrorOf(unknownOptionForm, {"--bogus"}));
    EXPECT_EQ(extraOperandText("x"), screenText::usageErrorOf(extraOperandForm, {"x"}));
    EXPECT_EQ(missingValueText("--analyse"),
              screenText::usageErrorOf(missingValueForm, {"--analyse"}));
    EXPECT_EQ(startAloneText(),
              screenText::usageErrorOf(neededOptionForm, {"--start", "--analyse"}));
}

} // namespace
