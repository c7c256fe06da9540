// The title screen's text.
#pragma once

#include <string>

// The title screen's text, code page 437 bytes, every line ending in a newline.
std::string titleText();
