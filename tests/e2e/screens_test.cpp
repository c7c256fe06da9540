// The screens of the real binary, byte for byte as the terminal receives them, through a
// whole game: title, boards, a rejected wager, a draw with its reveal, settlement, next game.
#include <gtest/gtest.h>

#include "cards/hand_rank.h"
#include "console/cp437.h"
#include "display/main_menu.h"
#include "display/main_scr.h"
#include "game_steps.h"

namespace {

// The board for the state as given, then what the game prints below it, in UTF-8.
std::string boardWith(int chipsShown, int wagerShown, const std::array<playerCards, handSize> &hand,
                      const std::string &below = "") {
    chips = chipsShown;
    wager = wagerShown;
    setHand(hand);
    return cp437ToUtf8(boardText() + below);
}

constexpr playerCards back{0, 0, 1};
constexpr std::array<playerCards, handSize> faceDown = {back, back, back, back, back};

const std::string wagerLine = "\nplace your wager(1-10)";
const std::string holdLines = "\t\t\t\t\t\t\t\t eg: 134\n\t\tenter the cards you want to hold: ";

TEST(Screens, TitleThenFirstBoardsExactly) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    const std::vector<std::string> screens = splitScreens(s.output());
    ASSERT_EQ(screens.size(), 4u) << s.output();
    EXPECT_EQ(screens[0], enterAltScreen) << "only the switch to the alternate screen comes first";
    EXPECT_EQ(screens[1], cp437ToUtf8(titleText()));
    resetState();
    EXPECT_EQ(screens[2], cp437ToUtf8(boardText())) << "the zeroed hand before the first deal";
    EXPECT_EQ(screens[3], boardWith(50, 0, faceDown, wagerLine));
}

// A terminal whose locale names another character set gets ASCII stand-ins, cell for cell.
TEST(Screens, AsciiUnderANonUtf8Locale) {
    std::vector<std::string> command = {"/usr/bin/env", "LC_ALL=en_US.ISO-8859-1"};
    for (const std::string &word : pokerCommand()) {
        command.push_back(word);
    }
    ptySession s(command);
    ASSERT_TRUE(passTitle(s));
    const std::vector<std::string> screens = splitScreens(s.output());
    ASSERT_EQ(screens.size(), 4u) << s.output();
    const auto ascii = [](const std::string &cp437) {
        std::string out;
        appendAscii(out, cp437);
        return out;
    };
    EXPECT_EQ(screens[1], ascii(titleText()));
    chips = 50;
    wager = 0;
    setHand(faceDown);
    EXPECT_EQ(screens[3], ascii(boardText() + wagerLine));
}

TEST(Screens, GameWithRejectedWagerAndOneCardDrawn) {
    ptySession s(pokerCommand());
    ASSERT_TRUE(passTitle(s));
    const std::size_t firstGame = splitScreens(s.output()).size() - 1; // the dealt board

    ASSERT_TRUE(s.send("11\n"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    ASSERT_TRUE(placeWager(s, 5));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(holdAndSettle(s, "1234"));
    const auto settled = std::chrono::steady_clock::now();
    EXPECT_GE(settled - start, 1s) << "the replaced card is revealed after a one-second pause";

    std::vector<std::string> screens = splitScreens(s.output());
    screens.erase(screens.begin(), screens.begin() + static_cast<long>(firstGame));
    // Dealt, rejected, face up, replaced, before the reveal, revealed, after it, settlement.
    ASSERT_EQ(screens.size(), 8u) << s.output();
    EXPECT_EQ(screens[0], boardWith(50, 0, faceDown, wagerLine + "11\n"));
    EXPECT_EQ(screens[1],
              boardWith(50, 11, faceDown, "\n\t\tEnter a valid number" + wagerLine + "5\n"));

    const auto dealt = handOnScreen(screens[2]);
    ASSERT_TRUE(dealt) << screens[2];
    EXPECT_EQ(screens[2], boardWith(45, 5, *dealt, holdLines + "1234\n"));
    std::array<playerCards, handSize> replaced = *dealt;
    replaced[4] = back;
    EXPECT_EQ(screens[3], boardWith(45, 5, replaced));
    EXPECT_EQ(screens[4], boardWith(45, 5, replaced));

    const auto drawn = handOnScreen(screens[5]);
    ASSERT_TRUE(drawn) << screens[5];
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ((*drawn)[j].suit, (*dealt)[j].suit) << "held card " << j + 1;
        EXPECT_EQ((*drawn)[j].number, (*dealt)[j].number) << "held card " << j + 1;
    }
    EXPECT_EQ(screens[5], boardWith(45, 5, *drawn));
    EXPECT_EQ(screens[6], boardWith(45, 5, *drawn));
    setHand(*drawn);
    const handCategory outcome = rankHand(card);
    EXPECT_EQ(screens[7], boardWith(45, 5, *drawn, std::string("\n\t") + categoryMessage(outcome)));

    // The payout first shows on the board drawn before the next game, which still shows the
    // last wager and hand; its deal board shows the last wager too.
    const int balance = 45 + 5 * categoryMultiplier(outcome);
    ASSERT_TRUE(s.send("k"));
    ASSERT_TRUE(s.waitFor(wagerPrompt));
    screens = splitScreens(s.output());
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(screens[screens.size() - 2], boardWith(balance, 5, *drawn));
    EXPECT_EQ(screens.back(), boardWith(balance, 5, faceDown, wagerLine));
}

} // namespace
