// The prompt part of a backend whose standard input is always read as a stream: the fuzz and
// bench consoles. backendPromptReadsKeys is false, so the screen layer never calls the rest.
#include "console/backend.h"

bool backendPromptReadsKeys() { return false; }
void backendStartPrompt() {}
void backendEndPrompt() {}
backendWake backendPromptByte(int &byte) {
    byte = -1;
    return backendWake::done;
}
char backendEndOfInputKey() { return '\x04'; }
bool backendEndOfInputNeedsEnter() { return false; }
