#pragma once
// Infinity and NaN as the tests write them, defined once for every test program: a program's test
// files are compiled several to a unit.
#include <limits>

namespace harness {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace harness
