// The line typed at a prompt on a terminal, edited key by key as a shell's line is: the cursor
// moves with Left and Right, Home and End (Ctrl-A, Ctrl-E), typing inserts at it, Backspace
// and Delete take a character, Ctrl-U the whole line, Ctrl-K the line after the cursor,
// Ctrl-W the word before it; Up and Down recall the lines entered earlier; Enter ends the line
// and Ctrl-D the input. Plain functions over the line's state, apart from the terminal, so the
// editing is the same on every platform and testable without one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/key_decoder.h"

struct promptLine {
    std::string typed;             // the bytes typed and not yet entered, as the terminal sent them
    std::size_t cursor = 0;        // the byte of typed the cursor stands on (typed.size(): the end)
    std::size_t room = 0;          // the most columns typed may take (0: none)
    bool endWithEnter = false;     // the end of input is its key, then Enter (Windows)
    bool utf8 = true;              // the terminal's character set is UTF-8
    std::string replacement = "?"; // what a byte that is no UTF-8 character shows as there
    // The lines entered earlier at this prompt, oldest first; Up shows them newest first.
    const std::vector<std::string> *history = nullptr;
    std::size_t back = 0; // how many lines back Up has gone (0: the line being typed)
    std::string draft;    // the line being typed, kept while an earlier one shows
    keyDecoder keys;
};

enum class promptKeyEffect {
    none,    // nothing changes on screen
    changed, // typed or the cursor changed; echo holds what the terminal shows for it
    entered, // Enter: typed is the line; echo moves the cursor to its end
    ended,   // end of input on an empty line
};

// Takes one byte of a key (escape sequences and UTF-8 characters arrive a byte at a time).
// endOfInput (Ctrl-D) ends the input on an empty line and does nothing on a line with text
// (with endWithEnter it shows as "^Z" on the empty line, and Enter then ends the input).
// A character joins the line at the cursor while the line has room for its columns (a tab as
// a blank); a control byte other than the editing keys joins it too and shows as "^X". echo
// is set to the bytes that show the change from what is on screen, the cursor where the line
// has it: text written over the line from the first column that changed, blanks over what is
// gone, backspaces back to the cursor.
promptKeyEffect promptKey(promptLine &line, unsigned char byte, char endOfInput, std::string &echo);

// The line as the prompt shows it, then the backspaces that bring the cursor back to where
// the line has it: the echoes and every redraw show the line so. A control byte shows as
// "^X", a byte that is no UTF-8 character as line.replacement, every other character as it is.
std::string promptShown(const promptLine &line);

// The columns the typed bytes take as the prompt shows them (display widths: East Asian wide
// characters two, combining marks none, a control byte two for "^X"; without utf8, a byte
// above ASCII one).
std::size_t promptColumns(std::string_view typed, bool utf8 = true);

// The columns a line of text takes on a terminal with tab stops every eight columns: the
// width of the text after its last line end. UTF-8 continuation bytes take none.
std::size_t lineColumns(const std::string &text);
