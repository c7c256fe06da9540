/*
 * Checks the translation of code page 437 screen text into UTF-8, UTF-16 and ASCII. The expected
 * characters come from one glyph table in screenText, so the three outputs are held against the
 * same list. The UTF-8 result is also decoded back into code points, which lets the UTF-16 output
 * be compared with it for all 256 byte values. Several tests start from a string that already
 * holds an escape sequence, because the translations append and must leave earlier output alone.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "screen_texts.h"

namespace {

namespace glyph = screenText::glyphOf;

// Built from a count and a character, so byte 0 gives a string of length one and not an empty one.
std::string byteOf(unsigned char b) { return std::string(1, static_cast<char>(b)); }

// The text as the UTF-8 translation writes it into an empty screen.
std::string translated(std::string_view cp437) {
    std::string out;
    appendUtf8(out, cp437);
    return out;
}

// The code points of UTF-8 text (the well-formed sequences of up to three bytes it holds).
std::u16string codePointsOf(std::string_view utf8) {
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone gives the length, so a four-byte sequence would be misread as three;
        // the result has to fit one char16_t. Example: E2 95 91 starts with 2, becomes 0x95 after
        // the second byte and 0x2551 after the third.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        unsigned value = length == 1 ? lead : length == 2 ? lead & 0x1FU : lead & 0x0FU;
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            value = (value << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
        }
        out += static_cast<char16_t>(value);
        i += length;
    }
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
    // The length 7 is given because a plain literal would end at the zero byte. That byte comes
    // out as a space, so with the four real ones there are five between the bars.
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

// The Windows console gets UTF-16 and the POSIX terminal UTF-8: for every byte, and so for
// every byte the screens hold, both show the same character, and UTF-16 the tests' glyph.
TEST(AppendUtf16, ShowsEveryByteAsUtf8Does) {
    for (int b = 0; b < 256; ++b) {
        const std::string cp437 = byteOf(static_cast<unsigned char>(b));
        std::u16string utf16;
        appendUtf16(utf16, cp437);
        // Compared as code points, since the same character takes one UTF-16 unit but up to three
        // UTF-8 bytes.
        EXPECT_EQ(utf16, codePointsOf(translated(cp437))) << "byte " << b;
        EXPECT_EQ(utf16.size(), 1U) << "byte " << b << " keeps one column";
    }
    for (const screenText::glyph &g : screenText::glyphs) {
        std::u16string utf16 = u"\x1b[H";
        appendUtf16(utf16, byteOf(g.byte));
        EXPECT_EQ(utf16, u"\x1b[H" + codePointsOf(g.utf8)) << g.name << ", byte " << int{g.byte};
    }
}

TEST(AppendAscii, PutsOneCharacterInPlaceOfEachGlyph) {
    for (const screenText::glyph &g : screenText::glyphs) {
        std::string out = "\x1b[H";
        appendAscii(out, byteOf(g.byte));
        EXPECT_EQ(out, "\x1b[H" + std::string(g.ascii)) << g.name << ", byte " << int{g.byte};
    }
    std::string out;
    // Seventeen bytes are passed by count: without it the string would stop at the zero after
    // \xB0, and the last four bytes would go untested.
    appendAscii(out, std::string("\xC9\xCD\xBB\xC8\xBC|\xBA\x03\x04\x05\x06\xB0\0\xFF\tQ\n", 17));
    EXPECT_EQ(out, screenText::asciiOf(std::string(
                       "\xC9\xCD\xBB\xC8\xBC|\xBA\x03\x04\x05\x06\xB0\0\xFF\tQ\n", 17)));
    EXPECT_EQ(out.size(), 17U) << "every byte keeps one column";
}

} // namespace
