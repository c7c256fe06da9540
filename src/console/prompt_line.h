// The line typed at a prompt on a terminal, edited key by key: the keys a terminal's own line
// editing knows (Backspace as DEL or Ctrl-H, Ctrl-U, Ctrl-W), Enter, and Ctrl-D for the end of
// input. Plain functions over the line's state, apart from the terminal, so the editing is the
// same on every platform and testable without one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct promptLine {
    std::string typed;         // the bytes typed and not yet entered, as the terminal sent them
    std::size_t room = 0;      // the most columns typed may take (0: none)
    bool dropping = false;     // the character being typed found no room
    bool endWithEnter = false; // the end of input is its key, then Enter (Windows)
};

enum class promptKeyEffect {
    none,    // nothing changes on screen
    changed, // typed changed; echo holds what the terminal shows for it
    entered, // Enter: typed is the line
    ended,   // end of input on an empty line
};

// Takes one byte of a key. Backspace takes back the last character, Ctrl-U the whole line,
// Ctrl-W the blanks before the cursor and the word before them; endOfInput (Ctrl-D) ends the
// input on an empty line and does nothing on a line with text (with endWithEnter it shows as
// "^Z" on the empty line, and Enter then ends the input); Enter ends the line, with text or
// without. Every other byte joins the line while it has room (a tab as a blank), so the
// reads get what a terminal's own line would give them; a control byte shows as "^X". echo is
// set to the bytes that show the change after what is on screen (the new characters, or
// backspaces over what is taken back).
promptKeyEffect promptKey(promptLine &line, unsigned char byte, char endOfInput, std::string &echo);

// The typed bytes as the prompt shows them: a control byte as "^X", every other byte as it is.
// The echo and every redraw of the line show this form, never the control bytes themselves.
std::string promptShown(std::string_view typed);

// The columns a line of text takes on a terminal with tab stops every eight columns: the
// width of the text after its last line end. UTF-8 continuation bytes take none.
std::size_t lineColumns(const std::string &text);
