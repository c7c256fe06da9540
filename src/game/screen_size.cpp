#include "game/screen_size.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coach/chart.h"
#include "coach/coach_holds.h"
#include "coach/practice_tally.h"
#include "coach/session.h"
#include "core/below_board.h"
#include "core/below_lines.h"
#include "core/board_text.h"
#include "core/hand_rank.h"
#include "core/outcomes.h"
#include "core/title_text.h"
#include "game/coach_lines.h"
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

// The widest of the coach's lines, each one row: the advice and the verdict for every pair of
// kinds of hold, the best and another, with the longest figures each pair can have. A hold's
// name is widest with four cards kept, so two such holds stand for all that keep one to four.
// Drawing all five is worth the same on every hand and is never certain; standing pat is
// always certain, a whole number of chips; a hold that does not tie with the best differs
// from it by more than a billionth (tiesWithBest), which takes the most decimals.
struct coachLines {
    std::string advice;
    std::string verdict;
    std::string warning;
    std::string tally;
    std::string session;
};

void keepWider(std::string &widest, const std::string &line) {
    if (columnsOf(line) > columnsOf(widest)) {
        widest = line;
    }
}

constexpr int keepAll = holdCount - 1;
constexpr int holdKinds[] = {0, 0b01111, 0b11110, keepAll};
constexpr double nearTie = 1.0000001e-9; // just more than tiesWithBest allows

// The most a hold can pay per chip: a royal flush.
double topPay() { return outcomeOf(handCategory::royalFlush).multiplier; }

// At least as much as a start of the deal is worth per chip (the session's solution): for
// each marker and number of distinct cards below it, the base and the highest part of every
// card and every pair of them.
double mostStartWorth() {
    const sessionWorth &w = shippedSession().worth;
    double most = 0;
    for (int m = 1; m < handSize; ++m) {
        for (int d = 1; d <= m; ++d) {
            double card = w.perCard[m][d][0];
            double pair = w.perPair[m][d][0][0][0];
            for (int r = 0; r < rankCount; ++r) {
                card = std::max(card, w.perCard[m][d][r]);
                for (int q = r; q < rankCount; ++q) {
                    pair = std::max({pair, w.perPair[m][d][0][r][q], w.perPair[m][d][1][r][q]});
                }
            }
            const int pairs = d * (d - 1) / 2;
            most = std::max(most, w.base[m][d] + d * card + pairs * pair);
        }
    }
    return most;
}

// What drawing all five pays per chip, the same on every hand.
double drawAllValue() {
    const playerCards hand[handSize] = {
        {3, 'A', 0}, {4, '7', 0}, {5, '2', 0}, {6, '9', 0}, {3, 'J', 0}};
    return coachHolds(hand)[0];
}

// The values per chip a hold can have at the top of its range, and whether each is certain.
struct holdPay {
    double value;
    bool certain;
};

// top: the most a hold can pay per chip where the lines are worked out.
std::vector<holdPay> topPays(int hold, double drawAll, double top = topPay()) {
    if (hold == 0) {
        return {{drawAll, false}};
    }
    if (hold == keepAll) {
        return {{top, true}, {0, true}};
    }
    return {{top, false}, {top, true}, {top - 1, true}};
}

// The most a hold pays per chip where the session-best hold is not the best for the hand
// alone, over every deal from every start (the solver works it out with the solution: 25,
// four of a kind stood pat); the two holds then pay within the most a start is worth of each
// other.
double sessionTopPay() { return shippedSession().differingTop; }

// A payout just below `over` that does not tie with it, when the hold can have one.
std::vector<holdPay> paysJustBelow(int hold, double over, double drawAll) {
    std::vector<holdPay> below;
    for (const holdPay &p : topPays(hold, drawAll)) {
        if (p.value < over) {
            below.push_back(p);
        }
    }
    if (hold != 0 && hold != keepAll) {
        below.push_back({over - nearTie * std::max(1.0, over), false});
        below.push_back({over, false}); // a tie
        below.push_back({over, true});
    }
    return below;
}

// The practice tally has no bound of its own; the figure counts a long session, of up to
// 9,999 hands that win up to 99,999 chips, with one hand or all of them played against the
// advice, each giving away a billionth of a chip or the most a hand can.
std::vector<practiceTally> longSessions() {
    constexpr int hands = 9999;
    constexpr long long won = 99999;
    constexpr double expected = 99999.994;
    std::vector<practiceTally> sessions;
    for (const int others : {1, hands}) {
        for (const double each : {nearTie, topPay() * 10}) {
            sessions.push_back({hands, hands - others, each * others, won, expected,
                                static_cast<long long>(hands) * 10});
        }
    }
    return sessions;
}

coachLines widestCoachLines(screenLayout layout) {
    const double drawAll = drawAllValue();
    coachLines widest;
    for (const int wager : {1, 10}) {
        for (const int best : holdKinds) {
            for (const int other : holdKinds) {
                if (other == best) {
                    continue;
                }
                std::vector<std::pair<holdPay, holdPay>> pairs;
                for (const holdPay &top : topPays(best, drawAll)) {
                    for (const holdPay &below : paysJustBelow(other, top.value, drawAll)) {
                        pairs.emplace_back(top, below);
                    }
                }
                // The other hold fixed and the best just above it.
                if (best != 0 && best != keepAll) {
                    for (const holdPay &fixed : topPays(other, drawAll)) {
                        pairs.push_back(
                            {{fixed.value + nearTie * std::max(1.0, fixed.value), false}, fixed});
                    }
                }
                for (const auto &[bestPay, otherPay] : pairs) {
                    holdValues values{};
                    values[static_cast<std::size_t>(best)] = bestPay.value;
                    values[static_cast<std::size_t>(other)] = otherPay.value;
                    const std::uint32_t certain =
                        (bestPay.certain ? 1U << best : 0U) | (otherPay.certain ? 1U << other : 0U);
                    keepWider(widest.advice, coachAdviceText(values, certain, wager, layout));
                    keepWider(widest.verdict,
                              coachVerdictText(values, certain, other, wager, layout));
                    keepWider(widest.verdict,
                              coachVerdictText(values, certain, best, wager, layout));
                    if (!tiesWithBest(values, other)) {
                        keepWider(widest.warning, coachWarningText(values, other, wager, layout));
                    }
                }
            }
        }
    }
    // The session's lines, where the session-best hold is not the best for the hand alone:
    // each kind of hold against each other, their payouts at the top of their ranges, the
    // next start worth the most a start can be worth (or nothing, for a hold that leaves the
    // next deal at position 1).
    const double mostWorth = mostStartWorth();
    for (const int wager : {1, 10}) {
        for (const int best : holdKinds) {
            for (const int other : holdKinds) {
                if (other == best) {
                    continue;
                }
                for (const holdPay &top : topPays(best, drawAll, sessionTopPay())) {
                    for (const holdPay &alone : topPays(other, drawAll, sessionTopPay())) {
                        // The best for the hand alone pays more, by less than the start the
                        // session-best leaves is worth.
                        // A payout fixed by its kind (drawing all, a certain one) is taken as
                        // it is; an average one just above the session-best's.
                        const bool fixed = other == 0 || alone.certain;
                        const double more =
                            alone.value >= top.value || fixed
                                ? alone.value
                                : top.value + 2 * nearTie * std::max(1.0, top.value);
                        if (more < top.value || more - top.value >= mostWorth) {
                            continue;
                        }
                        coachStudy study;
                        study.pay[static_cast<std::size_t>(best)] = top.value;
                        study.pay[static_cast<std::size_t>(other)] = more;
                        study.certain =
                            (top.certain ? 1U << best : 0U) | (alone.certain ? 1U << other : 0U);
                        study.next[static_cast<std::size_t>(best)] = mostWorth;
                        keepWider(widest.warning, coachWarningText(study, other, wager, layout));
                        // The game names the chart's line for every hand: each line, with
                        // each kind of hold.
                        const std::vector<chartPattern> &chart = shippedChart();
                        for (std::size_t line = 0; line < chart.size(); ++line) {
                            for (const int hold : holdKinds) {
                                coachStudy charted = study;
                                charted.chart = {static_cast<int>(line) + 1, chart[line], hold};
                                keepWider(widest.advice, coachAdviceText(charted, wager, layout));
                                keepWider(widest.verdict,
                                          coachVerdictText(charted, other, wager, layout));
                                keepWider(widest.verdict,
                                          coachVerdictText(charted, best, wager, layout));
                            }
                        }
                    }
                }
            }
        }
    }
    for (const practiceTally &t : longSessions()) {
        keepWider(widest.tally, coachTallyText(t, layout));
        keepWider(widest.tally, coachNextDealText(layout));
        keepWider(widest.session, coachSessionText(t, layout));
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
    coachLines coach = withCoach ? widestCoachLines(layout) : coachLines{};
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
