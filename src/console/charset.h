// Which character set the terminal shows, as the locale's environment names it.
#pragma once

// True unless the locale in effect (LC_ALL, else LC_CTYPE, else LANG; the first that is set
// and not empty) names a character set other than UTF-8. A locale name without a character
// set ("de_DE") means the language's legacy set, as the C library reads it. The C and POSIX
// locales, or none at all, say nothing about the terminal, which is then taken to be UTF-8
// like nearly every terminal today. Null arguments count as unset.
bool localeTakesUtf8(const char *lcAll, const char *lcCtype, const char *lang);
