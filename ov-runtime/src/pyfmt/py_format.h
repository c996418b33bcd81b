#pragma once
// Python's format(value, spec), the f-string placeholder: the text of a value by a format
// specification of the mini-language (pyfmt/format_spec.h).
//
//   py_format(new_float(1.0 / 3), ".12g")  -> "0.333333333333"   (the output normalisation)
//   py_format(new_int(1234567), ",")       -> "1,234,567"
//   py_format(new_str("abc"), ">5")        -> Unsupported "format spec >5 for this value"
//
// The empty specification gives str() of the value (repr for a Float). Integers use the integer
// types and fall back to the float forms for any other specification; a Complex formats both
// parts by the same specification; a Fraction is exact with ".Nf" and a float otherwise. Only
// numbers take a non-empty specification.
#include <string>
#include <string_view>

#include "py/value.h"

namespace ov {

Result<std::string> py_format(const PyValue& value, std::string_view spec);

}  // namespace ov
