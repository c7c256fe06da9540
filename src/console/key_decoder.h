// The keys of a prompt from the bytes a terminal sends: a character (one byte, or all bytes of
// a UTF-8 one), or an editing key sent as an escape sequence (the arrows, Home, End, Delete).
// Every other escape sequence (a function key, a mouse report, a paste's markers, one not
// known) is taken whole and comes out as no key, so none of its bytes joins the line.
#pragma once

#include <string>
#include <vector>

enum class editorKeyKind {
    character, // bytes: a character as typed; a control byte, a byte that is no UTF-8, alone
    left,
    right,
    up,
    down,
    home,
    end,
    deleteKey,
};

struct editorKey {
    editorKeyKind kind = editorKeyKind::character;
    std::string bytes;
};

struct keyDecoder {
    int state = 0;     // where in a sequence the bytes so far stand
    std::string held;  // a UTF-8 character's bytes so far; a control sequence's parameters
    int remaining = 0; // the bytes a mouse report still has to come
    bool utf8 = true;  // bytes above ASCII form UTF-8 characters; else each is one
};

// Takes one byte and appends the keys it completes to keys: none while a sequence goes on,
// one mostly, and more where a byte cuts a UTF-8 character short (its bytes, each alone, then
// what the byte starts). An escape followed by a control byte (Enter, Backspace) is dropped
// and the control byte taken as a key.
void decodeKeyByte(keyDecoder &decoder, unsigned char byte, std::vector<editorKey> &keys);

// The bytes of a UTF-8 character begun and not finished, each as a key of its own (a line
// entered on them gets them as they are).
void flushKeyDecoder(keyDecoder &decoder, std::vector<editorKey> &keys);
