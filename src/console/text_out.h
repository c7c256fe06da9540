// Plain text for the options that answer and end without a screen (--help, --odds,
// --analyse): standard output for the answer, standard error for messages and a progress
// line. Bytes go out as they are, with no translation and no escape sequences.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The line on standard error when standard output cannot be written; %s: the system's reason.
inline constexpr std::string_view outputErrorForm =
    "kavrel-poker: cannot write to standard output: %s\n";
// That line with the reason filled in.
std::string outputErrorText(std::string_view reason);

// Writes the text to standard output and flushes it. False when it could not be written;
// the reason is then on standard error (outputErrorText).
bool consoleWriteOutput(std::string_view text);
// Writes the text to standard error at once.
void consoleWriteError(std::string_view text);
// True when standard error is a terminal, where a progress line rewritten in place shows.
// Each platform's backend defines it (posix/output_posix.cpp, windows/output_windows.cpp).
bool consoleErrorIsTerminal();
// The progress line on standard error (a terminal): written over the one before it, never
// wider than the terminal (shortened to consoleProgressColumns), wiped before a stop and
// before a signal ends the process, and written again after a continue in the foreground.
// Each platform's backend defines these three.
void consoleProgress(std::string_view line);
// Wipes the progress line for good.
void consoleProgressEnd();
// The columns a progress line may take now.
std::size_t consoleProgressColumns();
// True unless standard error is a terminal whose foreground is another process group: a job
// in the background leaves the terminal to the shell, so its progress line is not written.
bool consoleErrorInForeground();
