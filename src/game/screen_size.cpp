#include "game/screen_size.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/below_board.h"
#include "core/below_lines.h"
#include "core/board_text.h"
#include "core/outcomes.h"
#include "core/title_text.h"
#include "game/coach_widest.h"
#include "game/layout_texts.h"

namespace {

constexpr int tabWidth = 8;

// Rows a text takes in a window wide enough for it: one per line, and the row the cursor is
// left on after the last line end.
int rowsOf(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The widest line of a text, in columns. Each byte of the screens' code page 437 text is
// one column.
int columnsOf(std::string_view text) {
    int widest = 0;
    int column = 0;
    for (const char c : text) {
        if (c == '\n') {
            column = 0;
        } else if (c == '\t') {
            column = (column / tabWidth + 1) * tabWidth;
        } else {
            ++column;
        }
        widest = std::max(widest, column);
    }
    return widest;
}

// Everything that is printed below the board at one moment, and the line end typed at a
// prompt or, in coach mode, the end of input there, after which the session's figures come.
// Each text as it is laid out in the layout (core/below_lines.h).
std::vector<std::string> textsBelowBoard(bool withCoach, screenLayout layout) {
    const belowLayout laidOut = layoutOf(layout).below;
    const auto below = [laidOut](std::string_view text) {
        return belowLinesFromFull(laidOut, text);
    };
    coachLines coach = withCoach ? coachWidestLines(layout) : coachLines{};
    for (std::string *line :
         {&coach.advice, &coach.verdict, &coach.warning, &coach.tally, &coach.session}) {
        *line = belowLines(laidOut, *line);
    }
    const std::string holdPrompt = coach.advice + below(holdPromptText);
    std::vector<std::string> prompts = {
        below(wagerPromptText),
        below(invalidWagerText) + below(wagerPromptText),
        below(tooFewChipsText) + below(wagerPromptText),
        holdPrompt,
    };
    if (withCoach) {
        prompts.push_back(coach.advice + coach.warning + below(holdPromptText)); // --warn
    }
    std::vector<std::string> texts;
    for (const std::string &prompt : prompts) {
        texts.push_back(prompt + "\n");
        if (withCoach) {
            texts.push_back(prompt + coach.session + below(inputEndedText));
        }
    }
    for (int c = 0; c < outcomeCount; ++c) {
        const std::string outcomeLine = below(outcomeOf(static_cast<handCategory>(c)).line);
        texts.push_back(outcomeLine + coach.verdict + coach.tally);
        texts.push_back(outcomeLine + coach.verdict + coach.session + below(gameOverText));
    }
    return texts;
}

} // namespace

consoleSize screenSizeNeeded(bool withCoach, screenLayout layout) {
    const std::string board = boardText(layout, boardValuesNow());
    const std::string title = titleText(layout);
    consoleSize need{std::max(columnsOf(board), columnsOf(title)), rowsOf(title)};
    for (const std::string &below : textsBelowBoard(withCoach, layout)) {
        const std::string screen = board + below;
        need.columns = std::max(need.columns, columnsOf(screen));
        need.rows = std::max(need.rows, rowsOf(screen));
    }
    return need;
}
