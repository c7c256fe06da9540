#include "game/size_notice.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "console/filled_form.h"
#include "core/layout.h"
#include "game/coach_mode.h"
#include "game/screen_size.h"

bool compactOnlyMode = false;

int skippedLayouts() { return compactOnlyMode ? static_cast<int>(screenLayout::compact) : 0; }

bool sizeKnown(consoleSize size) { return size.columns > 0 && size.rows > 0; }

namespace {

bool linesFit(std::string_view text, std::size_t width) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end - start > width) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// One paragraph's words in lines of at most width columns, each line ended.
void appendWrapped(std::string &to, std::string_view paragraph, std::size_t width) {
    std::size_t column = 0;
    std::size_t start = 0;
    while (start < paragraph.size()) {
        const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        const std::size_t length = end - start;
        if (length > 0) {
            if (column > 0 && column + 1 + length > width) {
                to += '\n';
                column = 0;
            } else if (column > 0) {
                to += ' ';
                ++column;
            }
            to += paragraph.substr(start, length);
            column += length;
        }
        start = end + 1;
    }
    to += '\n';
}

} // namespace

std::string wrappedAtBlanks(std::string_view text, std::size_t width) {
    if (linesFit(text, width)) {
        return std::string(text);
    }
    std::string wrapped;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\n\n", start);
        end = end == std::string_view::npos ? text.size() : end;
        std::string paragraph(text.substr(start, end - start));
        std::replace(paragraph.begin(), paragraph.end(), '\n', ' ');
        if (!wrapped.empty()) {
            wrapped += '\n';
        }
        appendWrapped(wrapped, paragraph, width);
        start = end + 2;
    }
    return wrapped;
}

namespace {

// The columns a text for the window may take: all but the last, so it never wraps there.
constexpr int narrowestWrap = 20; // a narrower window gets the short forms

// The first of the forms whose every line fits width, else the last cut to it.
std::string fittingForm(std::initializer_list<std::string> forms, std::size_t width) {
    for (const std::string &form : forms) {
        if (linesFit(form, width)) {
            return form;
        }
    }
    std::string shortest = *(forms.end() - 1);
    shortest.resize(std::min(shortest.size(), width));
    return shortest + "\n";
}

std::string sizeOf(consoleSize size) {
    return filledForm(shortSizeForm, {std::to_string(size.columns), std::to_string(size.rows)});
}

} // namespace

std::string sizeNoticeText(consoleSize need, consoleSize fullNeed, consoleSize have,
                           consoleKind on) {
    if (have.columns > 0 && have.columns < narrowestWrap) {
        return fittingForm({filledForm(shortNoticeForm, {sizeOf(need)}), sizeOf(need) + "\n"},
                           static_cast<std::size_t>(have.columns - 1));
    }
    const std::string notice =
        filledForm(sizeNoticeForm, {std::to_string(need.columns), std::to_string(need.rows),
                                    std::to_string(fullNeed.columns), std::to_string(fullNeed.rows),
                                    std::to_string(have.columns), std::to_string(have.rows),
                                    on == consoleKind::windowsConsole ? windowsGrowText : ""});
    return have.columns > 0 ? wrappedAtBlanks(notice, static_cast<std::size_t>(have.columns - 1))
                            : notice;
}

std::string tooSmallText(consoleSize need, int columns) {
    std::string line =
        filledForm(tooSmallForm, {std::to_string(need.columns), std::to_string(need.rows)});
    if (columns <= 0) {
        return line;
    }
    if (columns < narrowestWrap) {
        return fittingForm({filledForm(shortTooSmallForm, {sizeOf(need)}), sizeOf(need) + "\n"},
                           static_cast<std::size_t>(columns - 1));
    }
    return wrappedAtBlanks(line, static_cast<std::size_t>(columns - 1));
}

// A window of the game's own is grown to the first layout shown; where the screen does not allow
// it, a smaller one plays in it. The notice and the too-small line name the smallest layout's
// size (the last one's).
void sizeNotice() {
    std::vector<layoutNeed> needs; // worked out once, and only for a window whose size is known
    for (;;) {
        consoleSize have = consoleWindowSize();
        if (!sizeKnown(have)) {
            return; // nothing to follow either
        }
        if (needs.empty()) {
            for (const layoutRow &layout : screenLayouts) {
                needs.push_back({screenSizeNeeded(coachMode, layout.id), layout.centred});
            }
            if (consoleFitWindow(needs[static_cast<std::size_t>(skippedLayouts())].size)) {
                have = consoleWindowSize(); // a window of the game's own, fitted to the screens
            }
        }
        if (windowFits(have, needs.back().size)) {
            break;
        }
        consoleClear();
        consoleWrite(sizeNoticeText(needs.back().size, needs.front().size, have, consoleKindOf()));
        if (consoleWaitKeyOrResize()) {
            break; // play anyway
        }
    }
    // The line for every width up to the smallest layout's; a wider window gets the last.
    const consoleSize smallest = needs.back().size;
    std::vector<std::string> tooSmall;
    for (int columns = 0; columns <= smallest.columns; ++columns) {
        tooSmall.push_back(tooSmallText(smallest, columns));
    }
    consoleFollowWindow(needs, tooSmall);
}
