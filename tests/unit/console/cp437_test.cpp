#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/cp437.h"
#include "screen_texts.h"

namespace {

namespace glyph = screenText::glyphOf;

std::string byteOf(unsigned char b) { return std::string(1, static_cast<char>(b)); }

// The text as the UTF-8 translation writes it into an empty screen.
std::string translated(std::string_view cp437) {
    std::string out;
    appendUtf8(out, cp437);
    return out;
}

TEST(AppendUtf8, TranslatesEveryByteTheScreensUse) {
    for (const screenText::glyph &g : screenText::glyphs) {
        EXPECT_EQ(translated(byteOf(g.byte)), g.utf8) << g.name << ", byte " << int{g.byte};
    }
}

TEST(AppendUtf8, AsciiPassesThroughAndOtherHighBytesBecomeQuestionMarks) {
    EXPECT_EQ(translated("\t\t|  Wager: 5\n_#=*"), "\t\t|  Wager: 5\n_#=*");
    EXPECT_EQ(translated("\x01\x02\x07\x7F"), "\x01\x02\x07\x7F");
    for (int b : {128, 175, 177, 185, 189, 199, 202, 204, 206, 255}) {
        EXPECT_EQ(translated(byteOf(static_cast<unsigned char>(b))), screenText::unknownByte)
            << "byte " << b;
    }
}

TEST(AppendUtf8, TranslatesMixedTextInPlace) {
    const std::string cell = "\xBA\x03    \xBA";
    const std::string bar{glyph::vertical.utf8};
    EXPECT_EQ(translated(cell), bar + std::string(glyph::heart.utf8) + "    " + bar);
    EXPECT_EQ(translated(std::string("\xBA\0    \xBA", 7)), bar + "     " + bar);
    EXPECT_EQ(translated(""), "");
}

TEST(AppendUtf8, AppendsToWhatIsAlreadyThere) {
    std::string out = "\x1b[H";
    appendUtf8(out, "\xC9\xCD\xBB");
    appendUtf8(out, "\n");
    EXPECT_EQ(out, "\x1b[H" + std::string(glyph::downRight.utf8) +
                       std::string(glyph::horizontal.utf8) + std::string(glyph::downLeft.utf8) +
                       "\n");
}

TEST(AppendAscii, PutsOneCharacterInPlaceOfEachGlyph) {
    for (const screenText::glyph &g : screenText::glyphs) {
        std::string out = "\x1b[H";
        appendAscii(out, byteOf(g.byte));
        EXPECT_EQ(out, "\x1b[H" + std::string(g.ascii)) << g.name << ", byte " << int{g.byte};
    }
    std::string out;
    appendAscii(out, std::string("\xC9\xCD\xBB\xC8\xBC|\xBA\x03\x04\x05\x06\xB0\0\xFF\tQ\n", 17));
    EXPECT_EQ(out, screenText::asciiOf(std::string(
                       "\xC9\xCD\xBB\xC8\xBC|\xBA\x03\x04\x05\x06\xB0\0\xFF\tQ\n", 17)));
    EXPECT_EQ(out.size(), 17U) << "every byte keeps one column";
}

} // namespace
