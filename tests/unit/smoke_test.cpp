/*
 * Wagers 5, holds all five cards and expects no key wait.
 */
#include <gtest/gtest.h>

#include "game/game_start.h"
#include "scripted_console.h"

TEST(Smoke, OneGame) {
    resetConsole("5\n12345\n");
    gameStart();
    EXPECT_EQ(console().keyWaits, 0);
}
