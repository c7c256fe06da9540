// The widest the coach's lines can be, from their forms (coach_forms.h): each form filled with
// the widest form of each of its fields, the widest of each choice, so the lines and their
// widest width come from the same templates. The window size the game needs counts them.
#pragma once

#include <string>
#include <string_view>

#include "core/layout.h"
#include "game/coach_forms.h"

// The bounds the fields' widest forms are worked out from, where the game sets none itself:
inline constexpr int mostWager = 10; // the wager prompt's (1-10)
// A long session: up to 9,999 hands, paying back up to 99,999 chips (for 99,990 staked).
inline constexpr int longSessionHands = 9999;
inline constexpr long long longSessionWon = 99999;
// A run starts with 50 chips (resetState) and ends when they are gone: the most it loses.
inline constexpr int runStartChips = 50;

// The widest form of a field (a slot that names no form) in the layout: at least as wide as
// any value the game fills it with. Empty for a name that is no field.
std::string coachFieldWidest(std::string_view field, screenLayout layout);

// The form filled with its fields' widest forms and the widest of each choice: the widest the
// form can be, in columns (coachLineColumns, each row).
std::string coachFormWidest(coachForm form, screenLayout layout);

// The widest of each of the coach's lines, one stand-in text for each, as wide as that line can
// be and with its rows. A line that leaves out the chart line's pattern where it would pass the
// board's width is at most as wide as the board or as its form without the name.
struct coachLines {
    std::string advice;
    std::string verdict;
    std::string warning;
    std::string tally; // or the line that explains "next deal" in its place
    std::string session;
};
coachLines coachWidestLines(screenLayout layout);
