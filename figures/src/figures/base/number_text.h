#pragma once
// The three number forms of figure drawings:
//
//   one_decimal(12.25) == "12.2"     one_decimal(-0.01) == "-0.0"   (ties to even, sign kept)
//   two_decimals(0.125) == "0.12"
//   plain_number(44.0) == "44"       plain_number(35 * 0.32) == "11.200000000000001"
//
// Each is the exact value of the double rounded to the form, never in exponent notation; NaN and
// the infinities print as "nan", "inf" and "-inf".
#include <string>

namespace ov::figures {

std::string one_decimal(double x);
std::string two_decimals(double x);
// The shortest decimal that reads back to the same double, positional.
std::string plain_number(double x);

}  // namespace ov::figures
