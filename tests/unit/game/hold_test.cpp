#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "game/game_start.h"
#include "game/state.h"
#include "game_prompts.h"
#include "scripted_console.h"

namespace {

const char *const dealt = "Ah Kd 7c 7s 2h";
const char *const replacements[] = {"3d", "4d", "5d", "6d", "8d"};

// Cards joined as handText() writes a hand.
std::string handWith(const std::vector<std::string> &cards) {
    std::string out;
    for (const std::string &c : cards) {
        out += (out.empty() ? "" : " ") + c;
    }
    return out;
}

// The two-character cards of a hand written as "Ah Kd 7c 7s 2h".
std::vector<std::string> cardsOfText(const std::string &text) {
    std::vector<std::string> cards;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        cards.push_back(text.substr(i, 2));
    }
    return cards;
}

// Plays one game with the hold word and checks the boards from the face-up hand to the
// settlement: one per replaced card in position order, one after, one per reveal, one after.
void expectReplaced(const std::string &word, const std::vector<int> &replaced) {
    SCOPED_TRACE("hold word " + word);
    std::vector<std::uint32_t> randoms = randomsFor(dealt);
    for (std::size_t k = 0; k < replaced.size(); ++k) {
        const std::vector<std::uint32_t> r = randomsFor(replacements[k]);
        randoms.insert(randoms.end(), r.begin(), r.end());
    }
    resetConsole("5\n" + word + "\n", randoms);
    gameStart();

    const std::size_t n = replaced.size();
    std::vector<std::string> hand = cardsOfText(dealt);
    std::vector<std::string> expected{handWith(hand)};
    for (const int p : replaced) {
        hand[static_cast<std::size_t>(p)] = "--";
        expected.push_back(handWith(hand));
    }
    expected.push_back(handWith(hand));
    for (std::size_t k = 0; k < n; ++k) {
        hand[static_cast<std::size_t>(replaced[k])] = replacements[k];
        expected.push_back(handWith(hand));
    }
    expected.push_back(handWith(hand));
    expected.push_back(handWith(hand));

    const std::vector<boardView> boards = capturedBoards();
    ASSERT_EQ(boards.size(), expected.size() + 1);
    EXPECT_EQ(boards[1].below, holdPrompt);
    for (std::size_t i = 1; i < boards.size(); ++i) {
        EXPECT_EQ(boards[i].hand, expected[i - 1]) << "board " << i;
    }
    EXPECT_EQ(console().sleeps, static_cast<int>(n));
    EXPECT_EQ(console().randomDraws, static_cast<int>(10 + 2 * n));
    // Each pause comes right before the board that shows the revealed card.
    const std::vector<consoleEvent> &events = console().events;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i] == consoleEvent::sleep) {
            ASSERT_LT(i + 1, events.size());
            EXPECT_EQ(events[i + 1], consoleEvent::clear);
        }
    }
}

TEST(Hold, DigitsAmongTheFirstFiveCharactersHoldTheirCards) {
    const struct {
        const char *word;
        std::vector<int> replaced;
    } cases[] = {
        {"12345", {}},
        {"54321", {}},
        {"5432112", {}},
        {"135", {1, 3}},
        {"\n\n  135", {1, 3}}, // Enter alone is not an entry
        {"31", {1, 3, 4}},
        {"2222", {0, 2, 3, 4}},
        {"abcd5", {0, 1, 2, 3}},
        {"0", {0, 1, 2, 3, 4}},
        {"x", {0, 1, 2, 3, 4}},
        {"678", {0, 1, 2, 3, 4}},
        {"abcde1", {0, 1, 2, 3, 4}}, // the 1 is the sixth character
    };
    for (const auto &c : cases) {
        expectReplaced(c.word, c.replaced);
    }
}

TEST(Hold, RestOfTheHoldLineReachesTheNextGamesWager) {
    std::vector<std::uint32_t> randoms = randomsFor(dealt);
    for (const char *text : {"3d", "4d", "Jh Jd Qc Qs Kh"}) {
        const std::vector<std::uint32_t> r = randomsFor(text);
        randoms.insert(randoms.end(), r.begin(), r.end());
    }
    resetConsole("5\n135 7\n12345\n", randoms);
    gameStart();
    EXPECT_EQ(pendingInput(), " 7\n12345\n");
    EXPECT_EQ(chips, 45);
    const std::size_t firstGame = capturedBoards().size();

    gameStart();
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_GE(boards.size(), firstGame + 2);
    EXPECT_EQ(boards[firstGame].wager, "5"); // the deal still shows the last wager
    EXPECT_EQ(boards[firstGame].below, wagerPrompt);
    EXPECT_EQ(boards[firstGame + 1].wager, "7"); // taken without a further line
    EXPECT_EQ(boards[firstGame + 1].below, holdPrompt);
    EXPECT_EQ(chips, 38 + 7 * 2); // two pairs
}

} // namespace
