// The screens' texts in every layout (core/layout.h's screenLayouts), written to the console
// together, and the board's values read from the game state.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "core/layout.h"

// The board's values at this moment: the chips, the wager, the hand and the pay table.
boardValues boardValuesNow();

// Writes text(layout) for every layout, in their order (consoleWriteLayouts).
template <class Text> void writeEachLayout(const Text &text) {
    std::vector<std::string> texts;
    texts.reserve(std::size(screenLayouts));
    for (const layoutRow &layout : screenLayouts) {
        texts.push_back(text(layout));
    }
    consoleWriteLayouts(texts);
}
