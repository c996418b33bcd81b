#pragma once
// Text forms of values: Python's str() and repr(), kind by kind. `float_repr` lives in num
// (num/float_repr.h) so that the engine can quote numbers without the runtime. A LongInt's digits
// (longint_to_text) are in py/big_values.h.
#include <string>
#include <string_view>
#include <vector>

#include "py/value.h"

namespace ov {

// repr(x). Never fails: a LongInt beyond the 4300-digit limit prints as "<int of {} bits>".
std::string py_repr(const PyValue& value);
// str(x): a Str's own text, a Fraction as "n/d" (or "n" when d is 1), otherwise py_repr.
std::string py_str(const PyValue& value);
// The text in quotes with Python's escapes: apostrophes unless the text holds an apostrophe and no
// double quote; \t \n \r \\, the quote, other controls and DEL as \xNN; nothing >= 128 escaped.
std::string str_repr(std::string_view text);
// One part of a complex number: float_repr without a final ".0" ("1", "-0", "2.5", "nan").
std::string complex_part_text(double x);
// The repr of each value, in order.
std::vector<std::string> repr_items(const PyValues& values);

}  // namespace ov
