/*
 * Builds the text of the board a test expects from the chips, the wager and five cards, by filling
 * the templates of screenText. board joins the top, the two amounts, the pay table, six text rows
 * of card pieces and the closing lines from boardEnd. Parts that do not depend on the arguments
 * are built on first use and kept for later calls.
 */
#include "board_model.h"

#include "screen_texts.h"

namespace boardModel {

namespace {

namespace text = screenText;

std::string number(std::int64_t n) { return std::to_string(n); }

// A card's cell in hand row `row` (0 to 5), from the cell texts.
std::string cell(int row, const cardFace &c) {
    // The edges are settled before the card is looked at, so a face-down card has the same top and
    // bottom as an open one.
    if (row == 0) {
        return std::string(text::cardTop);
    }
    if (row == 5) {
        return std::string(text::cardBottom);
    }
    // Must come before the suit and rank are read: faceDownHand leaves both zero.
    if (c.faceDown) {
        return std::string(text::cardBack);
    }
    const std::string suit(1, c.suit);
    const std::string rank(1, c.rank);
    switch (row) {
    case 1:
        return text::fill(text::cardTopLeft, {suit});
    case 2:
        // A ten is held as 'X' and has texts of its own; other ranks are filled in as their single
        // character.
        return c.rank == 'X' ? std::string(text::cardTenTopLeft)
                             : text::fill(text::cardTopLeft, {rank});
    case 3:
        return c.rank == 'X' ? std::string(text::cardTenBottomRight)
                             : text::fill(text::cardBottomRight, {rank});
    // Row 4 is the one left here, mirroring the suit of row 1 at the bottom right.
    default:
        return text::fill(text::cardBottomRight, {suit});
    }
}

} // namespace

handFaces faceDownHand() {
    handFaces hand{};
    for (cardFace &c : hand) {
        c.faceDown = true;
    }
    return hand;
}

std::string boardEnd() {
    static const std::string end =
        text::fill(text::boardHandRow,
                   {text::fill(text::cardLabel, {"1"}), text::fill(text::cardLabel, {"2"}),
                    text::fill(text::cardLabel, {"3"}), text::fill(text::cardLabel, {"4"}),
                    text::fill(text::cardLabel, {"5"})}) +
        std::string(text::boardRule);
    return end;
}

std::string board(std::int64_t chips, std::int64_t wager, const handFaces &hand) {
    // Rows 1 to 3 and 7 to 19 never change; they are built once (the fuzz target builds a
    // board for every screen).
    static const std::string top = std::string(text::boardTop) + std::string(text::boardBlank) +
                                   std::string(text::boardWelcome);
    static const std::string middle = [] {
        std::string out;
        for (const text::payRow &row : text::payRows) {
            // The columns are the multiplier times one to five: 9 gives 9, 18, 27, 36 and 45.
            const std::int64_t p = row.multiplier;
            out += text::fill(text::boardPayRow, {row.name, number(p), number(2 * p), number(3 * p),
                                                  number(4 * p), number(5 * p)});
        }
        for (const std::string_view blankOrRule :
             {text::boardBlank, text::boardBlank, text::boardRule, text::boardBlank,
              text::boardBlank}) {
            out += blankOrRule;
        }
        return out;
    }();
    std::string out;
    out.reserve(2048);
    out += top;
    out += text::fill(text::boardChips, {number(chips)});
    out += text::boardBlank;
    out += text::fill(text::boardWager, {number(wager)});
    out += middle;
    // Cards stand side by side, so each pass writes one text row across all five hands' cells
    // before moving down.
    for (int row = 0; row <= 5; ++row) {
        out += text::fill(text::boardHandRow,
                          {cell(row, hand[0]), cell(row, hand[1]), cell(row, hand[2]),
                           cell(row, hand[3]), cell(row, hand[4])});
    }
    out += boardEnd();
    return out;
}

} // namespace boardModel
