/*
 * Turns the bytes a session has received into the picture a libvterm terminal would show, and
 * reads that picture back as text rows, a cursor position and an alternate-screen flag. Bytes
 * enter through update, which resumes where the last call stopped; the readers look only at the
 * emulator, so their answers are as old as the last update. waitUntil alternates feeding, checking
 * and reading until its condition holds or time runs out.
 */
#include "terminal_screen.h"

#include <vterm.h>

struct terminalScreen::emulator {
    VTerm *term = nullptr;
    VTermScreen *screen = nullptr;
    VTermState *state = nullptr;
    bool altScreen = false;
};

namespace {

// The user pointer is the altScreen flag handed over in the constructor, so the cast must match
// that field's type. Other properties are accepted and ignored.
int onSetTermProp(VTermProp prop, VTermValue *value, void *user) {
    if (prop == VTERM_PROP_ALTSCREEN) {
        static_cast<bool *>(user)[0] = value->boolean != 0;
    }
    return 1;
}

// Picks the sequence length by range, then splits the code point into six-bit groups: 0x2663 takes
// the three-byte branch and gives E2 99 A3.
void appendUtf8(std::string &to, std::uint32_t c) {
    if (c < 0x80) {
        to += static_cast<char>(c);
    } else if (c < 0x800) {
        to += static_cast<char>(0xC0 | (c >> 6));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        to += static_cast<char>(0xE0 | (c >> 12));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        to += static_cast<char>(0xF0 | (c >> 18));
        to += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        to += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        to += static_cast<char>(0x80 | (c & 0x3F));
    }
}

VTermScreenCallbacks callbacks() {
    VTermScreenCallbacks c{};
    c.settermprop = onSetTermProp;
    return c;
}

// libvterm keeps a pointer to this table instead of copying it, so it must outlive every emulator.
const VTermScreenCallbacks screenCallbacks = callbacks();

} // namespace

terminalScreen::terminalScreen(ptySession &s, windowSize window)
    : session(s), vt(std::make_unique<emulator>()) {
    vt->term = vterm_new(window.rows, window.columns);
    vterm_set_utf8(vt->term, 1);
    vt->screen = vterm_obtain_screen(vt->term);
    vt->state = vterm_obtain_state(vt->term);
    // Without this libvterm has no second buffer and ignores the switch to it, so altScreen would
    // stay false.
    vterm_screen_enable_altscreen(vt->screen, 1);
    vterm_screen_set_callbacks(vt->screen, &screenCallbacks, &vt->altScreen);
    vterm_screen_reset(vt->screen, 1);
}

// The screen and the state belong to the VTerm and go with it. The destructor stands here because
// unique_ptr needs the complete emulator type to delete it.
terminalScreen::~terminalScreen() { vterm_free(vt->term); }

void terminalScreen::update() {
    const std::string &out = session.output();
    // With 100 bytes fed and 130 received, only the last 30 are written; feeding a byte twice
    // would draw it twice.
    if (out.size() > fed) {
        vterm_input_write(vt->term, out.data() + fed, out.size() - fed);
        fed = out.size();
    }
}

bool terminalScreen::resize(windowSize window) {
    // Output that came before the change is laid out at the old size first, or its lines could
    // wrap differently.
    update();
    vterm_set_size(vt->term, window.rows, window.columns);
    return session.resize(window);
}

std::string terminalScreen::row(int r) const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(vt->term, &rows, &columns);
    std::string text;
    for (int c = 0; c < columns; ++c) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(vt->screen, VTermPos{r, c}, &cell);
        if (cell.chars[0] == 0xFFFFFFFF) {
            continue; // the second half of a wide character
        }
        // A cell never written holds 0 and becomes a blank, which keeps the text after it in its
        // column.
        appendUtf8(text, cell.chars[0] == 0 ? ' ' : cell.chars[0]);
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

std::vector<std::string> terminalScreen::rows() const {
    int rows = 0;
    int columns = 0;
    vterm_get_size(vt->term, &rows, &columns);
    std::vector<std::string> all;
    for (int r = 0; r < rows; ++r) {
        all.push_back(row(r));
    }
    return all;
}

int terminalScreen::cursorRow() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vt->state, &pos);
    return pos.row;
}

int terminalScreen::cursorColumn() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vt->state, &pos);
    return pos.col;
}

bool terminalScreen::onAltScreen() const { return vt->altScreen; }

bool terminalScreen::waitUntil(const std::function<bool(const terminalScreen &)> &check,
                               std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        update();
        if (check(*this)) {
            return true;
        }
        // The time is looked at after the check, so even a zero timeout gets one check of the
        // latest output.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        session.readFor(10ms);
    }
}

std::string terminalScreen::dump() const {
    std::string text;
    const std::vector<std::string> all = rows();
    for (std::size_t r = 0; r < all.size(); ++r) {
        text += std::to_string(r) + "|" + all[r] + "\n";
    }
    text += "cursor at row " + std::to_string(cursorRow()) + ", column " +
            std::to_string(cursorColumn()) + "\n";
    return text;
}
