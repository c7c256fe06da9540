#include <cstdio>
#include <string>

#include "game/coach_mode.h"
#include "game/game_start.h"
#include "game/options.h"

namespace {

// Prints a text for an option and ends: status 0, or 1 when standard output takes no text.
int printAndEnd(const std::string &text) {
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::perror("kavrel-poker: cannot write to standard output");
        return 1;
    }
    return 0;
}

} // namespace

// The command line is read before anything touches the terminal.
int main(int argc, char *argv[]) {
    const gameOptions options = parseOptions(argc, argv);
    if (options.unknown) {
        const std::string text = options.unknownIsOperand ? extraOperandText(*options.unknown)
                                                          : unknownOptionText(*options.unknown);
        (void)std::fputs(text.c_str(), stderr);
        return 2;
    }
    if (options.help) {
        return printAndEnd(helpText());
    }
    if (options.version) {
        return printAndEnd(versionText());
    }
    // The warning compares the hold typed with the coach's best, so --warn plays with the coach.
    coachMode = options.coach || options.warn;
    warnMode = options.warn;
    mainLoop();
}
