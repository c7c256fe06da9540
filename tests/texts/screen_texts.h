// The texts the tests find their place by and build expected screens from: those the game
// holds as data taken from the game itself (the texts below the board, the outcome table, the
// board's pay-table figures; the forms of the usage errors, the size notice, the output error
// and the close-window line, by the game's own names from its headers), the board's fragments
// from screen_texts.def; and the few helpers that turn them into screens: filling in the marked
// values and translating the bytes as a terminal shows them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/text_out.h"
#include "core/below_board.h"
#include "core/layout.h"
#include "core/outcomes.h"
#include "core/state.h"
#include "core/title_text.h"
#include "game/analyse.h"
#include "game/options.h"
#include "game/size_notice.h"

namespace screenText {

struct outcomeLine {
    std::string_view category;
    int multiplier; // chips paid per chip of wager
    std::string_view line;
};

struct payRow {
    std::string_view category;
    int multiplier; // the row shows 1 to 5 times this
    std::string_view name;
};

// The game's own texts, by the names the tests give them.
inline constexpr std::string_view wagerPrompt = wagerPromptText;
inline constexpr std::string_view invalidWager = invalidWagerText;
inline constexpr std::string_view tooFewChips = tooFewChipsText;
inline constexpr std::string_view holdPrompt = holdPromptText;
inline constexpr std::string_view inputEnded = inputEndedText;
inline constexpr std::string_view farewell = gameOverText;
// Taken from the game when the test program starts: a throw there ends it, as a failed test.
// NOLINTBEGIN(cert-err58-cpp)
inline const std::string title = titleText(screenLayout::full);
inline const std::string compactTitle = titleText(screenLayout::compact);
// NOLINTEND(cert-err58-cpp)

struct glyph {
    std::string_view name;
    unsigned char byte; // code page 437
    std::string_view utf8;
    std::string_view ascii;
};

// The literal's bytes, an embedded zero byte included.
#define KAVREL_TEXT_OF(literal) std::string_view(literal, sizeof(literal) - 1)

// Each text by its name: screenText::wagerPrompt.
#define SCREEN_TEXT(name, text) inline constexpr std::string_view name = KAVREL_TEXT_OF(text);
#define PAY_ROW(category, name)
#define GLYPH(name, byte, utf8, ascii)
#include "screen_texts.def"
#undef SCREEN_TEXT
#undef PAY_ROW
#undef GLYPH

// Each outcome by its category, from the game's outcome table: screenText::outcome::flush.line.
namespace outcome {
// As the titles above. NOLINTBEGIN(cert-err58-cpp)
#define KAVREL_OUTCOME(name)                                                                       \
    inline const outcomeLine name{#name, outcomeOf(handCategory::name).multiplier,                 \
                                  outcomeOf(handCategory::name).line};
KAVREL_OUTCOME(royalFlush)
KAVREL_OUTCOME(straightFlush)
KAVREL_OUTCOME(fourOfAKind)
KAVREL_OUTCOME(fullHouse)
KAVREL_OUTCOME(flush)
KAVREL_OUTCOME(straight)
KAVREL_OUTCOME(threeOfAKind)
KAVREL_OUTCOME(twoPairs)
KAVREL_OUTCOME(onePair)
KAVREL_OUTCOME(nothing)
#undef KAVREL_OUTCOME
// NOLINTEND(cert-err58-cpp)
} // namespace outcome

// Each glyph by its name: screenText::glyphOf::heart.utf8.
namespace glyphOf {
#define SCREEN_TEXT(name, text)
#define PAY_ROW(category, name)
#define GLYPH(name, byte, utf8, ascii)                                                             \
    inline constexpr glyph name{#name, byte, KAVREL_TEXT_OF(utf8), KAVREL_TEXT_OF(ascii)};
#include "screen_texts.def"
#undef SCREEN_TEXT
#undef PAY_ROW
#undef GLYPH
} // namespace glyphOf

// The lists in the order of the game's tables and the file.
inline const outcomeLine outcomes[] = {
    outcome::royalFlush, outcome::straightFlush, outcome::fourOfAKind,  outcome::fullHouse,
    outcome::flush,      outcome::straight,      outcome::threeOfAKind, outcome::twoPairs,
    outcome::onePair,    outcome::nothing,
};
#define SCREEN_TEXT(name, text)
#define PAY_ROW(category, name) {#category, 0, KAVREL_TEXT_OF(name)},
#define GLYPH(name, byte, utf8, ascii)
// The names from the file, each row's first figure from the game's paymatrix.
inline const std::array<payRow, payTableRows> payRows = []() noexcept {
    std::array<payRow, payTableRows> rows = {{
#include "screen_texts.def"
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].multiplier = paymatrix[r];
    }
    return rows;
}();
#undef PAY_ROW
#define PAY_ROW(category, name)
#undef GLYPH
#define GLYPH(name, byte, utf8, ascii) glyphOf::name,
inline constexpr glyph glyphs[] = {
#include "screen_texts.def"
};
#undef SCREEN_TEXT
#undef PAY_ROW
#undef GLYPH
#undef KAVREL_TEXT_OF

// The format with each %d, %c or %s replaced by the next of values, in order.
inline std::string fill(std::string_view format, std::initializer_list<std::string_view> values) {
    std::string out;
    const std::string_view *next = values.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool mark = format[i] == '%' && i + 1 < format.size() &&
                          (format[i + 1] == 'd' || format[i + 1] == 'c' || format[i + 1] == 's');
        if (mark && next != values.end()) {
            out += *next++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

// A usage error as the game's forms make it for the program started as "kavrel-poker": what is
// wrong (its form with the values filled in) in the usage error's lines. To name what a test
// expects where its point is which argument, escaped or cut how; the wording itself is the
// record of the golden file usage_errors.out.
inline std::string usageErrorOf(std::string_view whatForm,
                                std::initializer_list<std::string_view> values) {
    const std::string what = fill(whatForm, values);
    return fill(usageErrorForm, {defaultProgramName, what, defaultProgramName});
}

// Code page 437 text as a terminal shows it: each byte of the glyph table as its UTF-8 glyph
// (or ASCII stand-in), any other byte above 127 as unknownByte, the rest as it is.
inline std::string shown(std::string_view cp437, bool ascii = false) {
    std::string out;
    for (const char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        std::string_view as = b < 128 ? std::string_view(&c, 1) : unknownByte;
        for (const glyph &g : glyphs) {
            if (g.byte == b) {
                as = ascii ? g.ascii : g.utf8;
            }
        }
        out += as;
    }
    return out;
}

inline std::string utf8Of(std::string_view cp437) { return shown(cp437, false); }
inline std::string asciiOf(std::string_view cp437) { return shown(cp437, true); }

// UTF-8 text, as a picture of a screen in a test, back to the code page 437 bytes the game
// writes: each glyph of the table (but the blank, which stays a space) becomes its byte.
inline std::string cp437Of(std::string_view utf8) {
    std::string out;
    while (!utf8.empty()) {
        std::size_t taken = 1;
        char byte = utf8.front();
        for (const glyph &g : glyphs) {
            if (g.utf8.size() > 1 && utf8.starts_with(g.utf8)) {
                taken = g.utf8.size();
                byte = static_cast<char>(g.byte);
            }
        }
        out += byte;
        utf8.remove_prefix(taken);
    }
    return out;
}

} // namespace screenText
