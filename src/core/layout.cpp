/*
 * Turns a parsed template and a board's values into the text of a screen. filledText walks the
 * pieces in order, copying text and row ends itself and handing every slot to appendSlot. That
 * pads what slotValue returns, and slotValue calls appendCell for one row of a card.
 */
#include "core/layout.h"

#include <cstddef>

namespace {

// Code page 437 frame and shade bytes.
constexpr char lightShade = static_cast<char>(176);
constexpr char doubleVertical = static_cast<char>(186);
// Corners are named for the directions their two lines run: down and left is the top right corner.
constexpr char cornerDownLeft = static_cast<char>(187);
constexpr char cornerUpLeft = static_cast<char>(188);
constexpr char cornerUpRight = static_cast<char>(200);
constexpr char cornerDownRight = static_cast<char>(201);
constexpr char doubleHorizontal = static_cast<char>(205);

// The seven-character cell of hand row r (0 to 5) for card c.
void appendCell(std::string &out, int r, const playerCards &c) {
    if (r == 0) {
        out += cornerDownRight;
        out.append(5, doubleHorizontal);
        out += cornerDownLeft;
        return;
    }
    if (r == 5) {
        out += cornerUpRight;
        out.append(5, doubleHorizontal);
        out += cornerUpLeft;
        return;
    }
    out += doubleVertical;
    // Tested before suit and rank, so a face-down card shows shading in rows 1 to 4 and gives
    // neither away.
    if (c.hide == 1) {
        out.append(5, lightShade);
    } else if (r == 1) {
        out += c.suit;
        out += "    ";
    } else if (r == 4) {
        out += "    ";
        out += c.suit;
    } else if (c.number == 'X') {
        // A ten takes two columns, so its row loses one space to keep the cell seven wide.
        out += r == 2 ? "10   " : "   10";
    } else if (r == 2) {
        out += c.number;
        out += "    ";
    } else {
        out += "    ";
        out += c.number;
    }
    out += doubleVertical;
}

// Appends a slot's value, formatted.
void appendSlot(std::string &out, const templatePiece &slot, const boardValues &board) {
    const std::string value = slotValue(slot, board);
    // The sizes are unsigned, so a value longer than the width must give 0 padding here. A width
    // of 5 puts two fill characters beside "250"; a slot without a format has width 0 and gets
    // none.
    const std::size_t padding = value.size() < static_cast<std::size_t>(slot.width)
                                    ? static_cast<std::size_t>(slot.width) - value.size()
                                    : 0;
    if (slot.valueFirst) {
        out += value;
        out.append(padding, slot.fill);
    } else {
        out.append(padding, slot.fill);
        out += value;
    }
}

} // namespace

std::string slotValue(const templatePiece &slot, const boardValues &board) {
    switch (slot.kind) {
    case pieceKind::chips:
        return std::to_string(board.chips);
    case pieceKind::wager:
        return std::to_string(board.wager);
    case pieceKind::name:
        return std::string(payRowNames[slot.first]);
    case pieceKind::pay:
        // The row's figure is for one chip, so a figure of 9 in the third column gives 27.
        return std::to_string(board.pay[slot.first] * slot.second);
    case pieceKind::cell: {
        std::string cell;
        appendCell(cell, slot.first, board.cards[slot.second]);
        return cell;
    }
    case pieceKind::position:
        return std::to_string(slot.first + 1);
    case pieceKind::text:
    case pieceKind::rowEnd:
        break;
    }
    // Text pieces return their text and row ends an empty string; filledText handles both kinds
    // without coming here.
    return std::string(slot.text);
}

std::string filledText(screenTemplate pieces, std::string_view rowStart, const boardValues &board) {
    std::string out;
    out.reserve(2048);
    bool atRowStart = true;
    for (const templatePiece &piece : pieces) {
        // The row start waits for the row's first piece, so none trails after the last row end. An
        // empty row still gets it, because its row end is a piece too.
        if (atRowStart) {
            out += rowStart;
            atRowStart = false;
        }
        if (piece.kind == pieceKind::text) {
            out += piece.text;
        } else if (piece.kind == pieceKind::rowEnd) {
            out += '\n';
            atRowStart = true;
        } else {
            appendSlot(out, piece, board);
        }
    }
    return out;
}
