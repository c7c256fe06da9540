#include "console/charset.h"

#include <string>
#include <string_view>

namespace {

// "UTF-8", "utf8" and "Utf_8" all name the same set.
bool namesUtf8(std::string_view charset) {
    std::string folded;
    for (const char c : charset) {
        if (c != '-' && c != '_') {
            folded += static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
        }
    }
    return folded == "utf8";
}

} // namespace

bool localeTakesUtf8(const char *lcAll, const char *lcCtype, const char *lang) {
    std::string_view locale;
    for (const char *value : {lcAll, lcCtype, lang}) {
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // A modifier ("@euro") follows the character set; it does not change it.
    locale = locale.substr(0, locale.find('@'));
    const std::size_t dot = locale.find('.');
    if (dot != std::string_view::npos) {
        return namesUtf8(locale.substr(dot + 1));
    }
    return locale.empty() || locale == "C" || locale == "POSIX";
}
