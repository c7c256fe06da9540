#include "console/cp437.h"

namespace {

// UTF-8 of one byte, or nullptr when the byte stands for itself.
const char *utf8Of(unsigned char b) {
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

// The ASCII stand-in of one byte, or nullptr when the byte stands for itself.
const char *asciiOf(unsigned char b) {
    switch (b) {
    case 0:
        return " ";
    case 3:
        return "h";
    case 4:
        return "d";
    case 5:
        return "c";
    case 6:
        return "s";
    case 176:
        return ":";
    case 186:
        return "|";
    case 187:
    case 188:
    case 200:
    case 201:
        return "+";
    case 205:
        return "=";
    default:
        return b < 128 ? nullptr : "?";
    }
}

void appendTranslated(std::string &out, std::string_view cp437,
                      const char *(*glyphOf)(unsigned char)) {
    for (const char c : cp437) {
        const char *glyph = glyphOf(static_cast<unsigned char>(c));
        if (glyph == nullptr) {
            out += c;
        } else {
            out += glyph;
        }
    }
}

} // namespace

void appendUtf8(std::string &out, std::string_view cp437) { appendTranslated(out, cp437, utf8Of); }

void appendAscii(std::string &out, std::string_view cp437) {
    appendTranslated(out, cp437, asciiOf);
}
