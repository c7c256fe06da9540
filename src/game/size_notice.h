// The notice shown in place of the title screen while the window is too small for the game.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

// The notice. %d: the columns and rows the compact board needs, those the full board needs,
// then those the window has; %s: how to make the window larger, on a console that says
// (windowsGrowText), else nothing.
inline constexpr std::string_view sizeNoticeForm =
    "Kavrel Poker needs a window of at least %d columns and %d rows\n"
    "(%d columns and %d rows for the full board);\n"
    "this one has %d columns and %d rows.\n"
    "\n"
    "%s"
    "The game starts as soon as the window is large enough,\n"
    "or at once when you press any key.\n";
// A Windows console window grows by its edge, by maximizing or, in cells, with a smaller font.
inline constexpr std::string_view windowsGrowText =
    "To make it larger, drag an edge of the window or maximize it;\n"
    "with a smaller font (Ctrl and the mouse wheel) more fits in it.\n"
    "\n";
// The line in place of the screens when the window becomes too small during the game. %d:
// the columns and rows the compact board needs.
inline constexpr std::string_view tooSmallForm =
    "The window is too small: Kavrel Poker needs %d columns and %d rows.\n";
// The short forms of a window narrower than 20 columns, the last cut to fit. %s: the size
// needed (shortSizeForm; %d: its columns, then its rows).
inline constexpr std::string_view shortNoticeForm = "Needs %s;\nany key plays.\n";
inline constexpr std::string_view shortTooSmallForm = "Too small: %s\n";
inline constexpr std::string_view shortSizeForm = "%dx%d";

// The compact board whatever the window's size (--compact); main sets it.
extern bool compactOnlyMode;
// The layouts not shown whatever the window's size: with --compact, those before the compact
// one (consoleSkipLayouts).
int skippedLayouts();

// True when both directions of the size are known (above 0).
bool sizeKnown(consoleSize size);

// The text as it is where each of its lines fits width columns (ASCII text); else each of its
// paragraphs (apart by an empty line) in lines broken at blanks to at most width columns, a
// word wider than that alone on its line.
std::string wrappedAtBlanks(std::string_view text, std::size_t width);

// The notice's text: the size the game needs (the compact board's), the size the full board
// needs, the size it has, how to get a larger window on the kind of console given, and how to
// go on (sizeNoticeForm). Its lines break at blanks to the window's width less one column; a
// window narrower than 20 columns gets the shortest form that fits (shortNoticeForm, the size).
std::string sizeNoticeText(consoleSize need, consoleSize fullNeed, consoleSize have,
                           consoleKind on);

// The line shown in place of the screens when the window becomes too small during the game,
// for a window columns wide (0: not known; tooSmallForm): broken at blanks as the notice is,
// and below 20 columns shortTooSmallForm, or the size alone.
std::string tooSmallText(consoleSize need, int columns);

// A window of the game's own whose size is known is first fitted to the screens of the first
// layout shown (the full board's; with --compact the compact one's) (consoleFitWindow). Then,
// while the window is known to be too small for the smallest layout's screens (the last in
// screenLayouts: the compact board's), shows the notice and waits: each change of the window's
// size checks it again and redraws the notice, and any key plays anyway. Returns at once when
// the window fits, or when its size is not known; the size the screens need is worked out only
// for a window whose size is known. From then on the screens follow a window whose size is
// known (consoleFollowWindow): the first layout that fits (the full board where it fits, else
// the compact one), and tooSmallText for a window that becomes too small for the last.
void sizeNotice();
