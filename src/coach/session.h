// The best play over a whole session. The dealer remembers: the next deal starts where the
// marker stands after this hand's draw, and the cards it deals from the marker up differ from
// the old cards below the marker. So a hold decides this hand's payout and the start it
// leaves. The model:
//
// - State: the marker m (0 to 4) and the set D of distinct old cards at positions 0 to m - 1
//   (d of them, 1 <= d <= m; none at m = 0). The wager, the chips and the face-down flags do
//   not touch the deal.
// - Next deal from (m, D): the cards at m to 4 (U, 5 - m of them) are distinct and avoid D;
//   the cards dealt after the wrap, at 0 to m - 1, are distinct among themselves; the two
//   groups are never compared. Every such ordered deal has the same chance, 1 / N(m, d) with
//   N(m, d) = (52 - d)(51 - d)...(53 - d - (5 - m)) * 52 * 51 * ... * (53 - m).
// - By inclusion and exclusion over the cards of D that U holds (at most two, since U has
//   5 - m cards and D at most m): the sum of any f over the deals from (m, D) is
//   S(m) - sum over c in D of S(m, c) + sum over pairs {c, c'} in D of S(m, c, c'), where
//   S(m, ...) sums f over every deal from m whose U holds the cards named, D ignored. By
//   the suits' symmetry S(m, c) depends on c's rank and S(m, c, c') on the two ranks and
//   whether the suits agree: 1 + 13 + 169 + 169 sums per marker give every state.
// - After a hold the marker stands one past the last replaced position (at m when all five
//   are held), and the cards below it are the final hand's: a next state drawn with the
//   replacements, correlated with the payout, but only its expected worth counts here.
// - Average-reward optimality: g + h(m, D) = E over deals [ max over holds ( pay +
//   E h(next state) ) ] = (T h)(m, D), with h(0) = 0; g is the best return per chip staked
//   over a long session, h the worth of a start relative to a start at position 0.
// - Method: since (T h)(m, D) is, for each d, a constant plus a part per card of D plus a
//   part per pair of D, h is taken of that form: base(m, d) + sum over the distinct cards
//   c in D of perCard(m, d, rank of c) + sum over their pairs of perPair(m, d, ranks, same
//   suit or not). For such an h the expected worth of the next state is exact: the
//   replacements below the new marker that copy no kept card ("fresh") are, given how many
//   they are, a uniform set of the cards not kept, and their number's chances come from a
//   walk over which kept cards get copied. Relative value iteration: each pass evaluates T h
//   exactly over every deal from every marker and takes h = T h - (T h)(0), which is of the
//   same form. For any h the smallest and largest residual (T h)(s) - h(s) over every state
//   bound the optimal gain, and the policy greedy on h earns at least the smallest.
#pragma once

#include <cstdint>
#include <functional>

#include "coach/coach_holds.h"
#include "coach/odds_tables.h"

// The worth of a start of the deal, relative to a start at position 0, per chip of wager.
// Indexed by the marker m and the number d of distinct cards below it (1 to m); all 0 at
// marker 0.
struct sessionWorth {
    double base[handSize][handSize] = {};
    double perCard[handSize][handSize][rankCount] = {}; // for each distinct card below
    // For each pair of them: [same suit][lower rank][higher rank].
    double perPair[handSize][handSize][2][rankCount][rankCount] = {};
    // Worked out from the parts above by fillDeckSums: each part summed over every card of
    // the deck, over the cards that pair with a card of each rank, over every pair.
    double deckCards[handSize][handSize] = {};
    double deckRow[handSize][handSize][rankCount] = {};
    double deckPairs[handSize][handSize] = {};
};

// Fills the deck sums of a worth whose parts are set.
void fillDeckSums(sessionWorth &worth);

struct sessionSolution {
    sessionWorth worth;
    double low = 0;  // the smallest residual over every state: the optimal gain is at least
    double high = 0; // the largest: the optimal gain is at most this
    int passes = 0;
    std::int64_t states = 0; // the states the residual was taken over
    // The most a hold pays per chip, over every deal from every start, where the session-best
    // hold (on this worth) is not the best for the hand alone: what the coach's lines that
    // name both can show.
    double differingTop = 0;
};

// The best gain's estimate: the middle of the bracket.
inline double sessionGain(const sessionSolution &s) { return (s.low + s.high) / 2; }

// The worth of the start that a deal from `marker` leaves when every card is held: the
// marker stays, with the hand's distinct cards below it.
double keptStartWorth(const sessionWorth &worth, const int (&cards)[handSize], int marker);

// The expected worth of the start that hold leaves, for a hand dealt from `marker` (the
// marker only matters when hold keeps all five).
double nextStartWorth(const sessionWorth &worth, const int (&cards)[handSize], int hold,
                      int marker);

// Every hold's session value: its expected pay plus the expected worth of the start it
// leaves.
void sessionHoldValues(const sessionWorth &worth, const int (&cards)[handSize], int marker,
                       const double (&pay)[holdCount], double (&values)[holdCount]);

// How far the solver goes: passes at most, and the bracket's width it stops at.
inline constexpr int sessionPasses = 8;
inline constexpr double sessionWidth = 1e-7;

// The solution the game ships (session_worth.inc, written by the solver from scratch), its
// deck sums filled.
const sessionSolution &shippedSession();

// The worth of the start each hold of a hand leaves the next deal, on the shipped solution
// (nextStartWorth), the deal having started at `marker`; nothing for a hand with a card that
// is not dealt yet.
holdValues shippedStartWorths(const playerCards (&hand)[handSize], int marker);

// Solves for `passes` passes at most, ending early once the bracket is narrower than
// `width`, on `threads` threads; `progress` (when set) hears each finished pass (its number
// and the bracket).
sessionSolution solveSession(const oddsTables &tables, int threads, int passes, double width,
                             const std::function<void(const sessionSolution &)> &progress);

// N(m, d): how many ordered deals from marker m there are with d distinct cards below it,
// each as likely as the others.
double sessionDealsFrom(int marker, int distinctBelow);

// One pass of the optimality equation: for each marker the sums over every deal from it of
// the best hold's session value under `worth`, whole and by the cards its U holds.
struct sessionSums {
    double all[handSize] = {};               // S(m)
    double byCard[handSize][rankCount] = {}; // S(m, c), c of each rank
    // S(m, c, c'): [same suit][r][r'], r <= r'
    double byPair[handSize][2][rankCount][rankCount] = {};
    double differingTop = 0; // as sessionSolution's, on this worth
};
sessionSums sessionPass(const oddsTables &tables, const sessionWorth &worth, int threads);

// (T h)(m, D) from a pass's sums, D given by `count` distinct card numbers.
double nextDealValue(const sessionSums &sums, int marker, const int *below, int count);

// The worth of the start (m, D) itself: base plus each distinct card's part.
double startWorth(const sessionWorth &worth, int marker, const int *below, int count);
