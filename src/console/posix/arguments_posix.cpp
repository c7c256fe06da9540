// POSIX backend: the program's arguments are argv as the shell passed it, in the terminal's
// encoding (UTF-8 for the suit symbols).
#include <string>
#include <vector>

#include "console/console.h"

std::vector<std::string> consoleArguments(int argc, char *argv[]) {
    return std::vector<std::string>(argv, argv + argc);
}
