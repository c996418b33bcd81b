/*
 * Probes one formula for the self-test. The tree's shape check runs first, and its message is
 * returned as it is. Otherwise the tree is laid out in display style at the given size, and the
 * box is accepted only when its width is positive and all three measures are finite.
 */
#include "math/typeset_check.h"

#include <charconv>
#include <cmath>

#include "catalogue/math_tree.h"
#include "math/math_layout.h"

namespace ov::math {

std::string float_plain_text(float x) {
    // Handled before to_chars, so every NaN reads "NaN" whatever its sign.
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[64];
    // Fixed format without a precision writes the shortest digits that read back to x, with no
    // exponent. For example, 3e10f gives "30000000000", and 64 bytes hold FLT_MAX's 39 digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

TypesetCheck selftest_typeset_check(const TextMeasurer& fonts, const JsonValue& node, float size) {
    if (std::optional<std::string> fault = check_math_tree(node)) return {std::nullopt, *fault};
    const Rgba white{255, 255, 255, 255};
    const MathContext ctx{fonts, white, white};
    const MathBox box = layout_node(ctx, node, {size, size, true});
    const bool finite =
        std::isfinite(box.width) && std::isfinite(box.ascent) && std::isfinite(box.descent);
    // !(width > 0) also rejects a NaN width, as well as a zero or negative one, such as -20 from a
    // space of -1 em at size 20.
    if (!finite || !(box.width > 0))
        return {std::nullopt, "empty or not finite: " + float_plain_text(box.width) + " x " +
                                  float_plain_text(box.ascent) + "+" +
                                  float_plain_text(box.descent)};
    return {BoxExtent{box.width, box.ascent, box.descent}, {}};
}

}  // namespace ov::math
