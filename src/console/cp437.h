// Translation of the code page 437 bytes the screens use for consoles that do not show code
// page 437 as it is: into UTF-8 (a POSIX terminal), UTF-16 (a Windows console, through its
// wide-character calls), or plain ASCII for terminals of other character sets. One table of
// glyphs serves all three, so they always agree.
#pragma once

#include <string>
#include <string_view>

// Appends text to out with the suit, shade and double-line bytes as their UTF-8 glyphs and
// byte 0 as a space (so a hand that was never dealt keeps its columns). Other bytes below 128
// pass through; any other byte above 127 becomes '?'.
void appendUtf8(std::string &out, std::string_view cp437);

// As appendUtf8, in UTF-16: every glyph is one code unit, so each byte gives one.
void appendUtf16(std::u16string &out, std::string_view cp437);

// As appendUtf8, but with one ASCII character in place of each glyph, so every cell keeps its
// width: suits as h d c s, corners '+', double lines '=' and '|', the card back ':'.
void appendAscii(std::string &out, std::string_view cp437);
