// The board as the tests expect it, built from the tests' texts (tests/texts):
// the unit tests, the fuzz target's run model and the end-to-end steps all compare the game's
// boards with this one. It links no game code: a card is given by what the board shows of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace boardModel {

inline constexpr int handCards = 5;

// A card as the board shows it: the suit's byte (3 to 6, code page 437 ♥ ♦ ♣ ♠; 0 before the
// first deal), the rank's symbol ("A23456789XJQK", 'X' the ten; 0 before the first deal) and
// whether it lies face down, when only its back shows.
struct cardFace {
    char suit = 0;
    char rank = 0;
    bool faceDown = false;
};
using handFaces = std::array<cardFace, handCards>;

// The faces of a hand kept the way the game keeps it: members suit, number and hide (1 is face
// down).
template <class card> handFaces facesOf(const card (&hand)[handCards]) {
    handFaces faces{};
    for (int p = 0; p < handCards; ++p) {
        const card &c = hand[p];
        faces[static_cast<std::size_t>(p)] = {c.suit, c.number, c.hide == 1};
    }
    return faces;
}

// A hand that was never dealt (zero bytes face up) is handFaces{}; this one lies face down.
handFaces faceDownHand();

// The whole board, its 27 rows with their line ends, as the game writes it (code page 437).
std::string board(std::int64_t chips, std::int64_t wager, const handFaces &hand);

// The board's last two rows, the same for every hand: the cards' positions and the closing
// rule. What comes after them on a screen is printed below the board.
std::string boardEnd();

} // namespace boardModel
