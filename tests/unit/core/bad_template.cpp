// Built by CTest only (tests/unit/CMakeLists.txt), once for each case: a template with a fault
// (KAVREL_TEMPLATE_FAULT 1 and up) does not build, and the compiler names the fault; case 0
// builds.
#include <string_view>

#include "core/layout.h"

namespace {

constexpr std::string_view rows[] = {
    "|{chips} {name7:.<22} {pay7x5:>4} {cell5.4} {position4}|",
#if KAVREL_TEMPLATE_FAULT == 1
    "{chip}", // misspelt
#elif KAVREL_TEMPLATE_FAULT == 2
    "{pay8x1}", // no such pay-table row
#elif KAVREL_TEMPLATE_FAULT == 3
    "{pay0x6}", // more than five times
#elif KAVREL_TEMPLATE_FAULT == 4
    "{cell6.0}", // no such card row
#elif KAVREL_TEMPLATE_FAULT == 5
    "{position5}", // no such position
#elif KAVREL_TEMPLATE_FAULT == 6
    "{name0:.22}", // no alignment
#elif KAVREL_TEMPLATE_FAULT == 7
    "{wager:<}", // no width
#elif KAVREL_TEMPLATE_FAULT == 8
    "an open { brace",
#endif
};

constexpr auto pieces = parsedTemplate<rows>();

} // namespace

int main() { return pieces.empty() ? 1 : 0; }
