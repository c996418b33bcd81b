/*
 * A self-test that checks a math tree's shape, lays it out at a given size in display style with
 * white ink, and returns the resulting box's width, ascent and descent. The result is a failure
 * when any of those is not finite or the width is not positive. float_plain_text formats the
 * numbers for that failure message in plain positional notation, built from the shortest digits
 * that read back to the same float.
 */
#include "math/typeset_check.h"

#include <charconv>
#include <cmath>

#include "catalogue/math_tree.h"
#include "math/math_layout.h"

namespace ov::math {

std::string float_plain_text(float x) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    // The shortest digits that read back to x, laid out without an exponent: 3e10 prints as
    // 30000000000, not as the float's exact value 30000001024.
    char buf[32];
    // Scientific format without a precision gives the shortest round-trip digits.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));  // "-1.24e+01"
    std::string out;
    if (text.front() == '-') {
        out = "-";
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+') exponent.remove_prefix(1);
    int exp = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), exp);
    // For "1.24e+01", the digits are "124" and the exponent is 1, so point is 2 and the result is
    // "12.4".
    const int point = exp + 1;  // digits before the decimal point
    const int count = static_cast<int>(digits.size());
    // A value below 1 gets leading zeros: 5e-3 has digits "5" and point −2, giving "0.005".
    if (point <= 0) return out + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    // A whole number whose digits run out before the point is padded with zeros: 3e10 gives "3"
    // followed by ten zeros.
    if (point >= count) return out + digits + std::string(static_cast<std::size_t>(point - count), '0');
    return out + digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
}

Checked<BoxExtent> selftest_typeset_check(const TextMeasurer& fonts, const JsonValue& node,
                                          float size) {
    OV_CHECK(check_math_tree(node));
    const Rgba white{255, 255, 255, 255};
    const MathContext ctx{fonts, white, white};
    // The requested size serves as both the size in force and the formula's base size.
    const MathBox box = layout_node(ctx, node, {size, size, true});
    const bool finite =
        std::isfinite(box.width) && std::isfinite(box.ascent) && std::isfinite(box.descent);
    if (!finite || !(box.width > 0))
        return Failure{"empty or not finite: " + float_plain_text(box.width) + " x " +
                       float_plain_text(box.ascent) + "+" + float_plain_text(box.descent)};
    return BoxExtent{box.width, box.ascent, box.descent};
}

}  // namespace ov::math
