#include "num/json_float_text.h"

#include "num/shortest_layout.h"

namespace ov {

std::string json_float_text(double x) {
    return detail::shortest_text(x, {.min_positional_exponent = -5, .min_exponent_digits = 1});
}

}  // namespace ov
