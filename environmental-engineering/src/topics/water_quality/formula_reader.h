#pragma once
// The molecular-formula reader of the theoretical oxygen demand.
//
//   parse_formula(new_str(" CH3 CH2OH "))   -> (2, 6, 1, 0)
//   parse_formula(new_str("CH3Cl"))         -> Value "only C, H, O and N are allowed"
//
// The text loses its white space at both ends (str.strip) and every blank (U+0020) inside; tabs
// and other white space inside stay and are refused. What remains must be a run of element groups:
// one capital A-Z, any small letters a-z (together the symbol, so "Co" and "Ch" are one symbol),
// then an optional decimal count (1 when absent; leading zeros and 0 allowed). Counts of a repeated
// symbol add up. Refusals, all Value errors, the first met wins:
//   nothing left after cleaning           "give a molecular formula such as C6H12O6"
//   a group not starting with a capital   "the formula may contain only element symbols and counts
//                                          (C, H, O, N)"
//   a symbol other than C, H, O, N        "only C, H, O and N are allowed" (checked once the
//                                          group's count is read)
//   no carbon, or carbon but no hydrogen  "the compound must contain carbon and hydrogen"
// A count is read by int() on its digits, so it is an exact integer of any size (a LongInt beyond
// 64 bits); a run of more than 4300 digits gets int()'s own Value error.
#include "py/value.h"

namespace enveng {

// The Tuple of the total counts (C, H, O, N), each an Int or LongInt, 0 for an absent element.
ov::PyResult parse_formula(const ov::PyValue& formula);

}  // namespace enveng
