#include "game/screen_size.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/below_board.h"
#include "core/board_text.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/title_text.h"
#include "game/coach_lines.h"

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

// The widest of the coach's lines, each one row: the advice for every best hold and the
// verdict for every kept hold, with the longest figures (2499.99 and 2500.00 chips: nearly
// and exactly a royal flush on a wager of 10).
struct coachLines {
    std::string advice;
    std::string verdict;
};

void keepWider(std::string &widest, const std::string &line) {
    if (columnsOf(line) > columnsOf(widest)) {
        widest = line;
    }
}

coachLines widestCoachLines() {
    constexpr int wager = 10;
    coachLines widest;
    for (int best = 0; best < holdCount; ++best) {
        holdValues values{};
        values.fill(249.999);
        values[static_cast<std::size_t>(best)] = 250;
        keepWider(widest.advice, coachAdviceText(values, wager));
        for (int held = 0; held < holdCount; ++held) {
            keepWider(widest.verdict, coachVerdictText(values, held, wager));
        }
    }
    return widest;
}

// Everything that is printed below the board at one moment, and the line end typed at a
// prompt.
std::vector<std::string> textsBelowBoard(bool withCoach) {
    const coachLines coach = withCoach ? widestCoachLines() : coachLines{};
    const std::string enter = "\n";
    std::vector<std::string> texts = {
        std::string(wagerPromptText) + enter,
        std::string(invalidWagerText) + std::string(wagerPromptText) + enter,
        std::string(tooFewChipsText) + std::string(wagerPromptText) + enter,
        coach.advice + std::string(holdPromptText) + enter,
    };
    for (int c = 0; c < outcomeCount; ++c) {
        const std::string settled =
            std::string(outcomeOf(static_cast<handCategory>(c)).line) + coach.verdict;
        texts.push_back(settled);
        texts.push_back(settled + std::string(gameOverText));
    }
    return texts;
}

} // namespace

consoleSize screenSizeNeeded(bool withCoach) {
    const std::string board = boardText();
    const std::string title = titleText();
    consoleSize need{std::max(columnsOf(board), columnsOf(title)), rowsOf(title)};
    for (const std::string &below : textsBelowBoard(withCoach)) {
        const std::string screen = board + below;
        need.columns = std::max(need.columns, columnsOf(screen));
        need.rows = std::max(need.rows, rowsOf(screen));
    }
    return need;
}
