// A program run under a pseudo-terminal the way an interactive shell runs a job: a small
// session leader owns the terminal and the program runs in the foreground process group, so
// Ctrl-C, Ctrl-Z and hang-ups reach it as they would in a real terminal window.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

// A terminal window's size in character cells.
struct windowSize {
    unsigned short columns;
    unsigned short rows;
};

// Wide and tall enough for every screen of the game.
inline constexpr windowSize roomyWindow{132, 50};

// How the program starts: as the foreground job, or in the background as a shell's & does.
enum class jobStart { foreground, background };

class ptySession {
  public:
    // Starts command[0], looked up on PATH as a shell would, with the rest as its arguments,
    // in a window of the given size with TERM set.
    explicit ptySession(const std::vector<std::string> &command, windowSize window = roomyWindow,
                        jobStart job = jobStart::foreground);
    // Kills what is still running and closes the terminal.
    ~ptySession();
    ptySession(const ptySession &) = delete;
    ptySession &operator=(const ptySession &) = delete;

    // Types bytes at the terminal. Output is read meanwhile, so echoes never block the write.
    // False when the terminal is gone or the bytes were not all taken within the timeout.
    bool send(std::string_view keys, std::chrono::milliseconds timeout = 10s);
    // Reads output until wanted occurs after the end of the previous match, and moves past
    // it. False at the timeout or when the program's side of the terminal closes first.
    bool waitFor(std::string_view wanted, std::chrono::milliseconds timeout = 10s);
    // Everything the program wrote so far, as the terminal delivered it.
    const std::string &output() const { return raw; }
    // Output after the end of the last match of waitFor.
    std::string_view unmatched() const { return std::string_view(raw).substr(matched); }
    // Reads until no output comes for the quiet time, and moves past all of it: returns what
    // was not matched yet.
    std::string drain(std::chrono::milliseconds quiet = 50ms);
    // Reads whatever output and status reports arrive within the wait.
    void readFor(std::chrono::milliseconds wait);

    // The terminal's modes as the program sees them (read through the master side).
    termios modes() const;
    // The modes the terminal had before the program started.
    const termios &initialModes() const { return initial; }
    // Waits until the local mode flags in mask are those of value.
    bool waitForLocalModeValues(tcflag_t mask, tcflag_t value,
                                std::chrono::milliseconds timeout = 10s);

    // The program's process id, for signals.
    pid_t pid() const { return child; }
    // The next change of the program's state (stopped, continued or ended) as a waitpid
    // status; nothing at the timeout.
    std::optional<int> waitStatus(std::chrono::milliseconds timeout = 10s);
    // Like waitStatus, skipping stops and continues: the status the program ended with.
    std::optional<int> waitExit(std::chrono::milliseconds timeout = 10s);
    // Holds the program's output as Ctrl-S does (the terminal's output stopped), or lets it go
    // on, without typing a key: a key that makes a signal would also restart the output.
    bool holdOutput(bool hold);
    // What was typed and is left in the terminal's input, read as the process that gets the
    // terminal next (a shell) reads it: the whole lines of a canonical terminal.
    std::string typedAhead() const;
    // Closes the master side, which hangs the terminal up.
    void hangUp();
    // Resizes the window, as dragging its corner does: the program gets SIGWINCH.
    bool resize(windowSize window);
    // As a shell's bg: the terminal goes to the session leader, which puts it in the modes of a
    // shell's line editor (no canonical input, no echo), and the program is continued. A
    // program started in the background finds the terminal so too.
    bool toBackground();
    // As a shell's fg: the terminal goes to the program with the modes it started with, and
    // the program is continued.
    bool toForeground();

  private:
    // Reads whatever output and status reports are ready within the wait; false when neither
    // came before the deadline.
    bool pump(std::chrono::steady_clock::time_point deadline, bool wantWrite = false);
    bool readStatusPipe();
    void start(char *const argv[], windowSize window, jobStart job);

    int master = -1;
    int statusPipe = -1; // the session leader reports the program's pid, then each status
    pid_t leader = -1;
    pid_t child = -1;
    bool ended = false;
    bool outputClosed = false;
    bool statusClosed = false;
    std::vector<int> statuses;
    std::string statusBytes;
    std::string raw;
    std::size_t matched = 0;
    termios initial{};
};

// Text with "\n" line ends as the terminal delivers it, "\r\n", and back.
std::string withCarriageReturns(std::string_view text);
std::string withoutCarriageReturns(std::string_view raw);

// Terminal output split into screens at each clear (terminalProtocol::clearScreen), with the
// tty's "\r\n" turned back into "\n". Element 0 is what came before the first clear.
std::vector<std::string> splitScreens(std::string_view raw);

// How code page 437 text written by the game arrives at the terminal: UTF-8 glyphs (as the
// tests' texts have them), "\r\n".
std::string onTerminal(std::string_view cp437);
