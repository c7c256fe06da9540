/*
 * Checks how a card is dealt into the shared hand, using scripted random numbers so that each
 * expected card can be worked out beforehand. A call to cardGenerator fills the position in
 * cardMarker, drawing a suit and a rank until the card differs from those at lower positions, then
 * lays it face down and moves the marker on. The tests reset the console first, then set the hand
 * and marker they need, and read the outcome from those globals and the console's count of draws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "card_notation.h"
#include "console/console.h"
#include "core/state.h"
#include "game/card_generator.h"
#include "scripted_console.h"

namespace {

// The card at position p as text, face down or not.
std::string faceOf(int p) {
    // A copy is turned face up, so the hide flag in the shared hand stays as dealt for later
    // checks.
    playerCards c = card[p];
    c.hide = 0;
    return cardText(c);
}

TEST(CardGenerator, SuitIsDrawnBeforeRank) {
    const struct {
        std::uint32_t r1, r2;
        const char *card;
    } cases[] = {
        {0, 0, "Ah"},
        {1, 12, "Kd"},
        {2, 9, "Xc"},
        {3, 10, "Js"},
        {4 * 7 + 2, 13 * 100 + 9, "Xc"},
        {4294967295U, 4294967295U, "9s"},
    };
    // The suit is r1 modulo 4 in the order h, d, c, s, and the rank is r2 modulo 13 counted from
    // the ace. 30 and 1309 leave 2 and 9, hence Xc; the largest 32-bit value leaves 3 and 8, hence
    // 9s.
    for (const auto &c : cases) {
        resetConsole("", {c.r1, c.r2});
        cardGenerator();
        EXPECT_EQ(faceOf(0), c.card) << c.r1 << ", " << c.r2;
        EXPECT_EQ(card[0].hide, 1);
        EXPECT_EQ(console().randomDraws, 2);
        EXPECT_EQ(cardMarker, 1);
    }
}

TEST(CardGenerator, RedrawsSuitAndRankWhileEqualToALowerCard) {
    // The second Qs matters: it follows a clash with position 1 but equals position 0, so each
    // redraw must be compared with all the lower cards again. Four attempts at two draws each make
    // 8.
    resetConsole("", randomsFor("Qs Ks Qs Kd"));
    setHand("Qs Ks 2h 2h 2h");
    cardMarker = 2;
    cardGenerator(); // Qs, Ks, Qs again, then Kd
    EXPECT_EQ(faceOf(2), "Kd");
    EXPECT_EQ(console().randomDraws, 8);
    EXPECT_EQ(cardMarker, 3);
}

TEST(CardGenerator, ComparesWithLowerPositionsOnly) {
    // Position 0 is never redrawn, and a card equal to one above it is kept.
    resetConsole("", randomsFor("As"));
    setHand("Kh As As As As");
    cardGenerator();
    EXPECT_EQ(handText(), "-- As As As As");
    EXPECT_EQ(faceOf(0), "As");
    EXPECT_EQ(console().randomDraws, 2);

    resetConsole("", randomsFor("7c"));
    setHand("2h 3h 4h 5h 7c");
    cardMarker = 3;
    cardGenerator();
    EXPECT_EQ(faceOf(3), "7c");
    EXPECT_EQ(console().randomDraws, 2);
}

TEST(CardGenerator, ReplacedCardMayComeBackUnchanged) {
    resetConsole("", randomsFor("9d"));
    // The outgoing 9d is at the marker itself, not below it, so it does not block an equal
    // replacement.
    setHand("2h 9d 4h 5h 6h");
    cardMarker = 1;
    cardGenerator();
    EXPECT_EQ(faceOf(1), "9d");
    EXPECT_EQ(console().randomDraws, 2);
}

TEST(CardGenerator, MarkerAdvancesAndWrapsFromFourToZero) {
    for (int start = 0; start < handSize; ++start) {
        resetConsole("", randomsFor("Ah"));
        cardMarker = start;
        cardGenerator();
        EXPECT_EQ(card[start].hide, 1) << "start " << start;
        EXPECT_EQ(cardMarker, start == 4 ? 0 : start + 1);
    }
}

TEST(CardGenerator, FiveCallsFromAnyStartFillEachPositionOnce) {
    for (int start = 0; start < handSize; ++start) {
        resetConsole("", randomsFor("Ah 2h 3h 4h 5h"));
        cardMarker = start;
        std::vector<int> filled;
        for (int call = 0; call < handSize; ++call) {
            filled.push_back(cardMarker);
            cardGenerator();
        }
        // From start 3 the order is 3, 4, 0, 1, 2.
        std::vector<int> expected;
        for (int k = 0; k < handSize; ++k) {
            expected.push_back((start + k) % handSize);
        }
        EXPECT_EQ(filled, expected);
        EXPECT_EQ(cardMarker, start);
        // Two draws for each of five calls: no card was redrawn.
        EXPECT_EQ(console().randomDraws, 10);
        EXPECT_EQ(card[start].number, 'A');
        for (const playerCards &c : card) {
            EXPECT_EQ(c.hide, 1);
        }
    }
}

TEST(CardGenerator, DealStartingAtThreeCanYieldIdenticalCards) {
    // Position 3 is compared with last game's Qd at 1 and redrawn; position 4 with the new Ah
    // at 3 and redrawn; after the wrap, 0 and 1 meet no equal card below them, and 2 meets
    // the new Ah at 0 and is redrawn.
    resetConsole("", randomsFor("Qd Ah  Ah 2h  Ah  2h  Ah 3h"));
    setHand("Qs Qd Qc Qh Ks");
    cardMarker = 3;
    for (int call = 0; call < handSize; ++call) {
        cardGenerator();
    }
    EXPECT_EQ(handText(), "-- -- -- -- --");
    std::string faces;
    for (int p = 0; p < handSize; ++p) {
        if (p > 0) {
            faces += ' ';
        }
        faces += faceOf(p);
    }
    // Positions 0 and 1 are filled after 3 and 4 but look only downwards, so Ah and 2h each appear
    // twice.
    EXPECT_EQ(faces, "Ah 2h 3h Ah 2h");
    EXPECT_EQ(console().randomDraws, 16);
    EXPECT_EQ(cardMarker, 3);
}

TEST(CardGenerator, EveryDealtCardIsValidAndFaceDown) {
    resetConsole();
    consoleSeedRandom(12345);
    for (int call = 0; call < 2000; ++call) {
        // Saved first, because the call moves the marker past the card it dealt.
        const int p = cardMarker;
        cardGenerator();
        ASSERT_EQ(card[p].hide, 1);
        ASSERT_GE(card[p].suit, 3);
        ASSERT_LE(card[p].suit, 6);
        ASSERT_NE(rankSymbols.find(card[p].number), std::string_view::npos);
    }
}

TEST(CardGenerator, DealFromZeroNeverRepeatsACard) {
    resetConsole();
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        consoleSeedRandom(seed);
        setHand("Ah 2h 3h 4h 5h");
        // Starting at 0, each card is compared with every earlier card of the same deal, so no
        // duplicate can survive. The call number is then also the position filled.
        cardMarker = 0;
        std::set<std::string> seen;
        for (int call = 0; call < handSize; ++call) {
            cardGenerator();
            seen.insert(faceOf(call));
        }
        ASSERT_EQ(seen.size(), 5U) << "seed " << seed;
    }
}

} // namespace
