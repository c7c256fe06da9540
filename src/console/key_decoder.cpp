#include "console/key_decoder.h"

#include "console/display_width.h"

namespace {

enum : int {
    ground,
    utf8,     // a UTF-8 character's bytes
    escape,   // after ESC
    csi,      // after ESC [: parameters, intermediates, the final byte
    ss3,      // after ESC O: one byte
    text,     // a string (OSC, DCS, APC, PM, SOS) up to BEL or ESC backslash
    textEsc,  // ESC inside a string
    mouseRaw, // the three bytes of a mouse report after ESC [ M
};

constexpr unsigned char esc = 0x1b;
constexpr std::size_t parameterLimit = 16; // longer parameters are taken, not kept

void emit(std::vector<editorKey> &keys, editorKeyKind kind) { keys.push_back({kind, {}}); }

void emitBytes(std::vector<editorKey> &keys, std::string bytes) {
    keys.push_back({editorKeyKind::character, std::move(bytes)});
}

// The key of a final letter after ESC [ or ESC O, with modifiers or without.
bool letterKey(unsigned char final, editorKeyKind &kind) {
    switch (final) {
    case 'A':
        kind = editorKeyKind::up;
        return true;
    case 'B':
        kind = editorKeyKind::down;
        return true;
    case 'C':
        kind = editorKeyKind::right;
        return true;
    case 'D':
        kind = editorKeyKind::left;
        return true;
    case 'H':
        kind = editorKeyKind::home;
        return true;
    case 'F':
        kind = editorKeyKind::end;
        return true;
    default:
        return false;
    }
}

// ESC [ n ~ (n, or n;modifiers): the keys of the editing pad.
bool tildeKey(const std::string &parameters, editorKeyKind &kind) {
    const std::string n = parameters.substr(0, parameters.find(';'));
    if (n == "1" || n == "7") {
        kind = editorKeyKind::home;
    } else if (n == "4" || n == "8") {
        kind = editorKeyKind::end;
    } else if (n == "3") {
        kind = editorKeyKind::deleteKey;
    } else {
        return false;
    }
    return true;
}

void endCsi(keyDecoder &d, unsigned char final, std::vector<editorKey> &keys) {
    d.state = ground;
    const bool privateForm = !d.held.empty() && (d.held[0] < '0' || d.held[0] > ';');
    editorKeyKind kind{};
    if (final == 'M' && d.held.empty()) {
        d.state = mouseRaw; // the button and the position follow as three raw bytes
        d.remaining = 3;
    } else if (!privateForm && (final == '~' ? tildeKey(d.held, kind) : letterKey(final, kind))) {
        emit(keys, kind);
    }
    d.held.clear();
}

void groundByte(keyDecoder &d, unsigned char byte, std::vector<editorKey> &keys) {
    if (byte == esc) {
        d.state = escape;
        return;
    }
    const std::size_t length = d.utf8 ? utf8LengthOf(byte) : 1;
    if (length <= 1) {
        emitBytes(keys, std::string(1, static_cast<char>(byte))); // ASCII, or a byte of no UTF-8
        return;
    }
    d.state = utf8;
    d.held.assign(1, static_cast<char>(byte));
}

} // namespace

void flushKeyDecoder(keyDecoder &decoder, std::vector<editorKey> &keys) {
    if (decoder.state == utf8) {
        for (const char c : decoder.held) {
            emitBytes(keys, std::string(1, c));
        }
        decoder.held.clear();
        decoder.state = ground;
    }
}

void decodeKeyByte(keyDecoder &d, unsigned char byte, std::vector<editorKey> &keys) {
    const bool control = byte < 0x20 || byte == 0x7f;
    switch (d.state) {
    case ground:
        groundByte(d, byte, keys);
        return;
    case utf8: {
        const auto lead = static_cast<unsigned char>(d.held[0]);
        const bool fits =
            d.held.size() == 1 ? utf8SecondByteFits(lead, byte) : (byte & 0xC0) == 0x80;
        if (!fits) {
            flushKeyDecoder(d, keys);
            groundByte(d, byte, keys);
            return;
        }
        d.held += static_cast<char>(byte);
        if (d.held.size() == utf8LengthOf(lead)) {
            emitBytes(keys, std::move(d.held));
            d.held.clear();
            d.state = ground;
        }
        return;
    }
    case escape:
        if (byte == '[') {
            d.state = csi;
            d.held.clear();
        } else if (byte == 'O') {
            d.state = ss3;
        } else if (byte == ']' || byte == 'P' || byte == 'X' || byte == '^' || byte == '_') {
            d.state = text;
        } else if (byte == esc) {
            d.state = escape; // the first escape alone
        } else if (control) {
            d.state = ground;
            groundByte(d, byte, keys);
        } else {
            d.state = ground; // Alt with a key, or an escape of one byte more: taken
        }
        return;
    case csi:
        if (byte >= 0x40 && byte <= 0x7e) {
            endCsi(d, byte, keys);
        } else if (byte >= 0x20 && byte < 0x40) {
            if (d.held.size() < parameterLimit) {
                d.held += static_cast<char>(byte);
            }
        } else {
            d.state = ground; // a sequence cut short by a key of its own
            d.held.clear();
            groundByte(d, byte, keys);
        }
        return;
    case ss3: {
        d.state = ground;
        editorKeyKind kind{};
        if (letterKey(byte, kind)) {
            emit(keys, kind);
        }
        return;
    }
    case text:
        if (byte == 0x07) {
            d.state = ground;
        } else if (byte == esc) {
            d.state = textEsc;
        }
        return;
    case textEsc:
        d.state = escape; // ESC backslash ends the string; ESC and any other byte starts anew
        if (byte != '\\') {
            decodeKeyByte(d, byte, keys);
        } else {
            d.state = ground;
        }
        return;
    case mouseRaw:
        if (--d.remaining == 0) {
            d.state = ground;
        }
        return;
    default:
        d.state = ground;
        return;
    }
}
