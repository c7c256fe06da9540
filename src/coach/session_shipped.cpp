// The shipped solution: the solver's output, generated data (session_worth.inc).
#include "coach/session.h"

const sessionSolution &shippedSession() {
    static const sessionSolution solution = [] {
        sessionSolution s =
#include "coach/session_worth.inc"
            ;
        fillDeckSums(s.worth);
        return s;
    }();
    return solution;
}
