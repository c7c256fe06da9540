// The terminal's own control sequences that the game's output is checked for: ECMA-48 and
// xterm's, as a terminal understands them. They are the protocol, not the game's wording, so
// the tests hold them here, apart from the console layer that sends them. The Python checks
// read this file (terminal_protocol.py).
#pragma once

#include <string_view>

namespace terminalProtocol {

// Cursor home (CUP), then erase the whole display (ED 2); the scrollback is kept.
inline constexpr std::string_view clearScreen = "\x1b[H\x1b[2J";
// xterm's alternate screen, with the cursor saved on entry and restored on leaving.
inline constexpr std::string_view altScreenEnter = "\x1b[?1049h";
inline constexpr std::string_view altScreenLeave = "\x1b[?1049l";

} // namespace terminalProtocol
