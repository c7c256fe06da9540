// An argument as a message quotes it: what the player typed, with nothing in it that a
// terminal would take for a control.
#pragma once

#include <string>
#include <string_view>

// The argument with control characters escaped as in C, as `ls -b` shows them: \t \n \r \a
// \b \f \v, any other control byte (escape included) and any byte that is not part of valid
// UTF-8 as three octal digits (\033), a C1 control (U+0080 to U+009F) as the octal of its two
// bytes, and a backslash as \\. Printable UTF-8 (the suit symbols) stays as it is.
// The widest line a message that quotes an argument may take: the last column of an
// 80-column window stays free.
inline constexpr std::size_t shownArgumentColumns = 79;

// A form longer than columns (display columns: a wide character takes two) is cut after the
// characters that fit with "..." after them, so the message's line fits its width.
std::string shownArgument(std::string_view argument, std::size_t columns = std::string_view::npos);
