#include "core/layout.h"

#include <charconv>
#include <cstddef>

#include "core/state.h"

namespace {

// Code page 437 frame and shade bytes.
constexpr char lightShade = static_cast<char>(176);
constexpr char doubleVertical = static_cast<char>(186);
constexpr char cornerDownLeft = static_cast<char>(187);
constexpr char cornerUpLeft = static_cast<char>(188);
constexpr char cornerUpRight = static_cast<char>(200);
constexpr char cornerDownRight = static_cast<char>(201);
constexpr char doubleHorizontal = static_cast<char>(205);

// The seven-character cell of hand row r (0 to 5) for card c.
void appendCell(std::string &out, int r, const playerCards &c) {
    if (r == 0) {
        out += cornerDownRight;
        out.append(5, doubleHorizontal);
        out += cornerDownLeft;
        return;
    }
    if (r == 5) {
        out += cornerUpRight;
        out.append(5, doubleHorizontal);
        out += cornerUpLeft;
        return;
    }
    out += doubleVertical;
    if (c.hide == 1) {
        out.append(5, lightShade);
    } else if (r == 1) {
        out += c.suit;
        out += "    ";
    } else if (r == 4) {
        out += "    ";
        out += c.suit;
    } else if (c.number == 'X') {
        // A ten takes two columns, so its row loses one space to keep the cell seven wide.
        out += r == 2 ? "10   " : "   10";
    } else if (r == 2) {
        out += c.number;
        out += "    ";
    } else {
        out += "    ";
        out += c.number;
    }
    out += doubleVertical;
}

// The number that follows `prefix` at the start of `key`, and what comes after it; -1 when the
// key does not start so.
int numberAfter(std::string_view key, std::string_view prefix, std::string_view &rest) {
    if (!key.starts_with(prefix)) {
        return -1;
    }
    key.remove_prefix(prefix.size());
    int n = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (error != std::errc{}) {
        return -1;
    }
    rest = key.substr(static_cast<std::size_t>(end - key.data()));
    return n;
}

// The value of a slot's name; a name that is none of the slots stands as it is, braces and all,
// so a mistake in a template shows on the screen.
std::string valueOf(std::string_view key) {
    if (key == "chips") {
        return std::to_string(chips);
    }
    if (key == "wager") {
        return std::to_string(wager);
    }
    std::string_view rest;
    if (const int k = numberAfter(key, "name", rest); k >= 0 && k < payTableRows && rest.empty()) {
        return std::string(payRowNames[k]);
    }
    if (const int k = numberAfter(key, "pay", rest); k >= 0 && k < payTableRows) {
        std::string_view none;
        const int times = numberAfter(rest, "x", none);
        if (times >= 1 && times <= 5 && none.empty()) {
            return std::to_string(paymatrix[k] * times);
        }
    }
    if (const int r = numberAfter(key, "cell", rest); r >= 0 && r <= 5) {
        std::string_view none;
        const int p = numberAfter(rest, ".", none);
        if (p >= 0 && p < handSize && none.empty()) {
            std::string cell;
            appendCell(cell, r, card[p]);
            return cell;
        }
    }
    if (const int p = numberAfter(key, "position", rest); p >= 0 && p < handSize && rest.empty()) {
        return std::to_string(p + 1);
    }
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" +
    // temporary string.
    std::string unknown = "{";
    unknown += key;
    unknown += '}';
    return unknown;
}

// Appends a slot, "name" or "name:format", with its value filled in.
void appendSlot(std::string &out, std::string_view slot) {
    const std::size_t colon = slot.find(':');
    const std::string value = valueOf(slot.substr(0, colon));
    if (colon == std::string_view::npos) {
        out += value;
        return;
    }
    std::string_view format = slot.substr(colon + 1);
    char fill = ' ';
    if (format.size() >= 2 && (format[1] == '<' || format[1] == '>')) {
        fill = format[0];
        format.remove_prefix(1);
    }
    const bool valueFirst = !format.empty() && format[0] == '<';
    int width = 0;
    if (!format.empty()) {
        std::from_chars(format.data() + 1, format.data() + format.size(), width);
    }
    const std::size_t padding = value.size() < static_cast<std::size_t>(width)
                                    ? static_cast<std::size_t>(width) - value.size()
                                    : 0;
    if (valueFirst) {
        out += value;
        out.append(padding, fill);
    } else {
        out.append(padding, fill);
        out += value;
    }
}

} // namespace

std::string filledText(const screenTemplate &screen) {
    std::string out;
    out.reserve(2048);
    for (const std::string_view row : screen.rows) {
        out += screen.rowStart;
        std::size_t at = 0;
        while (at < row.size()) {
            const std::size_t open = row.find('{', at);
            const std::size_t close = open == std::string_view::npos ? open : row.find('}', open);
            if (close == std::string_view::npos) {
                out += row.substr(at);
                break;
            }
            out += row.substr(at, open - at);
            appendSlot(out, row.substr(open + 1, close - open - 1));
            at = close + 1;
        }
        out += '\n';
    }
    return out;
}
