/*
 * Turns what a terminal received into line-based transcript text and back, and loads, writes and
 * cuts up the golden files that hold such text. One table of escape sequences drives both
 * directions, so a sequence added there is written and read alike. A test passes its transcript
 * through expectedOrWritten, which either reads the stored file or, in updating mode, overwrites
 * it and hands the same text back. Apart from that environment switch and the files themselves,
 * the functions share no changing state.
 */
#include "golden.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "screen_texts.h"
#include "terminal_protocol.h"
#include "text_columns.h"

namespace golden {

namespace {

// clang-format off
constexpr run allRuns[] = {
    // name          file             clock          window   ascii  to                coach  warn
    {"FirstGame",    "first_game",    1'700'000'443, 132, 50, false, output::terminal},
    {"Pays",         "pays",          1'700'297'191, 132, 50, false, output::terminal},
    {"RoyalFlush",   "royal_flush",   1'700'057'019, 132, 50, false, output::terminal},
    {"GameOver",     "game_over",     1'700'000'000, 132, 50, false, output::terminal},
    {"AsciiBoard",   "ascii_board",   1'700'000'011, 132, 50, true,  output::terminal},
    {"SizeNotice",   "size_notice",   1'700'000'000,  60, 20, false, output::terminal},
    {"DumbTerminal", "dumb_terminal", 1'700'000'000, 132, 50, false, output::dumbTerminal},
    {"Pipe",         "plain_output",  1'700'000'000, 132, 50, false, output::pipe},
    {"Coach",        "coach",         1'700'000'005, 132, 50, false, output::terminal, true},
    {"Warn",         "warn",          1'700'000'005, 132, 50, false, output::terminal, false, true},
    {"Compact",      "compact",       1'700'000'000,  80, 24, false, output::terminal},
    {"CompactCoach", "compact_coach", 1'700'000'005,  80, 24, false, output::terminal, true},
    {"CompactWarn",  "compact_warn",  1'700'000'005,  80, 24, false, output::terminal, false, true},
    {"CompactCentred", "compact_centred", 1'700'000'005, 120, 30, false, output::terminal, true},
};
// clang-format on

// The escape sequences a transcript shows as markers, by their names in the tests' texts.
struct escape {
    std::string_view name;
    std::string_view bytes;
};

constexpr escape escapes[] = {
    {"clearScreen", terminalProtocol::clearScreen},
    {"altScreenEnter", terminalProtocol::altScreenEnter},
    {"altScreenLeave", terminalProtocol::altScreenLeave},
};

// Holds no line break, because receivedOf compares it with lines already split.
constexpr std::string_view noLineEnd = "\\ no line end";

std::string markerOf(std::string_view name) { return "<<" + std::string(name) + ">>"; }

} // namespace

// The span views a constant array of static lifetime, so callers may keep it.
std::span<const run> runs() { return allRuns; }

std::string pathOf(std::string_view name, std::string_view extension) {
    return std::string(KAVREL_GOLDEN_DIR) + "/" + std::string(name) + "." + std::string(extension);
}

// Binary mode keeps the bytes as stored, so comparisons see the exact line ends.
std::string readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string &path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing here brings a late write error into the stream state; the destructor would swallow
    // it.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::vector<std::string> typedLines(std::string_view script) {
    std::vector<std::string> lines;
    for (const std::string &line : splitLines(script)) {
        // Only a '#' in the first column marks a comment; " #" is still typed.
        if (!line.starts_with("#")) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string transcriptOf(std::string_view received) {
    std::string out;
    bool atLineStart = true;
    // Does nothing at a line start, so a marker after a finished line, or at the very beginning,
    // gets no note.
    const auto endLine = [&] {
        if (!atLineStart) {
            out += '\n';
            out += noLineEnd;
            out += '\n';
            atLineStart = true;
        }
    };
    while (!received.empty()) {
        const escape *found = nullptr;
        for (const escape &e : escapes) {
            if (received.starts_with(e.bytes)) {
                found = &e;
            }
        }
        if (found != nullptr) {
            endLine();
            out += markerOf(found->name) + "\n";
            received.remove_prefix(found->bytes.size());
        } else if (received.front() == '\x1b') {
            endLine(); // an escape sequence of no known kind: shown, so that it is seen
            out += "<<unknown escape>>\n";
            // Only the escape byte is dropped; the rest of the sequence follows as ordinary text.
            // receivedOf has no table entry for this marker and keeps it as a plain line.
            received.remove_prefix(1);
        } else {
            out += received.front();
            atLineStart = received.front() == '\n';
            received.remove_prefix(1);
        }
    }
    endLine();
    return out;
}

std::string receivedOf(std::string_view transcript) {
    std::string out;
    for (const std::string &line : splitLines(transcript)) {
        const escape *found = nullptr;
        for (const escape &e : escapes) {
            if (line == markerOf(e.name)) {
                found = &e;
            }
        }
        if (found != nullptr) {
            out += found->bytes;
        } else if (line == noLineEnd) {
            // The note takes back the line end added for the line before it, so it is refused at
            // the start of the text, where there is none.
            if (!out.ends_with('\n')) {
                throw std::invalid_argument("\"\\ no line end\" after no line");
            }
            out.pop_back();
        } else {
            out += line + "\n";
        }
    }
    return out;
}

// With lead "$ " and name "a", the text "$ a\nx\n$ b\ny\n" gives "x\n". The header includes its
// line end, so "a" cannot match "$ ab". If a header occurs twice, the first one counts.
std::string sectionOf(std::string_view text, std::string_view lead, std::string_view name) {
    // Each piece appended apart: GCC 12 warns falsely (-Wrestrict) on "\n" + string.
    std::string header(lead);
    header += name;
    header += '\n';
    std::string nextHeader = "\n";
    nextHeader += lead;
    std::size_t at = 0;
    if (!text.starts_with(header)) {
        std::string onItsLine = "\n";
        onItsLine += header;
        at = text.find(onItsLine);
        if (at == std::string_view::npos) {
            throw std::invalid_argument("no section " + std::string(name));
        }
        // Steps over the line break that was matched in front of the header.
        ++at;
    }
    at += header.size();
    // Starts at the header's own line break, so a section followed at once by another header comes
    // out empty instead of running into the next one.
    std::size_t end = text.find(nextHeader, at - 1);
    // The added one keeps the section's last line end; without a further header the section runs
    // to the end of the text.
    end = end == std::string_view::npos ? text.size() : end + 1;
    return std::string(text.substr(at, end - at));
}

std::string sectionOfFile(std::string_view file, std::string_view lead, std::string_view name) {
    return sectionOf(readFile(pathOf(file, "out")), lead, name);
}

bool updating() {
    const char *update = std::getenv("KAVREL_UPDATE_GOLDEN");
    // An empty value counts as unset too; any other text but "0" turns updating on.
    return update != nullptr && *update != '\0' && std::string_view(update) != "0";
}

std::string expectedOrWritten(std::string_view name, std::string_view text) {
    const std::string path = pathOf(name, "out");
    if (updating()) {
        writeFile(path, text);
        // The caller then compares the text with itself, so an updating run cannot show a
        // difference here.
        return std::string(text);
    }
    return readFile(path);
}

} // namespace golden
