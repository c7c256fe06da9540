#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"

namespace {

TEST(Cp437ToUtf8, TranslatesEveryByteTheScreensUse) {
    const struct {
        unsigned char byte;
        const char *utf8;
    } cases[] = {
        {0, " "},        {3, "\u2665"},   {4, "\u2666"},   {5, "\u2663"},
        {6, "\u2660"},   {176, "\u2591"}, {186, "\u2551"}, {187, "\u2557"},
        {188, "\u255D"}, {200, "\u255A"}, {201, "\u2554"}, {205, "\u2550"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8)
            << "byte " << int{c.byte};
    }
}

TEST(Cp437ToUtf8, AsciiPassesThroughAndOtherHighBytesBecomeQuestionMarks) {
    EXPECT_EQ(cp437ToUtf8("\t\t|  Wager: 5\n_#=*"), "\t\t|  Wager: 5\n_#=*");
    EXPECT_EQ(cp437ToUtf8("\x01\x02\x07\x7F"), "\x01\x02\x07\x7F");
    for (int b : {128, 175, 177, 185, 189, 199, 202, 204, 206, 255}) {
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(b))), "?") << "byte " << b;
    }
}

TEST(Cp437ToUtf8, TranslatesMixedTextInPlace) {
    const std::string cell = "\xBA\x03    \xBA";
    EXPECT_EQ(cp437ToUtf8(cell), "\u2551\u2665    \u2551");
    EXPECT_EQ(cp437ToUtf8(std::string("\xBA\0    \xBA", 7)), "\u2551     \u2551");
    EXPECT_EQ(cp437ToUtf8(""), "");
}

TEST(AppendUtf8, AppendsToWhatIsAlreadyThere) {
    std::string out = "\x1b[H";
    appendUtf8(out, "\xC9\xCD\xBB");
    appendUtf8(out, "\n");
    EXPECT_EQ(out, "\x1b[H\u2554\u2550\u2557\n");
}

TEST(AppendAscii, PutsOneCharacterInPlaceOfEachGlyph) {
    std::string out = "\x1b[H";
    appendAscii(out, std::string("\xC9\xCD\xBB\xC8\xBC|\xBA\x03\x04\x05\x06\xB0\0\xFF\tQ\n", 17));
    EXPECT_EQ(out, "\x1b[H+=+++||hdcs: ?\tQ\n");
}

} // namespace
