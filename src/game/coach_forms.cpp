#include "game/coach_forms.h"

#include <array>
#include <cstddef>

namespace {

struct formText {
    coachForm form;
    std::string_view name;
    std::string_view full;    // the full board's: after a tab, with the stake
    std::string_view compact; // the compact board's: from column 0, without the stake
};

// In the order of coachForm. The compact board's lines name holds by their digits alone and
// the second hold of a line without "hold", so the widest of them stays within 79 columns.
constexpr std::array<formText, coachFormCount> forms = {{
    {coachForm::adviceBest, "adviceBest",
     "\tcoach: chart {line}{chartName}: hold {hold} {chartPays}{next}\n",
     "coach: chart {line}{chartName}: hold {hold} {chartPays}{next}\n"},
    {coachForm::adviceOther, "adviceOther",
     "\tcoach: chart {line}{chartName}: hold {hold}; the best is {hold}, {away} more\n",
     "coach: chart {line}{chartName}: hold {hold}; best {hold}, {away} more\n"},
    {coachForm::chartNamed, "chartNamed", ", {pattern}", ", {pattern}"},
    {coachForm::chartUnnamed, "chartUnnamed", "", ""},
    // The stake stands on the board beside the advice.
    {coachForm::chartAlways, "chartAlways", "always pays {whole}", "always pays {whole}"},
    {coachForm::chartAverage, "chartAverage", "pays {chips} on average", "pays {chips}"},
    {coachForm::nextDeal, "nextDeal", ", next deal {worth}", ", next deal {worth}"},
    {coachForm::noNextDeal, "noNextDeal", "", ""},
    {coachForm::verdictChart, "verdictChart",
     "\n\tcoach: your hold {digits} gave away {away} against {digits}; chart {line}{chartName}",
     "\ncoach: {digits} gave away {away} against {digits}; chart {line}{chartName}"},
    {coachForm::verdictBest, "verdictBest",
     "\n\tcoach: your hold {heldName} was the best: it {pays}",
     "\ncoach: your hold {heldName} was the best: it {pays}"},
    {coachForm::verdictSessionBest, "verdictSessionBest",
     "\n\tcoach: your hold {heldName}, the session's best, {pays}{next}",
     "\ncoach: your hold {heldName} was the session's best: pays {figure}{next}"},
    {coachForm::verdictTie, "verdictTie",
     "\n\tcoach: your hold {heldName} {pays}, a tie with the best, hold {tieBest}",
     "\ncoach: your hold {heldName} {pays}, a tie with the best, {tieBest}"},
    {coachForm::heldCertain, "heldCertain", "{hold}", "{hold}"},
    {coachForm::heldAverage, "heldAverage", "{averageHold}", "{averageHold}"},
    {coachForm::paysAlways, "paysAlways", "always pays {whole} for your {wager}",
     "always pays {whole}"},
    {coachForm::paysAverage, "paysAverage", "pays {chips} on average for your {wager}",
     "pays {chips} on average"},
    // A question to the player: the hold typed waits for Enter or another hold.
    {coachForm::warning, "warning",
     "\tcoach: your hold {digits} gives away {away} against {digits}: Enter keeps it, or type "
     "another hold\n",
     "coach: {digits} gives away {away} against {digits}: Enter keeps it, or retype\n"},
    {coachForm::tally, "tally", "\n\tcoach: {count} of {hands} as advised{others}",
     "\ncoach: {count} of {hands} as advised{others}"},
    {coachForm::tallyNoOthers, "tallyNoOthers", "", ""},
    {coachForm::tallyOther, "tallyOther", "; the other one gave away {away} chips on average",
     "; the other one gave away {away} chips"},
    // The compact board's: what the others gave away a hand, without their number.
    {coachForm::tallyOthers, "tallyOthers",
     "; the other {count} gave away {away} chips each on average",
     "; others gave away {away} chips a hand"},
    {coachForm::nextDealExplained, "nextDealExplained",
     "\n\tcoach: \"next deal +0.36\": what the draw is worth to the next deal, in chips",
     "\ncoach: \"next deal +0.36\": what the draw is worth to the next deal, in chips"},
    // The compact board's takes two rows, the second indented to the first's text, and counts
    // the hands as advised first; the full board has no room for them beside the stakes (the
    // tally line above gave them hand by hand).
    {coachForm::session, "session",
     "\n\tcoach: staked {staked}, paid back {won} ({net}); session-best play expects {expected} "
     "back",
     "\ncoach: {count} of {hands} as advised, {totalAway} chips given away;\n       staked "
     "{staked}, paid back {won} ({net}); session-best expects {expected} back"},
    {coachForm::standPatName, "standPatName", "12345 (stand pat)", "12345"},
    {coachForm::drawAllName, "drawAllName", "0 (draw all)", "0"},
}};

const formText &entryOf(coachForm form) { return forms[static_cast<std::size_t>(form)]; }

struct choice {
    std::string_view name;
    std::array<coachForm, 3> forms;
    int count;
    bool byCertainty = false;
};

constexpr choice choices[] = {
    {"chartName", {coachForm::chartNamed, coachForm::chartUnnamed}, 2},
    {"chartPays", {coachForm::chartAlways, coachForm::chartAverage}, 2},
    {"heldName", {coachForm::heldCertain, coachForm::heldAverage}, 2, true},
    {"pays", {coachForm::paysAlways, coachForm::paysAverage}, 2, true},
    {"next", {coachForm::nextDeal, coachForm::noNextDeal}, 2},
    {"others", {coachForm::tallyNoOthers, coachForm::tallyOther, coachForm::tallyOthers}, 3},
};

} // namespace

std::string_view coachFormText(coachForm form, screenLayout layout) {
    const formText &e = entryOf(form);
    return layoutOf(layout).wording == lineWording::short79 ? e.compact : e.full;
}

std::string_view coachFormName(coachForm form) { return entryOf(form).name; }

bool coachChoiceByCertainty(std::string_view slot) {
    for (const choice &c : choices) {
        if (c.name == slot) {
            return c.byCertainty;
        }
    }
    return false;
}

std::span<const coachForm> coachSlotForms(std::string_view slot) {
    for (const choice &c : choices) {
        if (c.name == slot) {
            return {c.forms.data(), static_cast<std::size_t>(c.count)};
        }
    }
    for (const formText &e : forms) {
        if (e.name == slot) {
            return {&e.form, 1};
        }
    }
    return {};
}

std::vector<std::string_view> coachSlots(std::string_view text) {
    std::vector<std::string_view> slots;
    for (std::size_t at = text.find('{'); at != std::string_view::npos;
         at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        slots.push_back(text.substr(at + 1, end - at - 1));
    }
    return slots;
}

std::string coachFill(coachForm form, screenLayout layout,
                      std::initializer_list<std::string_view> values) {
    const std::string_view text = coachFormText(form, layout);
    std::string out;
    const std::string_view *next = values.begin();
    std::size_t from = 0;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', from)) {
        out += text.substr(from, at - from);
        if (next != values.end()) {
            out += *next++;
        }
        from = text.find('}', at) + 1;
    }
    out += text.substr(from);
    return out;
}
