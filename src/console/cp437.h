// Translation of the code page 437 bytes the screens use into UTF-8.
#pragma once

#include <string>
#include <string_view>

// Appends text to out with the suit, shade and double-line bytes as their UTF-8 glyphs and
// byte 0 as a space (so a hand that was never dealt keeps its columns). Other bytes below 128
// pass through; any other byte above 127 becomes '?'.
void appendUtf8(std::string &out, std::string_view cp437);

std::string cp437ToUtf8(std::string_view cp437);
