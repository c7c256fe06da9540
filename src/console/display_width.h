// The columns a character takes on a terminal, by the rules terminals follow (wcwidth): East
// Asian wide and fullwidth characters take two, combining marks and other zero-width
// characters none, controls cannot be shown. And UTF-8 read a character at a time, strictly.
#pragma once

#include <cstddef>
#include <string_view>

// 2 for a wide character, 0 for a zero-width one, -1 for a control (C0, DEL, C1) or a code
// point that is no character (a surrogate, past U+10FFFF), 1 for every other.
int codePointWidth(char32_t c);

// One UTF-8 character at the start of text: its code point and length in bytes. A byte that
// starts no well-formed sequence (a stray continuation byte, an overlong form, a surrogate, a
// sequence cut short) is invalid, one byte long.
struct utf8Char {
    char32_t value = 0;
    std::size_t length = 1;
    bool valid = false;
};
utf8Char firstUtf8Char(std::string_view text);

// The length a well-formed sequence starting with lead has (1 to 4), 0 for a byte that starts
// none; and whether next may follow lead as its second byte.
std::size_t utf8LengthOf(unsigned char lead);
bool utf8SecondByteFits(unsigned char lead, unsigned char next);
