// The random source of the real consoles: std::mt19937, whose sequence the C++ standard fixes,
// so one seed deals the same cards on every platform and compiler.
#include <random>

#include "console/console.h"

namespace {
// Seeded from the clock at the start of every game, before any draw.
std::mt19937 engine; // NOLINT(cert-err58-cpp,cert-msc32-c,cert-msc51-cpp)
} // namespace

void consoleSeedRandom(std::uint32_t seed) { engine.seed(seed); }

std::uint32_t consoleRandom() { return static_cast<std::uint32_t>(engine()); }
