// libFuzzer entry: each input is the whole of standard input for one run of the game, from
// the title screen until the input ends or the chips are gone. The run checker aborts on
// any difference from its model.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/state.h"
#include "fuzz_console.h"
#include "game/game_start.h"
#include "run_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    resetState();
    startFuzzConsole(data, size);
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
