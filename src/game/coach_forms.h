// The wording of the coach's lines, as data: each form of a line, and each part of one, is a
// template of literal text and slots, in a wording for each layout. A slot is written {name}
// and takes one value, in the order of the slots. The name says what fills it:
//   a field of the coach's figures, whose widest form is known (coach_widest.h):
//     {line}         the strategy chart's line, from 1 to the chart's size
//     {pattern}      the chart line's pattern ("four to a flush", patternName)
//     {hold}         a hold as the line names it: "134", "12345 (stand pat)", "0 (draw all)";
//                    in the compact layout its digits alone ("12345", "0")
//     {averageHold}  a hold whose payout is an average: any but keeping all five, whose payout
//                    is always certain
//     {tieBest}      the best of a tie, named as {hold}: any but keeping all five, which keeps
//                    the most cards and so comes last of any tie
//     {digits}       a hold as it is typed: "134", "12345", "0"
//     {whole}        a certain payout, whole chips ("125")
//     {chips}        an average payout, two decimals ("5.18")
//     {figure}       a payout, as {whole} when certain, else as {chips}
//     {wager}        the wager
//     {worth}        what a draw is worth to the next deal, signed, two decimals ("+0.36")
//     {away}         chips given away on one hand: two decimals, up to nine ("0.004")
//     {totalAway}    chips given away in a session, as {away}
//     {count}        a number of hands ("12")
//     {hands}        a number of hands with the word: "12 hands", "1 hand"
//     {staked}       {won}  the chips a session staked, and those settlement paid back
//     {net}          what it paid back less what it staked, signed when more: "+12", "-5"
//     {expected}     what the session-best play expects back, one decimal
//   or another form, filled: the one named, or one of a choice:
//     {chartName}    chartNamed or chartUnnamed (where the line would pass the board's width)
//     {chartPays}    chartAlways or chartAverage
//     {pays}         paysAlways or paysAverage
//     {heldName}     heldCertain or heldAverage
//     {next}         nextDeal or noNextDeal (where the worth rounds to nothing)
//     {others}       tallyNoOthers, tallyOther (one hand not as advised) or tallyOthers
// The choices of a line's hold and of its payout go together: the forms for a certain payout
// (heldCertain, paysAlways), or those for an average one. The two wordings of a form may have
// different slots: the compact tally does not count the others, the compact session line
// counts the hands as advised first.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/layout.h"

enum class coachForm {
    // The advice above the hold prompt: the chart's hold the best for the session, or another.
    adviceBest,
    adviceOther,
    chartNamed,
    chartUnnamed,
    chartAlways,
    chartAverage,
    nextDeal,
    noNextDeal,
    // The verdict after the outcome line, with the line end in front: a hold that gave chips
    // away, the best, the session's best where the hand's own best is another, a tie.
    verdictChart,
    verdictBest,
    verdictSessionBest,
    verdictTie,
    heldCertain,
    heldAverage,
    paysAlways,
    paysAverage,
    // --warn's warning before the hold prompt asked again.
    warning,
    // The practice tally after the verdict, with the line end in front.
    tally,
    tallyNoOthers,
    tallyOther,
    tallyOthers,
    // In place of the tally on the first coached hand of a run.
    nextDealExplained,
    // The session's figures at game over and at the end of input, with the line end in front.
    session,
    // The two holds named in words.
    standPatName,
    drawAllName,
};

inline constexpr int coachFormCount = static_cast<int>(coachForm::drawAllName) + 1;

// The form's template in the layout's wording.
std::string_view coachFormText(coachForm form, screenLayout layout);

// The form's name in code ("adviceBest"), as slots name forms.
std::string_view coachFormName(coachForm form);

// The forms a slot's name stands for: a choice, or the form of that name; none when the name
// is a field's.
std::span<const coachForm> coachSlotForms(std::string_view slot);

// True for a choice between a form for a certain payout (the first) and one for an average.
bool coachChoiceByCertainty(std::string_view slot);

// The slots' names of a template, in order.
std::vector<std::string_view> coachSlots(std::string_view text);

// The form's template with each slot replaced by the next of values, in order.
std::string coachFill(coachForm form, screenLayout layout,
                      std::initializer_list<std::string_view> values);
