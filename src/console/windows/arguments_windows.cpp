// Windows backend: the program's arguments from the wide command line, turned into UTF-8, so
// the suit symbols typed at --analyse arrive whatever the ANSI code page (argv holds them as
// '?' under a code page without them). Standard output and error are put in binary mode: the
// C runtime's text mode would end the plain texts' lines in CR LF, and the screens written to
// a file or pipe end theirs in LF, so every text the game writes ends its lines the same way.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/windows/windows_api.h"

// After windows_api.h, which brings the Windows types it needs.
#include <shellapi.h>

namespace {

std::string utf8Of(const wchar_t *wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero
    return text;
}

} // namespace

std::vector<std::string> consoleArguments(int argc, char *argv[]) {
    (void)_setmode(_fileno(stdout), _O_BINARY);
    (void)_setmode(_fileno(stderr), _O_BINARY);
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr || count != argc) {
        if (wide != nullptr) {
            LocalFree(wide);
        }
        return std::vector<std::string>(argv, argv + argc); // the ANSI form, as a fallback
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.push_back(utf8Of(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}
