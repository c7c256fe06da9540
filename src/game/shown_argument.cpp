/*
 * Turns an argument into text a message can quote, and cuts it to a display width. The argument is
 * read from left to right in pieces: a printable character kept as it is, or an escape written in
 * its place. After each piece its columns are added up and the last place where "..." still fits
 * is remembered, so the cut falls between pieces and never inside an escape or a UTF-8 sequence.
 */
#include "game/shown_argument.h"

#include "console/display_width.h"

namespace {

// Three digits even for small values, so a digit that follows in the argument is not read as part
// of the escape: 0x1B gives \033.
void appendOctal(std::string &text, unsigned char byte) {
    text += '\\';
    text += static_cast<char>('0' + ((byte >> 6) & 7));
    text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
}

// The length of the valid UTF-8 sequence of a printable character starting at `at`, or 0.
std::size_t printableSequence(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned int code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text must stop here, or the loop below would read past
    // it.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(at + i) & 0x3Fu);
    }
    // Two-byte forms need no overlong test, as the leads 0xC0 and 0xC1 were already turned down.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool c1Control = code >= 0x80 && code <= 0x9F;
    if (overlong || surrogate || c1Control || code > 0x10FFFF) {
        return 0;
    }
    return length;
}

} // namespace

std::string shownArgument(std::string_view argument, std::size_t columns) {
    std::string shown;
    std::size_t width = 0;                 // the columns of shown
    std::size_t cutAt = std::string::npos; // where "..." would go: the last piece that fits
    const auto pieceEnds = [&](std::size_t pieceStart) {
        const utf8Char c = firstUtf8Char(std::string_view(shown).substr(pieceStart));
        // An escape is several ASCII characters, so its first one is shorter than the piece and
        // the bytes are counted instead, one column each.
        const int w =
            c.valid && c.length == shown.size() - pieceStart ? codePointWidth(c.value) : -1;
        width += w >= 0 ? static_cast<std::size_t>(w) : shown.size() - pieceStart;
        // Set once, at the first piece to end past columns - 3. With columns 5, "abcdef" is cut
        // before c and gives "ab...", while "abcde" stays whole.
        if (cutAt == std::string::npos && columns >= 3 && width > columns - 3) {
            cutAt = pieceStart;
        }
    };
    for (std::size_t i = 0; i < argument.size();) {
        const std::size_t pieceStart = shown.size();
        if (width > columns) {
            break; // cut below: the rest is not shown
        }
        const auto c = static_cast<unsigned char>(argument[i]);
        if (c >= 0x20 && c < 0x7F) {
            if (c == '\\') {
                shown += '\\';
            }
            shown += static_cast<char>(c);
            ++i;
            pieceEnds(pieceStart);
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = printableSequence(argument, i); length > 0) {
                shown += argument.substr(i, length);
                i += length;
            } else {
                // Only one byte is consumed, so U+0085 (C2 85) comes out as \302 and then \205.
                appendOctal(shown, c);
                ++i;
            }
            pieceEnds(pieceStart);
            continue;
        }
        constexpr std::string_view named = "\t\n\r\a\b\f\v";
        // In the same order as named, since the index found there picks the letter.
        constexpr std::string_view letters = "tnrabfv";
        if (const std::size_t n = named.find(static_cast<char>(c)); n != std::string_view::npos) {
            shown += '\\';
            shown += letters[n];
        } else {
            appendOctal(shown, c);
        }
        ++i;
        pieceEnds(pieceStart);
    }
    if (width > columns) {
        shown.resize(cutAt == std::string::npos ? 0 : cutAt);
        shown += "...";
    }
    return shown;
}
