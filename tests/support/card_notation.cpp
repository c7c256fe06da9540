/*
 * Converts between two-character card words and the game's card bytes, in both directions. Reading
 * is strict: wordsOf checks the length of each word and indexIn each character, and both throw on
 * a mismatch. Writing never rejects a card, so a broken hand can still be printed in a failure
 * message.
 */
#include "card_notation.h"

#include <sstream>
#include <stdexcept>

namespace {

std::size_t indexIn(std::string_view set, char c) {
    const std::size_t i = set.find(c);
    if (i == std::string_view::npos) {
        throw std::invalid_argument(std::string("bad card character: ") + c);
    }
    return i;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        if (w.size() != 2) {
            throw std::invalid_argument("bad card: " + w);
        }
        words.push_back(w);
    }
    return words;
}

} // namespace

std::vector<playerCards> cardsOf(std::string_view text) {
    std::vector<playerCards> cards;
    for (const std::string &w : wordsOf(text)) {
        // The suit letter comes second in the word: "Xd" finds 'd' at index 1, giving suit 4 and
        // rank 'X'.
        const auto suit = static_cast<char>(3 + indexIn(suitLetters, w[1]));
        cards.push_back(playerCards{suit, rankSymbols[indexIn(rankSymbols, w[0])], 0});
    }
    return cards;
}

void putHand(std::string_view text, playerCards (&hand)[handSize]) {
    // Parsing and counting come before the first write, so a bad text leaves the hand as it was.
    const std::vector<playerCards> cards = cardsOf(text);
    if (cards.size() != handSize) {
        throw std::invalid_argument("a hand has five cards: " + std::string(text));
    }
    for (int i = 0; i < handSize; ++i) {
        hand[i] = cards[static_cast<std::size_t>(i)];
    }
}

void setHand(std::string_view text) { putHand(text, card); }

std::vector<std::uint32_t> randomsFor(std::string_view text) {
    std::vector<std::uint32_t> randoms;
    for (const std::string &w : wordsOf(text)) {
        // Suit before rank, the reverse of the written order: "Xd" gives 1, then 9.
        randoms.push_back(static_cast<std::uint32_t>(indexIn(suitLetters, w[1])));
        randoms.push_back(static_cast<std::uint32_t>(indexIn(rankSymbols, w[0])));
    }
    return randoms;
}

std::string cardText(const playerCards &c) {
    if (c.hide == 1) {
        return "--";
    }
    const bool knownRank = c.number != 0 && rankSymbols.find(c.number) != std::string_view::npos;
    const bool knownSuit = c.suit >= 3 && c.suit <= 6;
    return {knownRank ? c.number : '?',
            knownSuit ? suitLetters[static_cast<std::size_t>(c.suit - 3)] : '?'};
}

std::string handText(const playerCards (&hand)[handSize]) {
    std::string out;
    for (int i = 0; i < handSize; ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += cardText(hand[i]);
    }
    return out;
}

std::string handText() { return handText(card); }
