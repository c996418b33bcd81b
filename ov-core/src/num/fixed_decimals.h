#pragma once
// A number in fixed notation with exactly `decimals` digits after the point: the exact binary
// value rounded to them, ties to even; never an exponent, however large the number. Not-a-number
// and the infinities are written "nan", "inf" and "-inf".
//
//   fixed_decimals(0.456, 2) == "0.46"    fixed_decimals(0.125, 2) == "0.12"
//   fixed_decimals(250.6, 0) == "251"     fixed_decimals(-0.01, 1) == "-0.0"
#include <string>

namespace ov {

std::string fixed_decimals(double x, unsigned decimals);

}  // namespace ov
