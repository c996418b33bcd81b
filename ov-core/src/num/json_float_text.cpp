/*
 * Writes JSON number text through the shared shortest layout, positional from decimal exponent -5,
 * with an unpadded exponent; the three entry points differ only in where the text goes.
 */
#include "num/json_float_text.h"

#include <cmath>

#include "num/shortest_layout.h"

namespace ov {

namespace {
constexpr detail::ShortestLayout kJsonLayout = {.min_positional_exponent = -5,
                                                .min_exponent_digits = 1};
}  // namespace

std::string json_float_text(double x) {
    return detail::shortest_text(x, kJsonLayout);
}

// The public buffer size must equal the one shortest_chars writes into.
static_assert(kJsonFloatChars == detail::kShortestChars);

char* json_float_chars(double x, char* buf) {
    return detail::shortest_chars(x, kJsonLayout, buf);
}

void append_json_float_text(std::string& out, double x) {
    // shortest_chars takes only finite doubles, so NaN and the infinities go through
    // shortest_text, which spells them.
    if (!std::isfinite(x)) {
        out += json_float_text(x);
        return;
    }
    char buf[detail::kShortestChars];
    out.append(buf, detail::shortest_chars(x, kJsonLayout, buf));
}

}  // namespace ov
