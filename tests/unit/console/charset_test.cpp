#include <gtest/gtest.h>

#include "console/charset.h"

namespace {

TEST(LocaleTakesUtf8, ReadsTheCharacterSetOfTheLocaleInEffect) {
    const struct {
        const char *lcAll;
        const char *lcCtype;
        const char *lang;
        bool utf8;
    } cases[] = {
        {nullptr, nullptr, nullptr, true},            // no locale: the terminal is unknown
        {"", "", "", true},                           // empty values count as unset
        {nullptr, nullptr, "C", true},                // C and POSIX say nothing either
        {nullptr, nullptr, "POSIX", true},            //
        {nullptr, nullptr, "en_US.UTF-8", true},      //
        {nullptr, nullptr, "C.utf8", true},           // any spelling of UTF-8
        {nullptr, nullptr, "de_DE.Utf_8@euro", true}, // a modifier does not change the set
        {nullptr, nullptr, "de_DE.ISO-8859-15@euro", false},
        {nullptr, nullptr, "ru_RU.KOI8-R", false},           //
        {nullptr, nullptr, "de_DE", false},                  // no set named: the legacy one
        {"en_US.ISO-8859-1", nullptr, "en_US.UTF-8", false}, // LC_ALL comes first
        {"", "en_US.ISO-8859-1", "en_US.UTF-8", false},      // then LC_CTYPE
        {nullptr, "C.UTF-8", "de_DE.ISO-8859-1", true},      //
        {"", "", "ja_JP.eucJP", false},                      // then LANG
    };
    for (const auto &c : cases) {
        EXPECT_EQ(localeTakesUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcCtype ? c.lcCtype : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

} // namespace
