// Display widths as terminals count them, and UTF-8 read strictly.
#include "console/display_width.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Width -1 marks what has no width: control characters, a lone surrogate and values past U+10FFFF.
// Several rows sit on either side of a limit, such as U+036F (0) and U+0370 (1), or U+D7A3 (2) and
// U+D7A4 (1).
TEST(CodePointWidth, FollowsTheTerminalsRules) {
    const struct {
        char32_t c;
        int width;
    } cases[] = {
        {U'a', 1},      {U'~', 1},      {U'\u00e9', 1},     {U'\u00ad', 1},     {0x07, -1},
        {0x7f, -1},     {0x9b, -1},     {0xd800, -1},       {0x110000, -1},     {U'\u0301', 0},
        {U'\u036f', 0}, {U'\u0370', 1}, {U'\u200b', 0},     {U'\ufe0f', 0},     {U'\u1100', 2},
        {U'\u4e2d', 2}, {U'\u3042', 2}, {U'\uac00', 2},     {U'\ud7a3', 2},     {U'\ud7a4', 1},
        {U'\uff21', 2}, {U'\uff61', 1}, {U'\U0001F600', 2}, {U'\U00020000', 2}, {U'\u2500', 1},
        {U'\u2665', 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(codePointWidth(c.c), c.width) << std::hex << static_cast<unsigned>(c.c);
    }
}

// A malformed start has length 1 whatever follows, so a reader can step over one byte and try
// again: in E4 41 AD the 41 is still read as a letter. C0 AF is refused although its bits spell
// 0x2F, which fits in one byte; F4 90 80 80 would be 0x110000.
TEST(FirstUtf8Char, TakesWellFormedSequencesOnly) {
    const struct {
        std::string text;
        bool valid;
        char32_t value;
        std::size_t length;
    } cases[] = {
        {"a", true, U'a', 1},
        {"\xc3\xa9x", true, U'\u00e9', 2},
        {"\xe4\xb8\xad", true, U'\u4e2d', 3},
        {"\xf0\x9f\x98\x80", true, U'\U0001F600', 4},
        {"\x80", false, 0, 1},
        {"\xc0\xaf", false, 0, 1},         // overlong
        {"\xe0\x80\xaf", false, 0, 1},     // overlong
        {"\xed\xa0\x80", false, 0, 1},     // a surrogate
        {"\xf4\x90\x80\x80", false, 0, 1}, // past U+10FFFF
        {"\xe4\xb8", false, 0, 1},         // cut short
        {"\xe4\x41\xad", false, 0, 1},
        {"\xff", false, 0, 1},
    };
    for (const auto &c : cases) {
        const utf8Char got = firstUtf8Char(c.text);
        EXPECT_EQ(got.valid, c.valid) << testing::PrintToString(c.text);
        EXPECT_EQ(got.length, c.length) << testing::PrintToString(c.text);
        // The value is compared for valid sequences only; the 0 in the other rows is just a
        // filler.
        if (c.valid) {
            EXPECT_EQ(got.value, c.value) << testing::PrintToString(c.text);
        }
    }
}

} // namespace
