/*
 * Types wagers into a game with a fixed deal and compares every board printed on the way. Most
 * tests are tables of wagerCase rows that expectWagerBoards plays one at a time: it scripts the
 * console, sets the global chips, runs gameStart until the input runs out, then checks the
 * captured boards in order and the chips left. Together the rows pin down the entry rules: a wager
 * from 1 to 10, no larger than the chips held, with each rejection drawing a new board that shows
 * the rejected number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board_view.h"
#include "card_notation.h"
#include "core/state.h"
#include "game/game_start.h"
#include "game_prompts.h"
#include "scripted_console.h"

namespace {

struct shownWager {
    std::string wager; // as the board shows it
    std::string below; // what follows the board
};

// One scripted game. boards lists every board in print order, starting with the one that shows
// wager 0 before anything is typed, so it is never empty.
struct wagerCase {
    const char *name;
    int chips;
    const char *input; // the input ends at the hold prompt or earlier
    std::vector<shownWager> boards;
    int chipsAfter;
};

// Text below the last board once a wager is accepted: the hold prompt finds no more input, so the
// end-of-input text follows it directly.
const std::string endAtHold = holdPrompt + inputEnded;

// Plays a game on the input until standard input ends, which exits with status 0.
void expectWagerBoards(const wagerCase &c) {
    SCOPED_TRACE(c.name);
    resetConsole(c.input, randomsFor("Ah Kd 7c 7s 2h"));
    // chips is global and carries over between games, so each case sets its own starting amount.
    chips = c.chips;
    EXPECT_EQ(exitStatusOf(gameStart), 0);
    EXPECT_EQ(console().events.back(), consoleEvent::exit);
    const std::vector<boardView> boards = capturedBoards();
    // The loop indexes both vectors with i, so a size mismatch must stop here. ASSERT leaves only
    // this function; the caller's remaining cases still run.
    ASSERT_EQ(boards.size(), c.boards.size());
    for (std::size_t i = 0; i < boards.size(); ++i) {
        SCOPED_TRACE("board " + std::to_string(i));
        ASSERT_TRUE(boards[i].valid);
        EXPECT_EQ(boards[i].wager, c.boards[i].wager);
        EXPECT_EQ(boards[i].below, c.boards[i].below);
    }
    // The wager is taken off before the hold prompt, so 50 chips and a wager of 5 leave 45 even
    // though the hand is never finished.
    EXPECT_EQ(chips, c.chipsAfter);
    EXPECT_EQ(boards.back().chips, std::to_string(c.chipsAfter));
}

TEST(Wager, RejectsOutOfRangeAndShowsTheRejectedNumber) {
    // Both ends of the range, 1 and 10, are accepted, and their neighbours 0 and 11 are not.
    // Numbers too large for 32 bits show as the nearest limit instead of wrapping, which could
    // land inside the range.
    const wagerCase cases[] = {
        {"zero", 50, "0\n5\n", {{"0", wagerPrompt}, {"0", invalidWager}, {"5", endAtHold}}, 45},
        {"negative",
         50,
         "-3\n5\n",
         {{"0", wagerPrompt}, {"-3", invalidWager}, {"5", endAtHold}},
         45},
        {"eleven", 50, "11\n5\n", {{"0", wagerPrompt}, {"11", invalidWager}, {"5", endAtHold}}, 45},
        {"one", 50, "1\n", {{"0", wagerPrompt}, {"1", endAtHold}}, 49},
        {"ten", 50, "10\n", {{"0", wagerPrompt}, {"10", endAtHold}}, 40},
        {"beyond 32 bits",
         50,
         "99999999999\n5\n",
         {{"0", wagerPrompt}, {"2147483647", invalidWager}, {"5", endAtHold}},
         45},
        {"below 32 bits",
         50,
         "-99999999999\n5\n",
         {{"0", wagerPrompt}, {"-2147483648", invalidWager}, {"5", endAtHold}},
         45},
    };
    for (const wagerCase &c : cases) {
        expectWagerBoards(c);
    }
}

TEST(Wager, RangeTestComesBeforeTheChipsTest) {
    // 11 with 5 chips breaks both rules, and the message shows which is tested first. Wagering
    // exactly the chips held is allowed: 7 of 7 leaves 0.
    const wagerCase cases[] = {
        {"11 with 5 chips",
         5,
         "11\n5\n",
         {{"0", wagerPrompt}, {"11", invalidWager}, {"5", endAtHold}},
         0},
        {"10 with 7 chips",
         7,
         "10\n7\n",
         {{"0", wagerPrompt}, {"10", tooFewChips}, {"7", endAtHold}},
         0},
        {"8 with 7 chips",
         7,
         "8\n6\n",
         {{"0", wagerPrompt}, {"8", tooFewChips}, {"6", endAtHold}},
         1},
    };
    for (const wagerCase &c : cases) {
        expectWagerBoards(c);
    }
}

TEST(Wager, NonIntegerKeepsTheValueAndDropsTheLine) {
    // The kept value is tested again, so the same message repeats: 9 is still more than 7 chips.
    // Had the 3 after "nine" been read, it would have been accepted and left 4.
    const wagerCase cases[] = {
        // At the first prompt the kept value is 0; the 4 on the dropped line is never read.
        {"first prompt",
         50,
         "abc 4\n5\n",
         {{"0", wagerPrompt}, {"0", invalidWager}, {"5", endAtHold}},
         45},
        {"after too few chips",
         7,
         "9\nnine 3\n7\n",
         {{"0", wagerPrompt}, {"9", tooFewChips}, {"9", tooFewChips}, {"7", endAtHold}},
         0},
        {"after out of range",
         50,
         "11\nx\n2\n",
         {{"0", wagerPrompt}, {"11", invalidWager}, {"11", invalidWager}, {"2", endAtHold}},
         48},
    };
    for (const wagerCase &c : cases) {
        expectWagerBoards(c);
    }
}

TEST(Wager, RestOfTheLineStaysPending) {
    const wagerCase cases[] = {
        // The 13 is read as a second wager at once; then the prompt waits for the next line.
        {"5 13 with 3 chips",
         3,
         "5 13\n3\n",
         {{"0", wagerPrompt}, {"5", tooFewChips}, {"13", invalidWager}, {"3", endAtHold}},
         0},
        // Enter alone is not an entry: nothing is printed, the read goes on.
        {"empty lines", 50, "\n\n  \t\n5\n", {{"0", wagerPrompt}, {"5", endAtHold}}, 45},
    };
    for (const wagerCase &c : cases) {
        expectWagerBoards(c);
    }
}

TEST(Wager, FiveAndThirteenOnOneLineGiveTheWagerAndTheHoldWord) {
    // The first five cards are the deal, the next three replace the cards not held, so the draws
    // must be appended after the deal.
    std::vector<std::uint32_t> randoms = randomsFor("Ah Kd 7c 7s 2h");
    const std::vector<std::uint32_t> draws = randomsFor("3d 4d 5d");
    randoms.insert(randoms.end(), draws.begin(), draws.end());
    resetConsole("5 13\n", randoms);
    // No exit status means gameStart returned by itself: the 13 left on the line answered the hold
    // prompt before the input ran out.
    EXPECT_EQ(exitStatusOf(gameStart), std::nullopt);
    const std::vector<boardView> boards = capturedBoards();
    ASSERT_GE(boards.size(), 2U);
    EXPECT_EQ(boards[1].wager, "5");
    EXPECT_EQ(boards[1].below, holdPrompt);
    EXPECT_EQ(handText(), "Ah 3d 7c 4d 5d"); // cards 1 and 3 held
    EXPECT_EQ(console().sleeps, 3);
    EXPECT_EQ(pendingInput(), "\n");
}

TEST(Wager, EndOfInputPrintsANewlineAndExits) {
    // Blank input draws no second board, while a rejected entry draws its board before the end of
    // input is noticed, even when "x" has no line end.
    const wagerCase cases[] = {
        {"nothing at all", 50, "", {{"0", wagerPrompt + inputEnded}}, 50},
        {"only blank lines", 50, "\n \n\t", {{"0", wagerPrompt + inputEnded}}, 50},
        {"after a rejection",
         50,
         "0\n",
         {{"0", wagerPrompt}, {"0", invalidWager + inputEnded}},
         50},
        {"after a non-integer",
         50,
         "x",
         {{"0", wagerPrompt}, {"0", invalidWager + inputEnded}},
         50},
        {"at the hold prompt", 50, "5\n\n", {{"0", wagerPrompt}, {"5", endAtHold}}, 45},
    };
    for (const wagerCase &c : cases) {
        expectWagerBoards(c);
    }
}

} // namespace
