// Translation of the code page 437 bytes the screens use for terminals that do not show
// code page 437: into UTF-8, or into plain ASCII for terminals of other character sets.
#pragma once

#include <string>
#include <string_view>

// Appends text to out with the suit, shade and double-line bytes as their UTF-8 glyphs and
// byte 0 as a space (so a hand that was never dealt keeps its columns). Other bytes below 128
// pass through; any other byte above 127 becomes '?'.
void appendUtf8(std::string &out, std::string_view cp437);

// As appendUtf8, but with one ASCII character in place of each glyph, so every cell keeps its
// width: suits as h d c s, corners '+', double lines '=' and '|', the card back ':'.
void appendAscii(std::string &out, std::string_view cp437);
