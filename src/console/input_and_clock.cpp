// Standard input, the clock and the one-second pause, the same for every real platform. A
// test's or benchmark's console defines all three itself, so this file is then never linked.
#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

#include "console/backend.h"
#include "console/console.h"

std::istream &consoleInput() { return std::cin; }

std::int64_t consoleTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void backendSleepSecond() { std::this_thread::sleep_for(std::chrono::seconds(1)); }
