/*
 * Writes a double as text from the digits and decimal exponent that shortest_digits gives. The
 * value is written positionally when the exponent lies between the layout's lower limit and 15.
 * Otherwise it is written in scientific form, with the exponent padded to the layout's minimum
 * width.
 */
#include "num/shortest_layout.h"

#include <cmath>
#include <cstdlib>

#include "num/shortest_digits.h"

namespace ov::detail {

std::string shortest_text(double x, ShortestLayout layout) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    std::string out;
    // signbit also catches -0.0, which comes out as "-0.0".
    if (std::signbit(x)) out += '-';
    if (x == 0) {
        out += "0.0";
        return out;
    }
    const ShortestDigits d = shortest_digits(x);
    const int n = d.count;
    const int e = d.exponent;
    // e is the exponent of the first digit. Digits "125" with e = -3 take the first branch: "0.",
    // then -e-1 = 2 zeros, then the digits, giving "0.00125".
    if (e >= layout.min_positional_exponent && e <= 15) {
        if (e < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-e - 1), '0');
            out.append(d.digits, n);
        } else if (e + 1 < n) {
            out.append(d.digits, e + 1);
            out += '.';
            out.append(d.digits + e + 1, n - (e + 1));
        } else {
            out.append(d.digits, n);
            out.append(static_cast<std::size_t>(e + 1 - n), '0');
            out += ".0";
        }
        return out;
    }
    out += d.digits[0];
    if (n > 1) {
        out += '.';
        out.append(d.digits + 1, n - 1);
    }
    out += 'e';
    out += e < 0 ? '-' : '+';
    std::string mag = std::to_string(std::abs(e));
    // With min_exponent_digits 2 and e = 5, "5" is padded to "05", giving "e+05".
    if (static_cast<int>(mag.size()) < layout.min_exponent_digits)
        out.append(layout.min_exponent_digits - mag.size(), '0');
    out += mag;
    return out;
}

}  // namespace ov::detail
