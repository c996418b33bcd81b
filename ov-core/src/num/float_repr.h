#pragma once
// Python's repr of a float: the shortest digits that read back to the same value.
//
//   float_repr(0.1) == "0.1"     float_repr(1e16) == "1e+16"    float_repr(1e-5) == "1e-05"
//   float_repr(2.0) == "2.0"     float_repr(-0.0) == "-0.0"     float_repr(NAN) == "nan"
#include <string>

namespace ov {

std::string float_repr(double x);

}  // namespace ov
