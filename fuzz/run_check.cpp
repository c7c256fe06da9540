#include "run_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "board_model.h"
#include "card_notation.h"
#include "coach/certain_pay.h"
#include "coach/chart.h"
#include "coach/hold_outcomes.h"
#include "coach/session.h"
#include "coach_model.h"
#include "fuzz_console.h"
#include "game/coach_mode.h"
#include "hand_model.h"
#include "screen_texts.h"

namespace {

constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

using screenText::holdPrompt;
using screenText::invalidWager;
using screenText::tooFewChips;
using screenText::wagerPrompt;

// The coach's figures of the hand dealt: the game's own. Every hand is checked where the model
// knows the figures without the coach (knownFigureFault) and on the worth of the start each hold
// leaves (the shipped solution, cheap); one hand in four, chosen by its cards, against the
// coach's sums worked out again. Working the sums out twice on every hand held the fuzzer to
// half its pace, while the hands it samples still catch figures that drift. The strategy
// chart's line for the hand is the game's too, checked where it is known cheaply
// (knownChartFault, and that the pattern is its line's).
void require(bool condition, const char *what);

coachFigures checkedFigures(const playerCards (&hand)[handSize], int markerAtDeal) {
    const coachStudy &game = coachStudiedHand();
    const sessionSolution &session = shippedSession();
    coachFigures f{game.pay,
                   game.certain,
                   game.next,
                   sessionGain(session),
                   game.chart.line,
                   game.chart.pattern,
                   std::string(patternName(game.chart.pattern)),
                   game.chart.hold};
    int ids[handSize];
    const bool dealt = cardIdsOf(hand, ids);
    unsigned sample = 0;
    for (const int id : ids) {
        sample = sample * 31U + static_cast<unsigned>(id + 1);
    }
    if (sample % 4 == 0) {
        require(f.values == coachHolds(hand) && f.certain == certainHolds(hand),
                "the coach's figures of the hand are not its sums worked out again");
    }
    for (int hold = 0; hold < holdCount; ++hold) {
        const double next = dealt ? nextStartWorth(session.worth, ids, hold, markerAtDeal) : 0;
        require(f.next[static_cast<std::size_t>(hold)] == next,
                "the coach's worth of the next start is not the session solution's");
    }
    return f;
}

// Console calls allowed between two reads of standard input: one game needs well under 100,
// so more means the run no longer moves through its input.
constexpr int callsPerRead = 2000;

enum class screenKind {
    none,     // before the first clear
    title,    // the title screen
    preGame,  // the board drawn before each game
    dealt,    // five cards face down, wager prompt
    rejected, // a refused wager, its message and the prompt again
    faceUp,   // the cards turned up, hold prompt
    warned,   // --warn: the warning and the hold prompt asked again
    replaced, // one replacement dealt face down
    drawn,    // once after the replacements
    revealed, // one replacement turned up
    last,     // once after the reveals
    settled,  // the outcome line
};

// The call that must come once the current screen is complete.
enum class ending { clear, waitKey, seed, read, sleep, exit };

enum class readKind { none, wager, hold, answer };

// What a formatted read of the input will do, worked out from the bytes themselves.
struct prediction {
    bool end = false; // only white space is left
    bool got = false; // a number or a word was read (false: the line was dropped)
    std::int64_t number = 0;
    std::string word;      // the first five characters of the word
    std::size_t after = 0; // input position after the read
};

struct runModel {
    std::string_view input;
    std::int64_t chips = 50;
    std::int64_t wager = 0;
    std::int64_t stakeFrom = 0; // the balance the accepted wager was taken from

    screenKind kind = screenKind::none;
    screenKind next = screenKind::title;
    ending end = ending::clear;
    std::string screen;   // sent since the last clear
    std::string expected; // what the screen must be when complete
    std::string rejection;
    bool inputEnded = false;
    bool exited = false;
    bool begun = false;
    bool screenKept = false;
    bool keepAtEnd = false; // the session's figures close the run at the end of input
    bool warn = false;      // --warn

    // The game changes these right after the screen reaches the given length.
    std::size_t wagerResetAt = never;
    std::size_t payoutAt = never;
    std::int64_t payout = 0;

    readKind pendingRead = readKind::none;
    prediction predicted;
    int callsSinceRead = 0;

    bool timeRead = false;
    std::int64_t time = 0;
    bool randomsAllowed = false;
    bool drawable[handSize] = {}; // the positions random numbers may be drawn for now
    int draws[handSize] = {};     // random numbers drawn for each position, by cardMarker

    int markerAtDeal = 0;
    bool replace[handSize] = {};
    int position = -1;                    // the card the next replaced or revealed board shows
    playerCards lastHand[handSize] = {};  // the hand on the previous board
    playerCards finalHand[handSize] = {}; // the previous game's hand, zeroed before the first
    int games = 0;

    int held = 0;           // the hold typed: bit p set when position p is kept
    bool coach = false;     // coach mode: the advice, the verdict and the tally
    coachFigures figures{}; // of the hand as dealt, for both
    tallyModel tally;       // of the hands settled so far
};

runModel m;

[[noreturn]] void fail(const char *what) {
    std::size_t at = 0;
    while (at < m.screen.size() && at < m.expected.size() && m.screen[at] == m.expected[at]) {
        ++at;
    }
    (void)std::fprintf(stderr,
                       "run check failed: %s\n  game %d%s, screen kind %d, %zu bytes written, "
                       "first difference at %zu; chips %d (model %lld), wager %d (model %lld), "
                       "hand %s\n",
                       what, m.games, m.coach ? " (coach mode)" : "", static_cast<int>(m.kind),
                       m.screen.size(), at, static_cast<int>(chips),
                       static_cast<long long>(m.chips), static_cast<int>(wager),
                       static_cast<long long>(m.wager), handText(card).c_str());
    std::abort();
}

void require(bool condition, const char *what) {
    if (!condition) {
        fail(what);
    }
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpace(std::string_view in, std::size_t at) {
    while (at < in.size() && isSpace(in[at])) {
        ++at;
    }
    return at;
}

// An optionally signed decimal integer, clamped to the 32-bit range; without one the rest
// of the line is dropped.
prediction predictInteger(std::string_view in, std::size_t at) {
    prediction p;
    at = skipSpace(in, at);
    if (at == in.size()) {
        p.end = true;
        p.after = at;
        return p;
    }
    bool negative = false;
    if (in[at] == '-' || in[at] == '+') {
        negative = in[at] == '-';
        ++at;
    }
    if (at == in.size() || !isDigit(in[at])) {
        const std::size_t lineEnd = in.find('\n', at);
        p.after = lineEnd == std::string_view::npos ? in.size() : lineEnd + 1;
        return p;
    }
    constexpr std::int64_t cap = std::int64_t{1} << 40;
    std::int64_t magnitude = 0;
    for (; at < in.size() && isDigit(in[at]); ++at) {
        magnitude = std::min(cap, magnitude * 10 + (in[at] - '0'));
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    p.got = true;
    p.number = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max());
    p.after = at;
    return p;
}

prediction predictWord(std::string_view in, std::size_t at) {
    prediction p;
    at = skipSpace(in, at);
    if (at == in.size()) {
        p.end = true;
        p.after = at;
        return p;
    }
    const std::size_t start = at;
    while (at < in.size() && !isSpace(in[at])) {
        ++at;
    }
    p.got = true;
    p.word = std::string(in.substr(start, std::min<std::size_t>(at - start, 5)));
    p.after = at;
    return p;
}

// The answer to the warning: the rest of the hold word's line is dropped, then a blank line keeps
// the hold (no word), or its first word is read as at the hold prompt.
prediction predictAnswer(std::string_view in, std::size_t at) {
    const std::size_t lineEnd = in.find('\n', at);
    at = lineEnd == std::string_view::npos ? in.size() : lineEnd + 1;
    while (at < in.size() && in[at] != '\n' && isSpace(in[at])) {
        ++at;
    }
    if (at < in.size() && in[at] == '\n') {
        prediction p;
        p.got = true;
        p.after = at + 1;
        return p;
    }
    return predictWord(in, at);
}

bool screenComplete() { return m.screen == m.expected; }

// The call that ends (or follows) the current screen must be the expected one.
void requireEnding(ending e, const char *what) {
    require(m.end == e, what);
    require(screenComplete(), "the screen is incomplete or wrong when the game moves on");
}

bool sameFace(const playerCards &a, const playerCards &b) {
    return a.suit == b.suit && a.number == b.number;
}

void requireHand(const playerCards (&expected)[handSize], const char *what) {
    for (int p = 0; p < handSize; ++p) {
        require(sameCard(card[p], expected[p]), what);
    }
}

void requireDealt(const char *what) {
    for (const playerCards &c : card) {
        require(isDealtCard(c), what);
    }
}

void settleRead() {
    const readKind kind = m.pendingRead;
    m.pendingRead = readKind::none;
    require(fuzzInputConsumed() == m.predicted.after, "a read took other bytes than expected");
    m.end = ending::clear;
    if (m.predicted.end) {
        m.inputEnded = true;
        m.keepAtEnd = m.coach && m.tally.hands > 0;
        if (m.keepAtEnd) {
            m.expected += expectedSession(m.tally);
        }
        m.expected += screenText::inputEnded;
        m.end = ending::exit;
        return;
    }
    if (kind == readKind::wager) {
        if (m.predicted.got) {
            m.wager = m.predicted.number;
        }
        if (m.wager > 10 || m.wager <= 0) {
            m.rejection = std::string(invalidWager);
            m.next = screenKind::rejected;
        } else if (m.wager > m.chips) {
            m.rejection = std::string(tooFewChips);
            m.next = screenKind::rejected;
        } else {
            m.stakeFrom = m.chips;
            m.chips -= m.wager;
            m.next = screenKind::faceUp;
        }
        return;
    }
    int held = 0;
    for (int p = 0; p < handSize; ++p) {
        if (m.predicted.word.find(static_cast<char>('1' + p)) != std::string::npos) {
            held |= 1 << p;
        }
    }
    if (kind == readKind::answer && m.predicted.word.empty()) {
        held = m.held; // Enter keeps the hold typed first
    }
    m.held = held;
    if (kind == readKind::hold && m.warn && warnsAbout(m.figures, held)) {
        m.next = screenKind::warned;
        return;
    }
    m.position = -1;
    for (int p = handSize - 1; p >= 0; --p) {
        m.replace[p] = ((held >> p) & 1) == 0;
        if (m.replace[p]) {
            m.position = p;
        }
    }
    m.next = m.position >= 0 ? screenKind::replaced : screenKind::drawn;
    m.randomsAllowed = m.position >= 0;
    for (int p = 0; p < handSize; ++p) {
        m.drawable[p] = m.replace[p];
        m.draws[p] = 0;
    }
}

// The game state against the model, after applying what the game changes once the screen has
// reached a given length.
void checkState() {
    if (m.screen.size() >= m.wagerResetAt) {
        m.wager = 0;
        m.wagerResetAt = never;
    }
    if (m.screen.size() >= m.payoutAt) {
        m.chips += m.payout;
        m.payoutAt = never;
    }
    require(chips >= 0, "chips went negative");
    require(chips == m.chips, "chips differ from the model's balance");
    require(wager == m.wager, "wager differs from the model");
    require(cardMarker >= 0 && cardMarker < handSize, "cardMarker out of 0..4");
}

// Runs first in every call but a send (which checks the state once its bytes are in): settles
// the read just made and checks the state against the model.
void beforeCall(bool withState = true) {
    require(!m.exited, "a console call after the exit");
    require(++m.callsSinceRead <= callsPerRead, "the run goes on without reading its input");
    if (m.pendingRead != readKind::none) {
        settleRead();
    }
    if (withState) {
        checkState();
    }
}

int nextReplaced(int after) {
    for (int p = after + 1; p < handSize; ++p) {
        if (m.replace[p]) {
            return p;
        }
    }
    return -1;
}

// The board of the model's hand: the screens go out at the next flush, clear or pause, and by
// then the game may have moved on (the next card dealt, the next one turned up).
std::string board() { return boardModel::board(m.chips, m.wager, boardModel::facesOf(m.lastHand)); }

void copyHand(playerCards (&to)[handSize]) {
    for (int p = 0; p < handSize; ++p) {
        to[p] = card[p];
    }
}

// Each card drawn took two random numbers per attempt, at least one attempt.
bool drewTwoPerAttempt(int p) { return m.draws[p] >= 2 && m.draws[p] % 2 == 0; }

// The hand is the model's, apart from the card at ahead (none: -1), which the game may already
// have dealt or turned up for the next screen.
void requireHandBut(int ahead, const char *what) {
    for (int p = 0; p < handSize; ++p) {
        require(p == ahead || sameCard(card[p], m.lastHand[p]), what);
    }
}

void startDealt() {
    bool eachDrawn = true;
    for (int p = 0; p < handSize; ++p) {
        eachDrawn = eachDrawn && drewTwoPerAttempt(p);
    }
    require(m.randomsAllowed && eachDrawn, "the deal drew other than two random numbers per card");
    m.randomsAllowed = false;
    requireDealt("the deal left an invalid card");
    for (const playerCards &c : card) {
        require(c.hide == 1, "a dealt card lies face up");
    }
    require(cardMarker == m.markerAtDeal, "the deal did not leave cardMarker where it began");
    // Cards dealt in one run of positions (from the marker to 4, then from 0) were compared
    // with each other, so they are all different.
    for (int p = 0; p < handSize; ++p) {
        for (int i = 0; i < p; ++i) {
            const bool sameRun = (i < m.markerAtDeal) == (p < m.markerAtDeal);
            require(!sameRun || !sameFace(card[i], card[p]), "the deal repeated a card");
        }
    }
    copyHand(m.lastHand);
    m.expected = board();
    m.expected += wagerPrompt;
    m.wagerResetAt = m.expected.size() - wagerPrompt.size();
    m.end = ending::read;
}

void startFaceUp() {
    for (int p = 0; p < handSize; ++p) {
        require(sameFace(card[p], m.lastHand[p]) && card[p].hide == 0,
                "turning the cards up changed them");
    }
    require(wager >= 1 && wager <= 10 && wager <= m.stakeFrom,
            "a wager outside 1..10 or above the chips was accepted");
    copyHand(m.lastHand);
    m.expected = board();
    if (m.coach) {
        m.figures = checkedFigures(m.lastHand, m.markerAtDeal);
        const char *fault = knownFigureFault(m.figures, m.lastHand);
        require(fault == nullptr, fault);
        const std::vector<chartPattern> &chart = shippedChart();
        const char *chartFault = knownChartFault(m.figures, chart.size());
        require(chartFault == nullptr, chartFault);
        require(chart[static_cast<std::size_t>(m.figures.chartLine - 1)] == m.figures.pattern,
                "the chart's pattern for the hand is not that of its line");
        m.expected += expectedAdvice(m.figures, static_cast<int>(m.wager));
    }
    m.expected += holdPrompt;
    m.end = ending::read;
}

// The board of replacement q goes out at the next clear, when the game has dealt the next
// replacement too, if there is one.
void startReplaced() {
    const int q = m.position;
    const int ahead = nextReplaced(q);
    require(drewTwoPerAttempt(q), "a replacement drew other than two numbers");
    require(isDealtCard(card[q]) && card[q].hide == 1, "a replacement is invalid or face up");
    for (int i = 0; i < q; ++i) {
        require(!sameFace(card[i], card[q]), "a replacement repeats a card below it");
    }
    m.lastHand[q] = card[q];
    requireHandBut(ahead, "a card other than the replaced one changed");
    const int lastDealt = ahead >= 0 ? ahead : q;
    require(cardMarker == (lastDealt + 1) % handSize,
            "cardMarker not advanced past the replacement");
    m.expected = board();
    m.position = ahead;
    m.randomsAllowed = ahead >= 0;
    m.next = ahead >= 0 ? screenKind::replaced : screenKind::drawn;
    m.end = ending::clear;
}

// The board of reveal q goes out at the next pause, when the game has turned up the next card
// too, if there is one.
void requireTurnedUp(int q, const char *what) {
    require(sameFace(card[q], m.lastHand[q]) && m.lastHand[q].hide == 1 && card[q].hide == 0, what);
}

void startRevealed() {
    const int q = m.position;
    const int ahead = nextReplaced(q);
    requireTurnedUp(q, "a reveal did not just turn its card up");
    m.lastHand[q].hide = 0;
    requireHandBut(ahead, "a reveal changed another card");
    m.expected = board();
    m.position = ahead;
    m.end = ahead >= 0 ? ending::sleep : ending::clear;
    m.next = screenKind::last;
}

void startSettled() {
    requireHand(m.lastHand, "the hand changed before settlement");
    requireDealt("the final hand holds an invalid card");
    const screenText::outcomeLine &outcome = outcomeOf(card);
    m.expected = board();
    m.expected += outcome.line;
    m.payout = m.wager * outcome.multiplier;
    m.payoutAt = m.expected.size();
    const bool gameOver = m.chips + m.payout == 0;
    if (m.coach) {
        const int wagerNow = static_cast<int>(m.wager);
        m.expected += expectedVerdict(m.figures, m.held, wagerNow);
        countHand(m.tally, m.figures, m.held, wagerNow, m.payout);
        m.expected += gameOver ? expectedSession(m.tally) : expectedTally(m.tally);
    }
    if (gameOver) {
        m.expected += screenText::farewell;
        m.end = ending::exit;
    } else {
        m.end = ending::waitKey;
    }
    for (int p = 0; p < handSize; ++p) {
        m.finalHand[p] = m.lastHand[p];
    }
    ++m.games;
}

void startScreen(screenKind kind) {
    m.kind = kind;
    m.screen.clear();
    m.expected.clear();
    m.end = ending::clear;
    switch (kind) {
    case screenKind::none:
        m.end = ending::waitKey;
        break;
    case screenKind::title:
        m.expected = screenText::title;
        m.end = ending::waitKey;
        break;
    case screenKind::preGame:
        // It goes out at the next clear, after the game has dealt: the model's hand of the game
        // before is what it shows.
        for (int p = 0; p < handSize; ++p) {
            m.lastHand[p] = m.finalHand[p];
        }
        m.expected = board();
        m.next = screenKind::dealt;
        break;
    case screenKind::dealt:
        startDealt();
        break;
    case screenKind::rejected:
        requireHand(m.lastHand, "a refused wager changed the hand");
        m.expected = board() + m.rejection;
        m.expected += wagerPrompt;
        m.end = ending::read;
        break;
    case screenKind::faceUp:
        startFaceUp();
        break;
    case screenKind::warned:
        requireHand(m.lastHand, "a card changed before the answer to the warning");
        m.expected = board();
        m.expected += expectedAdvice(m.figures, static_cast<int>(m.wager));
        m.expected += expectedWarning(m.figures, m.held, static_cast<int>(m.wager));
        m.expected += holdPrompt;
        m.end = ending::read;
        break;
    case screenKind::replaced:
        startReplaced();
        break;
    case screenKind::drawn:
        require(!m.randomsAllowed, "replacements left undealt");
        m.position = nextReplaced(-1);
        requireHandBut(m.position, "the hand changed after the replacements");
        m.expected = board();
        m.end = m.position >= 0 ? ending::sleep : ending::clear;
        m.next = screenKind::last;
        break;
    case screenKind::revealed:
        startRevealed();
        break;
    case screenKind::last:
        requireHand(m.lastHand, "the hand changed after the reveals");
        for (const playerCards &c : m.lastHand) {
            require(c.hide == 0, "a card is still face down after the reveals");
        }
        m.expected = board();
        m.next = screenKind::settled;
        break;
    case screenKind::settled:
        startSettled();
        break;
    }
}

} // namespace

void checkStart(std::string_view input) {
    m = runModel{};
    m.input = input;
}

void checkCoachMode(bool on, bool warn) {
    require(!m.begun, "coach mode chosen after the run began");
    m.coach = on;
    m.warn = warn;
}

void checkBegin() {
    beforeCall();
    require(!m.begun && m.kind == screenKind::none, "the terminal taken twice or too late");
    m.begun = true;
}

void checkWindowSize() {
    beforeCall();
    require(m.begun && m.kind == screenKind::none, "the window size asked after the start");
}

void checkNoticeWait() {
    beforeCall();
    fail("a size notice for a window of unknown size");
}

void checkKeepScreen() {
    beforeCall();
    requireEnding(ending::exit, "the screen kept at the wrong moment");
    require(!m.inputEnded || m.keepAtEnd,
            "the screen kept at the end of input with no session's figures on it");
    m.screenKept = true;
}

void checkSend(std::string_view bytes, bool newScreen) {
    beforeCall(false);
    if (newScreen) {
        require(m.begun, "a screen before the terminal was taken");
        if (m.kind != screenKind::none) {
            requireEnding(ending::clear, "a clear where the game should do something else");
        }
        startScreen(m.next);
    }
    require(m.kind != screenKind::none, "output before the first clear");
    m.screen += bytes;
    require(m.screen.size() <= m.expected.size() &&
                m.expected.compare(0, m.screen.size(), m.screen) == 0,
            "the screen differs from the expected one");
    checkState();
}

// After the key the game reads the clock, seeds and deals; the board before the game goes out
// with the deal's first screen.
void checkWaitKey() {
    beforeCall();
    requireEnding(ending::waitKey, "a key wait at the wrong moment");
    m.end = ending::seed;
    m.timeRead = false;
}

// A prompt not yet sent when the game reads leaves the model on the screen before, which does
// not end in a read.
void checkInput() {
    beforeCall();
    requireEnding(ending::read, "a read of standard input with no prompt on screen");
    const std::size_t at = fuzzInputConsumed();
    const bool wagerRead = m.kind == screenKind::dealt || m.kind == screenKind::rejected;
    if (m.kind == screenKind::warned) {
        m.pendingRead = readKind::answer;
        m.predicted = predictAnswer(m.input, at);
    } else {
        m.pendingRead = wagerRead ? readKind::wager : readKind::hold;
        m.predicted = wagerRead ? predictInteger(m.input, at) : predictWord(m.input, at);
    }
    m.callsSinceRead = 0;
}

void checkTime(std::int64_t now) {
    beforeCall();
    requireEnding(ending::seed, "the clock read outside the start of a game");
    m.timeRead = true;
    m.time = now;
}

void checkSleep() {
    beforeCall();
    requireEnding(ending::sleep, "a pause where no card is revealed");
    m.end = ending::clear;
    m.next = screenKind::revealed;
}

void checkSeed(std::uint32_t seed) {
    beforeCall();
    requireEnding(ending::seed, "the random generator seeded outside the start of a game");
    require(m.timeRead && seed == static_cast<std::uint32_t>(m.time),
            "the seed is not the clock's time");
    m.end = ending::clear;
    m.next = screenKind::preGame;
    m.randomsAllowed = true;
    for (int p = 0; p < handSize; ++p) {
        m.drawable[p] = true;
        m.draws[p] = 0;
    }
    m.markerAtDeal = cardMarker;
}

void checkRandom() {
    beforeCall();
    require(m.randomsAllowed && m.drawable[cardMarker],
            "a random number drawn outside a deal or a replacement");
    ++m.draws[cardMarker];
}

void checkExit(int status) {
    beforeCall();
    requireEnding(ending::exit, "the process ends at the wrong moment");
    require(status == 0, "the exit status is not 0");
    if (m.inputEnded) {
        require(fuzzInputConsumed() == m.input.size(), "the run ended before its input");
        require(m.screenKept == m.keepAtEnd,
                "the session's figures at the end of input did not stay on the terminal");
    } else {
        require(chips == 0, "game over with chips left");
        require(m.screenKept, "game over without keeping its screen");
    }
    m.exited = true;
}

void checkEnded(int status) { require(m.exited && status == 0, "the run ended without its exit"); }
