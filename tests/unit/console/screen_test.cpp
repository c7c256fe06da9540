// The screen layer over the scripted backend: what a change of the window's size and a continue
// show, once the game follows the window. A real backend tells of them by the wake its wait
// returns (a POSIX backend after its signal handlers recorded them); here the scripted console
// returns the wakes, from the pause unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/console.h"
#include "console/read_input.h"
#include "scripted_console.h"

namespace {

using E = consoleEvent;

constexpr consoleSize need{113, 31};
constexpr consoleSize roomy{132, 50};
constexpr consoleSize small{100, 24};
const std::string line = "too small\n";
const layoutNeed oneLayout[] = {{need}};

// One screen sent, with a clear in front.
void sendScreen(const std::string &text) {
    consoleClear();
    consoleWrite(text);
    consoleFlush();
}

// The window's size changes, or the game is continued, during a pause.
void wakeDuringPause(backendWake wake) {
    console().wakes.push_back(wake);
    consoleSleepSecond();
}

enum class step { screenA, screenB, sizeChanged, continued };

struct watchCase {
    const char *name;
    bool follow; // consoleFollowWindow before the steps
    std::vector<consoleSize> sizes;
    std::vector<step> steps;
    std::vector<std::string> screens; // sent or redrawn, after the empty one before any clear
    std::vector<E> events;            // after begin
};

TEST(ScreenLayer, FollowsTheWindowAtEachChangeAndContinue) {
    const watchCase cases[] = {
        {"a change redraws the screen on show in full",
         true,
         {roomy, {140, 52}},
         {step::screenA, step::sizeChanged},
         {"A", "A"},
         {E::clear, E::redraw, E::sleep}},
        {"too small: the line, the screens held; fits again: the latest screen in full",
         true,
         {roomy, small, small, roomy},
         {step::screenA, step::sizeChanged, step::screenB, step::sizeChanged},
         {"A", line, "B"},
         {E::clear, E::redraw, E::sleep, E::redraw, E::sleep}},
        {"a flush that finds the window fitting again sends the screen in full",
         true,
         {roomy, small, roomy},
         {step::screenA, step::sizeChanged, step::screenB},
         {"A", line, "B"},
         {E::clear, E::redraw, E::sleep, E::clear}},
        {"a continue while too small keeps the line",
         true,
         {roomy, small, small},
         {step::screenA, step::sizeChanged, step::continued},
         {"A", line, line},
         {E::clear, E::redraw, E::sleep, E::redraw, E::sleep}},
        {"a window that never fit (played anyway) is redrawn as it is",
         true,
         {{80, 24}, {90, 24}},
         {step::screenA, step::sizeChanged},
         {"A", "A"},
         {E::clear, E::redraw, E::sleep}},
        {"once it has fit, too small again shows the line",
         true,
         {{80, 24}, roomy, small},
         {step::screenA, step::sizeChanged, step::sizeChanged},
         {"A", "A", line},
         {E::clear, E::redraw, E::sleep, E::redraw, E::sleep}},
        {"a size that is not known fits",
         true,
         {roomy, {0, 0}},
         {step::screenA, step::sizeChanged},
         {"A", "A"},
         {E::clear, E::redraw, E::sleep}},
        {"before the game follows the window a change draws nothing, a continue redraws",
         false,
         {roomy, small},
         {step::screenA, step::sizeChanged, step::continued},
         {"A", "A"},
         {E::clear, E::sleep, E::redraw, E::sleep}},
        {"nothing on show yet: nothing to redraw",
         true,
         {roomy, {140, 52}},
         {step::continued, step::sizeChanged},
         {},
         {E::sleep, E::sleep}},
    };
    for (const watchCase &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole();
        console().windowSizes = c.sizes;
        consoleBegin();
        if (c.follow) {
            consoleFollowWindow(oneLayout, {line});
        }
        for (const step s : c.steps) {
            switch (s) {
            case step::screenA:
                sendScreen("A");
                break;
            case step::screenB:
                sendScreen("B");
                break;
            case step::sizeChanged:
                wakeDuringPause(backendWake::newSize);
                break;
            case step::continued:
                wakeDuringPause(backendWake::showAgain);
                break;
            }
        }
        std::vector<std::string> screens = {""};
        screens.insert(screens.end(), c.screens.begin(), c.screens.end());
        std::vector<E> events = {E::begin};
        events.insert(events.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(console().screens, screens);
        EXPECT_EQ(console().events, events);
    }
}

// Every wait of the backend may wake for a redraw: the screen layer shows the screen on show
// again, then waits again, and the wait ends as it would have without the wake.
TEST(ScreenLayer, EachWaitRedrawsAtAWakeAndThenGoesOn) {
    enum class wait { pause, key, keyOrResize, foreground, stream };
    const struct {
        const char *name;
        wait what;
        std::vector<backendWake> wakes;
        std::vector<std::string> screens; // after the empty one and "A"
        std::vector<E> events;            // after begin and A's clear
    } cases[] = {
        {"the pause, for what is left of its second",
         wait::pause,
         {backendWake::showAgain, backendWake::showAgain},
         {"A", "A"},
         {E::redraw, E::redraw, E::sleep}},
        {"a key wait, for its key",
         wait::key,
         {backendWake::showAgain},
         {"A"},
         {E::redraw, E::keyWait}},
        {"the size notice's wait, after a continue that changed no size",
         wait::keyOrResize,
         {backendWake::showAgain},
         {"A"},
         {E::redraw, E::keyOrResizeWait}},
        {"the size notice's wait ends at a change of size",
         wait::keyOrResize,
         {backendWake::newSize},
         {},
         {}},
        {"the wait for the foreground, before the next screen's write",
         wait::foreground,
         {backendWake::showAgain},
         {"A", "B"},
         {E::redraw, E::clear}},
        {"the wait for standard input, for its line",
         wait::stream,
         {backendWake::showAgain},
         {"A"},
         {E::redraw, E::read}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole("42\n");
        consoleBegin();
        sendScreen("A");
        console().wakes = c.wakes;
        switch (c.what) {
        case wait::pause:
            consoleSleepSecond();
            EXPECT_EQ(console().pauseGoesOn, (std::vector<bool>{false, true, true}));
            break;
        case wait::key:
            consoleWaitKey();
            break;
        case wait::keyOrResize:
            EXPECT_EQ(consoleWaitKeyOrResize(), c.wakes[0] == backendWake::showAgain);
            break;
        case wait::foreground:
            sendScreen("B");
            break;
        case wait::stream: {
            std::int32_t value = 0;
            EXPECT_EQ(readInteger(consoleInput(), value), readStatus::ok);
            EXPECT_EQ(value, 42);
            break;
        }
        }
        std::vector<std::string> screens = {"", "A"};
        screens.insert(screens.end(), c.screens.begin(), c.screens.end());
        std::vector<E> events = {E::begin, E::clear};
        events.insert(events.end(), c.events.begin(), c.events.end());
        EXPECT_EQ(console().screens, screens);
        EXPECT_EQ(console().events, events);
        EXPECT_TRUE(console().wakes.empty());
    }
}

// At a prompt read key by key, a redraw in the middle of the line shows what was typed so far
// after the screen, and the line read is the whole of what was typed, before and after it.
TEST(ScreenLayer, WhatWasTypedAtAPromptCountsAcrossARedraw) {
    resetConsole("12345\n");
    console().windowSizes = {roomy};
    console().promptKeys = true;
    consoleBegin();
    consoleFollowWindow(oneLayout, {line});
    sendScreen("Wager? ");
    // Two keys, then the window changes size, then the rest of the line.
    console().wakes = {backendWake::done, backendWake::done, backendWake::newSize};
    std::int32_t value = 0;
    EXPECT_EQ(readInteger(consoleInput(), value), readStatus::ok);
    EXPECT_EQ(value, 12345);
    EXPECT_EQ(console().screens, (std::vector<std::string>{"", "Wager? 12", "Wager? 12345"}));
    EXPECT_EQ(pendingInput(), "");
}

// Game over while the line is on show: the latest screen, never sent, is still the one kept.
TEST(ScreenLayer, TheScreenKeptAtTheExitIsTheLatestWhileTheWindowIsTooSmall) {
    resetConsole();
    console().windowSizes = {roomy, small};
    consoleBegin();
    consoleFollowWindow(oneLayout, {line});
    sendScreen("A");
    wakeDuringPause(backendWake::newSize);
    consoleClear();
    consoleWrite("B, then the farewell");
    consoleKeepScreen();
    EXPECT_EQ(exitStatusOf([] { consoleExit(0); }), 0);
    EXPECT_EQ(console().keptScreen, "B, then the farewell");
    EXPECT_EQ(console().screens, (std::vector<std::string>{"", "A", line}));
}

// Every screen is kept in every layout; the window's size picks the one on show at each redraw
// and at a flush after the too-small line. Screen A is "A" in the full layout and "a" in the
// compact one; screen B is "B" in both. The compact layout stands in the middle of a window
// wider than it; the screen kept at the exit is the screen itself.
TEST(ScreenLayer, ShowsTheLayoutTheWindowTakes) {
    constexpr consoleSize compactNeed{79, 24};
    constexpr consoleSize mid{100, 30}; // the compact board only, in the middle: 10 blanks
    constexpr consoleSize tiny{60, 20}; // neither
    const std::string a = std::string(10, ' ') + "a";
    const struct {
        const char *name;
        bool compactOnly;
        std::vector<consoleSize> sizes;
        std::vector<step> steps;
        std::vector<std::string> screens; // after the empty one before any clear
        std::string kept;                 // the screen an exit keeps
    } cases[] = {
        {"a change that crosses the full board's size redraws in the other layout",
         false,
         {roomy, mid, roomy},
         {step::screenA, step::sizeChanged, step::sizeChanged},
         {"A", a, "A"},
         "A"},
        {"a new screen goes out in the layout on show",
         false,
         {mid},
         {step::screenA, step::screenB},
         {a, std::string(10, ' ') + "B"},
         "B"},
        {"too small for both: the line; grown to the compact size: the compact layout",
         false,
         {roomy, tiny, mid},
         {step::screenA, step::sizeChanged, step::sizeChanged},
         {"A", line, a},
         "a"},
        {"a flush after the line sends the screen in the layout the window fits",
         false,
         {roomy, tiny, mid},
         {step::screenA, step::sizeChanged, step::screenA},
         {"A", line, a},
         "a"},
        {"the game-over screen kept is the one shown last",
         false,
         {roomy, mid},
         {step::screenA, step::sizeChanged},
         {"A", a},
         "a"},
        {"compact only: the compact layout in a window of any size",
         true,
         {roomy, {200, 60}},
         {step::screenA, step::sizeChanged},
         {std::string(26, ' ') + "a", std::string(60, ' ') + "a"},
         "a"},
        {"compact only: the line below the compact size",
         true,
         {roomy, tiny},
         {step::screenA, step::sizeChanged},
         {std::string(26, ' ') + "a", line},
         "a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole();
        console().windowSizes = c.sizes;
        consoleBegin();
        if (c.compactOnly) {
            consoleSkipLayouts(1);
        }
        const layoutNeed needs[] = {{need}, {compactNeed, true}};
        consoleFollowWindow(needs, {line});
        for (const step s : c.steps) {
            if (s == step::screenA) {
                consoleClear();
                const std::string texts[] = {"A", "a"};
                consoleWriteLayouts(texts);
                consoleFlush();
            } else if (s == step::screenB) {
                sendScreen("B");
            } else {
                wakeDuringPause(s == step::sizeChanged ? backendWake::newSize
                                                       : backendWake::showAgain);
            }
        }
        std::vector<std::string> screens = {""};
        screens.insert(screens.end(), c.screens.begin(), c.screens.end());
        EXPECT_EQ(console().screens, screens);
        consoleKeepScreen();
        EXPECT_EQ(exitStatusOf([] { consoleExit(0); }), 0);
        EXPECT_EQ(console().keptScreen, c.kept);
    }
}

// Any number of layouts: the first not skipped that the window fits is shown, centred where it
// asks to be; below the last one's size, the line. Three here: 113x31, 79x24 centred and 60x20
// at the left edge, whose screen A reads "A", "a" and "z".
TEST(ScreenLayer, ShowsTheFirstOfAnyNumberOfLayoutsThatFits) {
    const layoutNeed needs[] = {{need}, {{79, 24}, true}, {{60, 20}}};
    const std::string texts[] = {"A", "a", "z"};
    const struct {
        const char *name;
        int skip;
        std::vector<consoleSize> sizes;
        std::vector<std::string> screens; // after the empty one before any clear
    } cases[] = {
        {"each size its layout",
         0,
         {roomy, {100, 30}, {70, 22}, {59, 30}, roomy},
         {"A", std::string(10, ' ') + "a", "z", line, "A"}},
        {"a size not known: the first", 0, {{0, 0}, {70, 22}}, {"A", "z"}},
        {"the first two skipped: the third in a window of any size",
         2,
         {roomy, {100, 30}},
         {"z", "z"}},
        {"the first skipped: the centred one in the large window",
         1,
         {roomy, {70, 22}},
         {std::string(26, ' ') + "a", "z"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetConsole();
        console().windowSizes = c.sizes;
        consoleBegin();
        consoleSkipLayouts(c.skip);
        consoleFollowWindow(needs, {line});
        consoleClear();
        consoleWriteLayouts(texts);
        consoleFlush();
        for (std::size_t s = 1; s < c.sizes.size(); ++s) {
            wakeDuringPause(backendWake::newSize);
        }
        std::vector<std::string> screens = {""};
        screens.insert(screens.end(), c.screens.begin(), c.screens.end());
        EXPECT_EQ(console().screens, screens);
    }
}

// A layout the screen layer first hears of takes what was written to every layout before it.
TEST(ScreenLayer, ALayoutAddedLaterHasTheTextWrittenToEveryLayout) {
    resetConsole();
    console().windowSizes = {{100, 30}};
    consoleBegin();
    consoleClear();
    consoleWrite("x");
    const std::string texts[] = {"A", "a"};
    consoleWriteLayouts(texts);
    const layoutNeed needs[] = {{need}, {{79, 24}, true}};
    consoleFollowWindow(needs, {line});
    consoleFlush();
    EXPECT_EQ(console().screens, (std::vector<std::string>{"", std::string(10, ' ') + "xa"}));
}

} // namespace
