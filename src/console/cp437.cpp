#include "console/cp437.h"

namespace {

// UTF-8 of one byte, or nullptr when the byte stands for itself.
const char *glyphOf(unsigned char b) {
    switch (b) {
    case 0:
        return " ";
    case 3:
        return "\u2665"; // heart
    case 4:
        return "\u2666"; // diamond
    case 5:
        return "\u2663"; // club
    case 6:
        return "\u2660"; // spade
    case 176:
        return "\u2591"; // light shade
    case 186:
        return "\u2551"; // double vertical
    case 187:
        return "\u2557"; // double down and left
    case 188:
        return "\u255D"; // double up and left
    case 200:
        return "\u255A"; // double up and right
    case 201:
        return "\u2554"; // double down and right
    case 205:
        return "\u2550"; // double horizontal
    default:
        return b < 128 ? nullptr : "?";
    }
}

} // namespace

void appendUtf8(std::string &out, std::string_view cp437) {
    for (const char c : cp437) {
        const char *glyph = glyphOf(static_cast<unsigned char>(c));
        if (glyph == nullptr) {
            out += c;
        } else {
            out += glyph;
        }
    }
}

std::string cp437ToUtf8(std::string_view cp437) {
    std::string out;
    out.reserve(cp437.size() * 2);
    appendUtf8(out, cp437);
    return out;
}
