#pragma once
// How many checks each documented question keeps.
//
// A form keeps at most kFormCheckLimit checks; one that has more loses list elements first (the
// last element of its list with the most element checks, the later list on a tie; every list keeps
// its first element), then checks from the end. So a list of 24 levels keeps the checks of
// elements 0 to 11.
//
// The pack holds kPackCheckTotal checks in all. The capabilities whose description lists the
// checks of their forms keep all of them (`listed_checks`); the other forms give up checks, one at
// a time, each from the form that has the most left (the later form in pack order on a tie), until
// the pack's total is reached.
#include <cstddef>
#include <vector>

#include "question_checks.h"

namespace packgen {

inline constexpr std::size_t kFormCheckLimit = 12;
inline constexpr std::size_t kPackCheckTotal = 981;

// Cuts `checks` (in question order) to at most `limit` by the rule above.
void limit_checks(std::vector<QuestionCheck>& checks, std::size_t limit);

// Takes checks from `cuttable` (the forms that may lose checks, in pack order) by the rule above
// until `fixed` plus their checks come to `total`, or nothing is left to take. Gives the total
// reached, which is above `total` only when the fixed checks alone exceed it.
std::size_t fit_checks_to_total(const std::vector<std::vector<QuestionCheck>*>& cuttable,
                                std::size_t fixed, std::size_t total);

}  // namespace packgen
