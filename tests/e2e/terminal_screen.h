// What a player sees: the output of a program under a pseudo-terminal fed into a terminal
// emulator (libvterm), read back as rows of text and a cursor.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pty_session.h"

class terminalScreen {
  public:
    // An emulator of the session's window size, following what the session receives.
    terminalScreen(ptySession &session, windowSize window);
    ~terminalScreen();
    terminalScreen(const terminalScreen &) = delete;
    terminalScreen &operator=(const terminalScreen &) = delete;

    // Feeds what the session has received since the last look.
    void update();
    // Resizes the session's window and the emulator's together.
    bool resize(windowSize window);
    // Row r as UTF-8, trailing blanks left out.
    std::string row(int r) const;
    std::vector<std::string> rows() const;
    int cursorRow() const;
    int cursorColumn() const;
    // True when the alternate screen is on show.
    bool onAltScreen() const;
    // Reads and feeds until the check holds (true) or the timeout passes (false).
    bool waitUntil(const std::function<bool(const terminalScreen &)> &check,
                   std::chrono::milliseconds timeout = 10s);
    // Every row, numbered, for a failure's message.
    std::string dump() const;

  private:
    struct emulator;
    ptySession &session;
    std::size_t fed = 0;
    std::unique_ptr<emulator> vt;
};
