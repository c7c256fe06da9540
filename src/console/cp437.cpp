#include "console/cp437.h"

#include <array>
#include <cstddef>

namespace {

// How one code page 437 byte is shown: its Unicode character (always in the Basic Multilingual
// Plane) and its ASCII stand-in.
struct glyph {
    unsigned char byte;
    char16_t unicode;
    char ascii;
};

constexpr glyph glyphs[] = {
    {0, u' ', ' '},        // a never-dealt card's suit and rank
    {3, u'\u2665', 'h'},   // heart
    {4, u'\u2666', 'd'},   // diamond
    {5, u'\u2663', 'c'},   // club
    {6, u'\u2660', 's'},   // spade
    {176, u'\u2591', ':'}, // light shade
    {186, u'\u2551', '|'}, // double vertical
    {187, u'\u2557', '+'}, // double down and left
    {188, u'\u255D', '+'}, // double up and left
    {200, u'\u255A', '+'}, // double up and right
    {201, u'\u2554', '+'}, // double down and right
    {205, u'\u2550', '='}, // double horizontal
};

constexpr char unknown = '?'; // any other byte above 127

struct byteTable {
    std::array<char16_t, 256> unicode{};
    std::array<char, 256> ascii{};
};

// Every byte's translation, built once from the glyphs: bytes below 128 stand for themselves.
constexpr byteTable makeTable() {
    byteTable table;
    for (std::size_t b = 0; b < 256; ++b) {
        const char self = b < 128 ? static_cast<char>(b) : unknown;
        table.unicode[b] = static_cast<char16_t>(static_cast<unsigned char>(self));
        table.ascii[b] = self;
    }
    for (const glyph &g : glyphs) {
        table.unicode[g.byte] = g.unicode;
        table.ascii[g.byte] = g.ascii;
    }
    return table;
}

constexpr byteTable table = makeTable();

char16_t unicodeOf(char c) { return table.unicode[static_cast<unsigned char>(c)]; }

} // namespace

void appendUtf8(std::string &out, std::string_view cp437) {
    for (const char c : cp437) {
        const char16_t u = unicodeOf(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}

void appendUtf16(std::u16string &out, std::string_view cp437) {
    for (const char c : cp437) {
        out += unicodeOf(c);
    }
}

void appendAscii(std::string &out, std::string_view cp437) {
    for (const char c : cp437) {
        out += table.ascii[static_cast<unsigned char>(c)];
    }
}
