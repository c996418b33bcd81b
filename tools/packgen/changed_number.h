#pragma once
// How a check changes one number of a documented question:
//
//   a whole number rises by one                 "250" -> "251", "2e-05" -> "3e-05", "0" -> "1"
//   a number written with d decimals becomes    "0.23" -> "0.415", "8.5" -> "11.75",
//   1.37 x + 0.1 written with d + 1 decimals    "0.8" -> "1.20", "1.3e-05" -> "1.88e-05"
//
// The exponent of a number in exponent form is kept and only its mantissa changes. The new value
// is computed in double arithmetic and written correctly rounded from the exact binary value
// (288.15 gives 394.865, since 1.37 x 288.15 + 0.1 is a little below 394.8655).
#include <optional>
#include <string>
#include <string_view>

namespace packgen {

// The question reader takes two numbers for the same value within a relative 1e-6 when they are
// JSON numbers and 1e-9 inside texts; a check must move its number by more than twice that.
inline constexpr double kBareNumberTolerance = 2e-6;
inline constexpr double kTextNumberTolerance = 2e-9;

// The changed text of `number` (a mantissa with an optional exponent, as leading_number_length
// reads it), or nothing for a text that is not a number or a whole number out of range.
std::optional<std::string> changed_number(std::string_view number);

// As changed_number, for a number that a form states as a JSON number: a whole number so large
// that rising by one stays within the reader's tolerance rises in its leading digit instead
// ("1000000" -> "2000000").
std::optional<std::string> changed_bare_number(std::string_view number);

// |after - before| / max(|after|, |before|) of two number texts; 0 when both are zero.
double relative_change(std::string_view before, std::string_view after);

}  // namespace packgen
