// The clock, the same for every real platform. A test's or benchmark's console defines it
// itself, so this file is then never linked.
#include <ctime>

#include "console/console.h"

std::int64_t consoleTime() { return static_cast<std::int64_t>(std::time(nullptr)); }
