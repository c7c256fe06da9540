// The title screen.
#pragma once

#include <string>

// The title screen's text, code page 437 bytes, every line ending in a newline.
std::string titleText();

// Clears the console, shows the title screen and waits for one key press.
void mainScr();
