/*
 * The shortest layout, positional from decimal exponent -4, with exponents padded to two digits.
 */
#include "num/float_repr.h"

#include "num/shortest_layout.h"

namespace ov {

std::string float_repr(double x) {
    return detail::shortest_text(x, {.min_positional_exponent = -4, .min_exponent_digits = 2});
}

}  // namespace ov
