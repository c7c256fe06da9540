// The screens' layouts, one row each in screenLayouts, and the templates their boards and
// titles are written in: rows of text with named slots, parsed when the program is built (a
// misspelt slot or format does not build) and filled from a board's values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cards.h"

// A layout by its place in screenLayouts.
enum class screenLayout {
    full,    // the board of 113 columns, the title of 108, every row starting with two tabs
    compact, // 79 columns and no tabs, so the last column of an 80-column window stays free
};

// How the lines under a layout's board are laid out (core/below_lines.h): as they are written
// (columns 0), else each from `margin` columns in, as far right as lets it end within `columns`.
struct belowLayout {
    std::size_t columns = 0;
    std::size_t margin = 0;
};

// The wording of the coach's lines under a board: the full one, or the short forms that keep
// every line within 79 columns (game/coach_forms.h).
enum class lineWording {
    full,
    short79,
};

// A layout: its id, what each row of its board and title starts with, how the lines under its
// board are laid out, whether it stands in the middle of a window wider than it, the columns
// its board takes (no line under it is made wider) and the coach's wording in it. Its board
// and title templates are in core/board_text.cpp and core/title_text.cpp, in the same order;
// the size it needs is worked out from its screens (game/screen_size.h).
struct layoutRow {
    screenLayout id;
    std::string_view rowStart;
    belowLayout below;
    bool centred;
    std::size_t boardColumns;
    lineWording wording;
};

// The layouts in order of preference: the first whose screens fit the window is shown.
inline constexpr layoutRow screenLayouts[] = {
    {screenLayout::full, "\t\t", {}, false, 113, lineWording::full},
    {screenLayout::compact, "", {79, 2}, true, 79, lineWording::short79},
};
inline constexpr int layoutCount = static_cast<int>(std::size(screenLayouts));

constexpr const layoutRow &layoutOf(screenLayout layout) {
    return screenLayouts[static_cast<std::size_t>(layout)];
}

// The names of the eight rows of the pay table, best first, beside the figures in paymatrix.
inline constexpr int payTableRows = 8;
inline constexpr std::string_view payRowNames[payTableRows] = {
    "ROYAL FLUSH", "STRAIGHT FLUSH", "4 OF A KIND", "FULL HOUSE",
    "FLUSH",       "STRAIGHT",       "3 OF A KIND", "2 PAIR",
};

// What a board shows: the chips, the wager, the hand and each pay-table row's figure for one
// chip (best first).
struct boardValues {
    std::int32_t chips = 0;
    std::int32_t wager = 0;
    playerCards cards[handSize] = {};
    std::int32_t pay[payTableRows] = {};
};

// A template is rows of text; a slot in a row is written {name} or {name:format} and stands for
// a value of the board:
//   {chips} {wager}     the chips and the wager
//   {nameK}             the name of pay-table row K (0 to 7, ROYAL FLUSH to 2 PAIR)
//   {payKxN}            N (1 to 5) times pay-table row K's figure
//   {cellR.P}           row R (0 to 5) of the card at position P (0 to 4), seven characters
//   {positionP}         the number players type for position P (0 to 4): P + 1
// The format is an optional fill character, then '<' (value first) or '>' (value last), then
// a width: {name0:.<22} is the name with dots after it to 22 characters; a longer value is
// written whole. Every other character stands as it is; a '{' always opens a slot.
//
// parsedTemplate<rows>() turns an array of rows into pieces when the program is built: text,
// slots and row ends.
enum class pieceKind : unsigned char { text, rowEnd, chips, wager, name, pay, cell, position };

struct templatePiece {
    pieceKind kind = pieceKind::text;
    std::string_view text; // text: the text itself; a slot: its name, "pay3x2"
    int first = 0;         // name and pay: the row K; cell: the row R; position: P
    int second = 0;        // pay: N; cell: P
    char fill = ' ';
    bool valueFirst = false;
    int width = 0;
};

using screenTemplate = std::span<const templatePiece>;

// A slot's value, unformatted, and a template's text (rowStart in front of each row, a newline
// after it), code page 437 bytes.
std::string slotValue(const templatePiece &slot, const boardValues &board);
std::string filledText(screenTemplate pieces, std::string_view rowStart, const boardValues &board);

namespace templateParse {

// Reached only by a wrong template while it is parsed: not constexpr, so the build fails there,
// naming the fault.
inline void unknownSlotNameInTemplate() {}
inline void badSlotFormatInTemplate() {}
inline void unclosedSlotInTemplate() {}

// The number written at the start of s (-1 where none is), and how many digits it takes.
struct number {
    int value = -1;
    std::size_t digits = 0;
};
constexpr number numberAt(std::string_view s) {
    number n;
    while (n.digits < s.size() && s[n.digits] >= '0' && s[n.digits] <= '9') {
        n.value = (n.value < 0 ? 0 : n.value * 10) + (s[n.digits] - '0');
        ++n.digits;
    }
    return n;
}

// The index that follows prefix in key, when key is prefix, a number below `below` and then
// exactly `after` (another number, or nothing); -1 where it is not.
constexpr int indexAfter(std::string_view key, std::string_view prefix, int below,
                         std::string_view &after) {
    if (!key.starts_with(prefix)) {
        return -1;
    }
    key.remove_prefix(prefix.size());
    const number n = numberAt(key);
    if (n.digits == 0 || n.value >= below) {
        return -1;
    }
    after = key.substr(n.digits);
    return n.value;
}

constexpr bool isEnd(std::string_view rest) { return rest.empty(); }

// The slot written between the braces, name and format.
constexpr templatePiece slotOf(std::string_view slot) {
    const std::size_t colon = slot.find(':');
    templatePiece piece;
    piece.text = slot.substr(0, colon);
    const std::string_view key = piece.text;
    std::string_view rest = "-";
    std::string_view none = "-";
    int k = -1;
    if (key == "chips") {
        piece.kind = pieceKind::chips;
    } else if (key == "wager") {
        piece.kind = pieceKind::wager;
    } else if (k = indexAfter(key, "name", payTableRows, rest); k >= 0 && isEnd(rest)) {
        piece.kind = pieceKind::name;
        piece.first = k;
    } else if (k = indexAfter(key, "pay", payTableRows, rest); k >= 0 && rest.starts_with('x')) {
        const int times = indexAfter(rest, "x", 6, none);
        if (times < 1 || !isEnd(none)) {
            unknownSlotNameInTemplate();
            return piece;
        }
        piece.kind = pieceKind::pay;
        piece.first = k;
        piece.second = times;
    } else if (k = indexAfter(key, "cell", 6, rest); k >= 0 && rest.starts_with('.')) {
        const int p = indexAfter(rest, ".", handSize, none);
        if (p < 0 || !isEnd(none)) {
            unknownSlotNameInTemplate();
            return piece;
        }
        piece.kind = pieceKind::cell;
        piece.first = k;
        piece.second = p;
    } else if (k = indexAfter(key, "position", handSize, rest); k >= 0 && isEnd(rest)) {
        piece.kind = pieceKind::position;
        piece.first = k;
    } else {
        unknownSlotNameInTemplate();
        return piece;
    }
    if (colon == std::string_view::npos) {
        return piece;
    }
    std::string_view format = slot.substr(colon + 1);
    if (format.size() >= 2 && (format[1] == '<' || format[1] == '>')) {
        piece.fill = format[0];
        format.remove_prefix(1);
    }
    if (format.empty() || (format[0] != '<' && format[0] != '>')) {
        badSlotFormatInTemplate();
        return piece;
    }
    piece.valueFirst = format[0] == '<';
    const number width = numberAt(format.substr(1));
    if (width.digits == 0 || width.digits + 1 != format.size()) {
        badSlotFormatInTemplate();
        return piece;
    }
    piece.width = width.value;
    return piece;
}

constexpr templatePiece pieceOf(pieceKind kind, std::string_view text = {}) {
    templatePiece piece;
    piece.kind = kind;
    piece.text = text;
    return piece;
}

// Calls each(piece) for every piece of a row, its row end last.
template <class Each> constexpr void eachPiece(std::string_view row, Each each) {
    std::size_t at = 0;
    while (at < row.size()) {
        const std::size_t open = row.find('{', at);
        if (open == std::string_view::npos) {
            each(pieceOf(pieceKind::text, row.substr(at)));
            break;
        }
        if (open > at) {
            each(pieceOf(pieceKind::text, row.substr(at, open - at)));
        }
        const std::size_t close = row.find('}', open);
        if (close == std::string_view::npos ||
            row.substr(open + 1, close - open - 1).find('{') != std::string_view::npos) {
            unclosedSlotInTemplate();
            return;
        }
        each(slotOf(row.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    each(pieceOf(pieceKind::rowEnd));
}

template <const auto &rows> constexpr std::size_t pieceCount() {
    std::size_t count = 0;
    for (const std::string_view row : rows) {
        eachPiece(row, [&count](const templatePiece &) { ++count; });
    }
    return count;
}

} // namespace templateParse

// The pieces of a template given as an array of rows (constexpr std::string_view[]).
template <const auto &rows> consteval auto parsedTemplate() {
    std::array<templatePiece, templateParse::pieceCount<rows>()> pieces{};
    std::size_t at = 0;
    for (const std::string_view row : rows) {
        templateParse::eachPiece(row, [&](const templatePiece &p) { pieces[at++] = p; });
    }
    return pieces;
}

// True when a template has a slot: a title has none.
constexpr bool hasSlots(screenTemplate pieces) {
    for (const templatePiece &p : pieces) {
        if (p.kind != pieceKind::text && p.kind != pieceKind::rowEnd) {
            return true;
        }
    }
    return false;
}
