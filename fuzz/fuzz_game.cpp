// libFuzzer entry: each input is one run of the game, from the title screen until the input
// ends or the chips are gone. Its first byte chooses the mode, the rest is the whole of
// standard input: an odd first byte plays coach mode (the seed corpus writes 'c'), and with
// its bit of 4 set too the warning of --warn ('g'); an even one the plain game ('p'). The run
// checker aborts on any difference from its model.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/state.h"
#include "fuzz_console.h"
#include "game/coach_mode.h"
#include "game/game_start.h"
#include "run_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const bool coach = size > 0 && (data[0] & 1U) != 0;
    const bool warn = coach && (data[0] & 4U) != 0;
    if (size > 0) {
        ++data;
        --size;
    }
    resetState();
    coachMode = coach;
    warnMode = warn;
    coachResetTally(); // each input is a run of its own
    startFuzzConsole(data, size);
    checkCoachMode(coach, warn);
    try {
        mainLoop();
    } catch (const fuzzExit &e) {
        checkEnded(e.status);
        return 0;
    } catch (...) {
        (void)std::fputs("run check failed: an exception other than the exit left the game\n",
                         stderr);
        std::abort();
    }
}
