/*
 * Writes plain texts to the standard streams, flushing after each; a failure on standard output
 * turns into a message on standard error.
 */
#include "console/text_out.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "console/filled_form.h"

std::string outputErrorText(std::string_view reason) {
    return filledForm(outputErrorForm, {reason});
}

void consoleWriteError(std::string_view text) {
    (void)std::fwrite(text.data(), 1, text.size(), stderr);
    (void)std::fflush(stderr);
}

bool consoleWriteOutput(std::string_view text) {
    errno = 0;
    // fwrite may only fill the buffer, so a full disk can first show at the flush.
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
        std::fflush(stdout) == 0) {
        return true;
    }
    const int error = errno;
    consoleWriteError(outputErrorText(std::strerror(error)));
    return false;
}
