// What the game prints below the board at its prompts, from the game's own texts, shared by the
// game tests.
#pragma once

#include <string>

#include "screen_texts.h"

inline const std::string wagerPrompt{screenText::wagerPrompt};
inline const std::string holdPrompt{screenText::holdPrompt};
// A rejection, then the prompt again.
inline const std::string invalidWager = std::string(screenText::invalidWager) + wagerPrompt;
inline const std::string tooFewChips = std::string(screenText::tooFewChips) + wagerPrompt;
// The line end written when standard input ends at a prompt.
inline const std::string inputEnded{screenText::inputEnded};
