// The title screen: its text (title_text.cpp, pure, in kavrel_core) and the operation that shows
// it (main_scr.cpp, in kavrel_game).
#pragma once

#include <string>

// The title screen's text, code page 437 bytes, every line ending in a newline.
std::string titleText();

// Clears the console, shows the title screen and waits for one key press.
void mainScr();
