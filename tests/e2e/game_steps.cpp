#include "game_steps.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "console/cp437.h"
#include "display/main_scr.h"

namespace {

// The glyphs a board uses, back to their code page 437 bytes.
std::string toCp437(std::string_view utf8) {
    static const unsigned char bytes[] = {3, 4, 5, 6, 176, 186, 187, 188, 200, 201, 205};
    std::string out;
    while (!utf8.empty()) {
        bool found = false;
        for (const unsigned char b : bytes) {
            const std::string glyph = cp437ToUtf8(std::string(1, static_cast<char>(b)));
            if (utf8.starts_with(glyph)) {
                out += static_cast<char>(b);
                utf8.remove_prefix(glyph.size());
                found = true;
                break;
            }
        }
        if (!found) {
            out += utf8.front();
            utf8.remove_prefix(1);
        }
    }
    return out;
}

std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

std::vector<std::string> pokerCommand() {
    std::vector<std::string> words;
    const char *launcher = std::getenv("KAVREL_E2E_LAUNCHER");
    std::istringstream in(launcher != nullptr ? launcher : "");
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    words.emplace_back(KAVREL_POKER_PATH);
    return words;
}

std::string pokerShellWords() {
    std::string line;
    for (const std::string &word : pokerCommand()) {
        line += (line.empty() ? "'" : " '") + word + "'";
    }
    return line;
}

std::vector<std::string> pokerShellCommand(const std::string &after) {
    return {"/bin/sh", "-c", "exec " + pokerShellWords() + " " + after};
}

std::vector<std::string> pokerCommandWith(const std::string &assignment) {
    std::vector<std::string> command = {"/usr/bin/env", assignment};
    for (const std::string &word : pokerCommand()) {
        command.push_back(word);
    }
    return command;
}

bool atKeyWait(ptySession &s) { return s.waitForLocalModes(ICANON | ECHO, false); }

bool passTitle(ptySession &s) {
    return s.waitFor(onTerminal(titleText())) && atKeyWait(s) && s.send("k") &&
           s.waitFor(wagerPrompt);
}

bool placeWager(ptySession &s, int chipsToStake) {
    return s.send(std::to_string(chipsToStake) + "\n") && s.waitFor(holdPrompt);
}

bool holdAndSettle(ptySession &s, std::string_view holdWord) {
    if (!s.send(std::string(holdWord) + "\n") || !atKeyWait(s)) {
        return false;
    }
    s.drain(); // the settlement screen went out before the wait began
    return true;
}

const char *nameOf(waitKind w) {
    switch (w) {
    case waitKind::wagerPrompt:
        return "WagerPrompt";
    case waitKind::holdPrompt:
        return "HoldPrompt";
    case waitKind::keyWait:
        return "KeyWait";
    case waitKind::revealPause:
        return "RevealPause";
    }
    return "";
}

void PrintTo(waitKind w, std::ostream *os) { *os << nameOf(w); }

bool reach(ptySession &s, waitKind w) {
    if (!passTitle(s)) {
        return false;
    }
    if (w == waitKind::wagerPrompt) {
        return true;
    }
    if (!placeWager(s, 1)) {
        return false;
    }
    if (w == waitKind::holdPrompt) {
        return true;
    }
    if (w == waitKind::keyWait) {
        return holdAndSettle(s, "12345");
    }
    // Card 5 is replaced; the board drawn before the reveals goes out as the pause begins.
    const std::string boardEnd = onTerminal("   5\t\t|\n\t\t|" + std::string(95, '_') + "|\n");
    return s.send("1234\n") && s.waitFor(boardEnd) && s.waitFor(boardEnd);
}

std::string withCarriageReturns(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

std::optional<std::array<playerCards, handSize>> handOnScreen(std::string_view screen) {
    const std::vector<std::string> lines = linesOf(toCp437(screen));
    constexpr std::size_t topEdge = 19; // the hand's first row on the board
    const std::string rowStart = "\t\t|\t\t";
    if (lines.size() < topEdge + 7 || !lines[topEdge].starts_with(rowStart + "\xC9")) {
        return std::nullopt;
    }
    std::array<playerCards, handSize> hand{};
    for (int j = 0; j < handSize; ++j) {
        const std::size_t cell = rowStart.size() + static_cast<std::size_t>(j) * 9 + 1;
        const std::string &suitRow = lines[topEdge + 1];
        const std::string &rankRow = lines[topEdge + 2];
        if (suitRow.size() <= cell || rankRow.size() <= cell + 1) {
            return std::nullopt;
        }
        if (suitRow[cell] == '\xB0') {
            hand[j] = playerCards{0, 0, 1};
            continue;
        }
        const char rank = rankRow.compare(cell, 2, "10") == 0 ? 'X' : rankRow[cell];
        hand[j] = playerCards{suitRow[cell], rank, 0};
    }
    return hand;
}

void setHand(const std::array<playerCards, handSize> &hand) {
    for (int j = 0; j < handSize; ++j) {
        card[j] = hand[j];
    }
}

bool sameLineModes(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}
