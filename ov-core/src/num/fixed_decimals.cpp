/*
 * Fixed notation by PreciseChars: to_chars rounds the exact binary value, ties to even.
 */
#include "num/fixed_decimals.h"

#include "num/precise_chars.h"

namespace ov {

std::string fixed_decimals(double x, unsigned decimals) {
    return std::string(PreciseChars(x, std::chars_format::fixed, decimals).text());
}

}  // namespace ov
