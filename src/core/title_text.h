// The title screen's text.
#pragma once

#include <string>

#include "core/layout.h"

// The title screen's text in a layout, code page 437 bytes, every line ending in a newline.
std::string titleText(screenLayout layout = screenLayout::full);
