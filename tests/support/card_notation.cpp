#include "card_notation.h"

#include <sstream>
#include <stdexcept>

namespace {

constexpr std::string_view ranks = "A23456789XJQK";
constexpr std::string_view suits = "hdcs";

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
        const auto suit = static_cast<char>(3 + indexIn(suits, w[1]));
        cards.push_back(playerCards{suit, ranks[indexIn(ranks, w[0])], 0});
    }
    return cards;
}

void setHand(std::string_view text) {
    const std::vector<playerCards> cards = cardsOf(text);
    if (cards.size() != handSize) {
        throw std::invalid_argument("a hand has five cards");
    }
    for (int i = 0; i < handSize; ++i) {
        card[i] = cards[i];
    }
}

std::vector<std::uint32_t> randomsFor(std::string_view text) {
    std::vector<std::uint32_t> randoms;
    for (const std::string &w : wordsOf(text)) {
        randoms.push_back(static_cast<std::uint32_t>(indexIn(suits, w[1])));
        randoms.push_back(static_cast<std::uint32_t>(indexIn(ranks, w[0])));
    }
    return randoms;
}

std::string cardText(const playerCards &c) {
    if (c.hide == 1) {
        return "--";
    }
    const bool knownRank = c.number != 0 && ranks.find(c.number) != std::string_view::npos;
    const bool knownSuit = c.suit >= 3 && c.suit <= 6;
    return {knownRank ? c.number : '?',
            knownSuit ? suits[static_cast<std::size_t>(c.suit - 3)] : '?'};
}

std::string handText() {
    std::string out;
    for (int i = 0; i < handSize; ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += cardText(card[i]);
    }
    return out;
}
