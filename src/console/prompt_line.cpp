#include "console/prompt_line.h"

#include "console/display_width.h"

namespace {

constexpr unsigned char backspace = 0x08;
constexpr unsigned char deleteKey = 0x7f;
constexpr unsigned char homeKey = 0x01;   // Ctrl-A
constexpr unsigned char endKey = 0x05;    // Ctrl-E
constexpr unsigned char killRest = 0x0b;  // Ctrl-K
constexpr unsigned char killLine = 0x15;  // Ctrl-U
constexpr unsigned char eraseWord = 0x17; // Ctrl-W

// A control byte shows as a caret and a letter ("^@", "^["), as a terminal's own echo shows it.
bool control(unsigned char c) { return c < 0x20 || c == deleteKey; }

// One character as the line shows it: its bytes in typed, its columns, and how it shows. A
// zero-width character (a combining mark) belongs to the character before it, so the cursor
// and Backspace take them together.
enum class glyphForm { asTyped, caret, replaced };
struct glyph {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t width = 0;
    glyphForm form = glyphForm::asTyped;
};

// Where the terminal's character set is not UTF-8, a byte above ASCII is a character of one
// column as it is.
std::vector<glyph> glyphsOf(std::string_view typed, bool utf8) {
    std::vector<glyph> glyphs;
    std::size_t i = 0;
    while (i < typed.size()) {
        const auto byte = static_cast<unsigned char>(typed[i]);
        if (control(byte)) {
            glyphs.push_back({i, 1, 2, glyphForm::caret});
            ++i;
            continue;
        }
        if (!utf8 && byte >= 0x80) {
            glyphs.push_back({i, 1, 1, glyphForm::asTyped});
            ++i;
            continue;
        }
        const utf8Char c = firstUtf8Char(typed.substr(i));
        const int width = c.valid ? codePointWidth(c.value) : -1;
        if (width < 0) {
            glyphs.push_back({i, c.length, 1, glyphForm::replaced});
        } else if (width == 0 && !glyphs.empty() && glyphs.back().form == glyphForm::asTyped) {
            glyphs.back().length += c.length;
        } else {
            glyphs.push_back({i, c.length, static_cast<std::size_t>(width), glyphForm::asTyped});
        }
        i += c.length;
    }
    return glyphs;
}

std::string shownOf(const promptLine &line, const glyph &g) {
    switch (g.form) {
    case glyphForm::caret: {
        const auto c = static_cast<unsigned char>(line.typed[g.start]);
        return {'^', static_cast<char>(c ^ 0x40)}; // DEL shows as ^?
    }
    case glyphForm::replaced:
        return line.replacement;
    case glyphForm::asTyped:
        break;
    }
    return line.typed.substr(g.start, g.length);
}

// The line as it shows: each character's text, its columns and the cursor's column.
struct lineView {
    std::vector<std::string> texts;
    std::vector<std::size_t> widths;
    std::size_t cursorColumn = 0;
    std::size_t columns = 0;
};

lineView viewOf(const promptLine &line) {
    lineView view;
    for (const glyph &g : glyphsOf(line.typed, line.utf8)) {
        view.texts.push_back(shownOf(line, g));
        view.widths.push_back(g.width);
        if (g.start < line.cursor) {
            view.cursorColumn += g.width;
        }
        view.columns += g.width;
    }
    return view;
}

// The bytes that turn what shows for before into what shows for after: from the cursor's
// column to the first that changed (backspaces, or the characters there written again), what
// follows it written anew, blanks over what is gone, then backspaces back to the cursor.
std::string echoBetween(const lineView &before, const lineView &after) {
    std::size_t same = 0;
    std::size_t sameColumns = 0;
    while (same < before.texts.size() && same < after.texts.size() &&
           before.texts[same] == after.texts[same]) {
        sameColumns += before.widths[same];
        ++same;
    }
    const bool lineSame = same == before.texts.size() && same == after.texts.size();
    const std::size_t from = lineSame ? after.cursorColumn : sameColumns;
    std::string echo;
    std::size_t column = before.cursorColumn;
    if (column > from) {
        echo.append(column - from, '\b');
    } else {
        std::size_t c = 0;
        for (std::size_t i = 0; i < before.texts.size() && c < from; ++i) {
            if (c >= column) {
                echo += before.texts[i];
            }
            c += before.widths[i];
        }
    }
    column = from;
    if (lineSame) {
        return echo;
    }
    for (std::size_t i = same; i < after.texts.size(); ++i) {
        echo += after.texts[i];
        column += after.widths[i];
    }
    if (before.columns > column) {
        echo.append(before.columns - column, ' ');
        column = before.columns;
    }
    echo.append(column - after.cursorColumn, '\b');
    return echo;
}

bool blankAt(const promptLine &line, const glyph &g) {
    return g.length == 1 && line.typed[g.start] == ' ';
}

// The glyph the cursor stands on (glyphs.size() at the end).
std::size_t glyphAtCursor(const promptLine &line, const std::vector<glyph> &glyphs) {
    std::size_t i = 0;
    while (i < glyphs.size() && glyphs[i].start < line.cursor) {
        ++i;
    }
    return i;
}

std::size_t startOf(const promptLine &line, const std::vector<glyph> &glyphs, std::size_t i) {
    return i < glyphs.size() ? glyphs[i].start : line.typed.size();
}

void erase(promptLine &line, std::size_t from, std::size_t to) {
    line.typed.erase(from, to - from);
    line.cursor = from;
}

// A line recalled from the history, cut to the characters that fit the room.
void showRecalled(promptLine &line, const std::string &text) {
    line.typed.clear();
    for (const glyph &g : glyphsOf(text, line.utf8)) {
        const std::string bytes = text.substr(g.start, g.length);
        if (promptColumns(line.typed + bytes, line.utf8) > line.room) {
            break;
        }
        line.typed += bytes;
    }
    line.cursor = line.typed.size();
}

void recall(promptLine &line, bool older) {
    if (line.history == nullptr) {
        return;
    }
    const std::size_t count = line.history->size();
    if (older ? line.back >= count : line.back == 0) {
        return;
    }
    if (older && line.back == 0) {
        line.draft = line.typed;
    }
    line.back += older ? 1 : static_cast<std::size_t>(-1);
    showRecalled(line, line.back == 0 ? line.draft : (*line.history)[count - line.back]);
}

void insert(promptLine &line, const std::string &bytes) {
    std::string after = line.typed;
    after.insert(line.cursor, bytes);
    if (promptColumns(after, line.utf8) <= line.room) {
        line.typed = std::move(after);
        line.cursor += bytes.size();
    }
}

// An editing key, or a character that joins the line.
void edit(promptLine &line, const editorKey &key) {
    const std::vector<glyph> glyphs = glyphsOf(line.typed, line.utf8);
    const std::size_t at = glyphAtCursor(line, glyphs);
    switch (key.kind) {
    case editorKeyKind::left:
        line.cursor = at > 0 ? glyphs[at - 1].start : 0;
        return;
    case editorKeyKind::right:
        line.cursor = startOf(line, glyphs, at < glyphs.size() ? at + 1 : at);
        return;
    case editorKeyKind::home:
        line.cursor = 0;
        return;
    case editorKeyKind::end:
        line.cursor = line.typed.size();
        return;
    case editorKeyKind::deleteKey:
        if (at < glyphs.size()) {
            erase(line, glyphs[at].start, startOf(line, glyphs, at + 1));
        }
        return;
    case editorKeyKind::up:
    case editorKeyKind::down:
        recall(line, key.kind == editorKeyKind::up);
        return;
    case editorKeyKind::character:
        break;
    }
    const auto byte = static_cast<unsigned char>(key.bytes[0]);
    if (key.bytes.size() > 1) {
        insert(line, key.bytes);
    } else if (byte == backspace || byte == deleteKey) {
        if (at > 0) {
            erase(line, glyphs[at - 1].start, line.cursor);
        }
    } else if (byte == homeKey) {
        line.cursor = 0;
    } else if (byte == endKey) {
        line.cursor = line.typed.size();
    } else if (byte == killLine) {
        // The whole line, wherever the cursor is, as the terminal's own line editing has it: so
        // Ctrl-U then Ctrl-D always ends the input.
        erase(line, 0, line.typed.size());
    } else if (byte == killRest) {
        line.typed.erase(line.cursor);
    } else if (byte == eraseWord) {
        std::size_t i = at;
        while (i > 0 && blankAt(line, glyphs[i - 1])) {
            --i;
        }
        while (i > 0 && !blankAt(line, glyphs[i - 1])) {
            --i;
        }
        erase(line, startOf(line, glyphs, i), line.cursor);
    } else {
        // Every other byte joins the line as typed, for the same reads as a terminal's line
        // would get; a tab as the blank it reads as.
        insert(line, byte == '\t' ? std::string(" ") : key.bytes);
    }
}

} // namespace

promptKeyEffect promptKey(promptLine &line, unsigned char byte, char endOfInput,
                          std::string &echo) {
    echo.clear();
    std::vector<editorKey> keys;
    line.keys.utf8 = line.utf8;
    decodeKeyByte(line.keys, byte, keys);
    const lineView before = viewOf(line);
    promptKeyEffect effect = promptKeyEffect::none;
    for (const editorKey &key : keys) {
        const auto first = static_cast<unsigned char>(key.bytes.empty() ? 0 : key.bytes[0]);
        const bool single = key.kind == editorKeyKind::character && key.bytes.size() == 1;
        if (single && (first == '\n' || first == '\r')) {
            const bool end =
                line.endWithEnter && line.typed.size() == 1 && line.typed[0] == endOfInput;
            effect = end ? promptKeyEffect::ended : promptKeyEffect::entered;
            line.cursor = line.typed.size();
            break;
        }
        if (single && first == static_cast<unsigned char>(endOfInput)) {
            if (!line.typed.empty()) {
                continue;
            }
            if (!line.endWithEnter) {
                return promptKeyEffect::ended;
            }
        }
        edit(line, key);
    }
    echo = echoBetween(before, viewOf(line));
    if (effect != promptKeyEffect::none) {
        return effect;
    }
    return echo.empty() ? promptKeyEffect::none : promptKeyEffect::changed;
}

std::string promptShown(const promptLine &line) {
    const lineView view = viewOf(line);
    std::string shown;
    for (const std::string &text : view.texts) {
        shown += text;
    }
    shown.append(view.columns - view.cursorColumn, '\b');
    return shown;
}

std::size_t promptColumns(std::string_view typed, bool utf8) {
    std::size_t columns = 0;
    for (const glyph &g : glyphsOf(typed, utf8)) {
        columns += g.width;
    }
    return columns;
}

std::size_t lineColumns(const std::string &text) {
    const std::size_t start = text.rfind('\n');
    std::size_t columns = 0;
    for (std::size_t i = start == std::string::npos ? 0 : start + 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\t') {
            columns = (columns / 8 + 1) * 8;
        } else if (c == '\r') {
            columns = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++columns;
        }
    }
    return columns;
}
