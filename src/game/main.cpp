#include <string>
#include <vector>

#include "console/console.h"
#include "console/text_out.h"
#include "game/analyse.h"
#include "game/coach_mode.h"
#include "game/game_start.h"
#include "game/odds_report.h"
#include "game/options.h"
#include "game/size_notice.h"
#include "game/strategy_report.h"

namespace {

// Prints a text for an option and ends: status 0, or 1 when standard output takes no text.
int printAndEnd(const std::string &text) { return consoleWriteOutput(text) ? 0 : 1; }

} // namespace

// The command line is read before anything touches the terminal.
int main(int argc, char *argv[]) {
    const std::vector<std::string> arguments = consoleArguments(argc, argv);
    if (!arguments.empty() && !arguments[0].empty()) {
        setProgramName(arguments[0]); // the usage errors' hint then runs as it was typed
    }
    std::vector<const char *> words;
    words.reserve(arguments.size());
    for (const std::string &a : arguments) {
        words.push_back(a.c_str());
    }
    const gameOptions options = parseOptions(static_cast<int>(words.size()), words.data());
    if (const std::optional<std::string> error = usageErrorText(options)) {
        consoleWriteError(*error);
        return 2;
    }
    if (options.help) {
        return printAndEnd(helpText(consoleKindOf()));
    }
    if (options.version) {
        return printAndEnd(versionText());
    }
    if (options.strategy) {
        return runStrategy();
    }
    // The trainer's answers; with both, the analysis comes first and a blank line parts them.
    if (options.analyse || options.odds) {
        int status = options.analyse ? runAnalyse(*options.analyse, options.start) : 0;
        if (status == 0 && options.analyse && options.odds && !consoleWriteOutput("\n")) {
            status = 1;
        }
        if (status == 0 && options.odds) {
            status = runOdds();
        }
        return status;
    }
    // The warning compares the hold typed with the coach's best, so --warn plays with the coach.
    coachMode = options.coach || options.warn;
    warnMode = options.warn;
    compactOnlyMode = options.compact;
    mainLoop();
}
