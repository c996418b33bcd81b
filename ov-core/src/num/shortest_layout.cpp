/*
 * Turns the digits and decimal exponent from shortest_digits into text: positional when the
 * exponent lies between the layout's minimum and 15, otherwise d.ddd with a signed exponent.
 * shortest_text adds the non-finite words and a string around shortest_chars.
 */
#include "num/shortest_layout.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "num/shortest_digits.h"

namespace ov::detail {

std::string shortest_text(double x, ShortestLayout layout) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    char buf[kShortestChars];
    return std::string(buf, shortest_chars(x, layout, buf));
}

char* shortest_chars(double x, ShortestLayout layout, char* buf) {
    char* p = buf;
    if (std::signbit(x)) *p++ = '-';
    // Zero is handled here because shortest_digits takes only non-zero values; -0.0 becomes
    // "-0.0".
    if (x == 0) {
        std::memcpy(p, "0.0", 3);
        return p + 3;
    }
    const ShortestDigits d = shortest_digits(x);
    const int n = d.count;
    const int e = d.exponent;
    auto put = [&p](const char* s, int len) {
        std::memcpy(p, s, static_cast<std::size_t>(len));
        p += len;
    };
    auto zeros = [&p](int count) {
        std::memset(p, '0', static_cast<std::size_t>(count));
        p += count;
    };
    // For example, digits "15" at e = -2 give "0.015", digits "125" at e = 1 give "12.5", and
    // digits "3" at e = 2 give "300.0".
    if (e >= layout.min_positional_exponent && e <= 15) {
        if (e < 0) {
            put("0.", 2);
            zeros(-e - 1);
            put(d.digits, n);
        } else if (e + 1 < n) {
            put(d.digits, e + 1);
            *p++ = '.';
            put(d.digits + e + 1, n - (e + 1));
        } else {
            put(d.digits, n);
            zeros(e + 1 - n);
            put(".0", 2);
        }
        return p;
    }
    *p++ = d.digits[0];
    if (n > 1) {
        *p++ = '.';
        put(d.digits + 1, n - 1);
    }
    *p++ = 'e';
    *p++ = e < 0 ? '-' : '+';
    const int mag = std::abs(e);  // at most 324
    const int width = mag >= 100 ? 3 : mag >= 10 ? 2 : 1;
    // For e = -6, a minimum of 2 digits writes "e-06" and a minimum of 1 writes "e-6".
    if (width < layout.min_exponent_digits) zeros(layout.min_exponent_digits - width);
    if (width == 3) *p++ = static_cast<char>('0' + mag / 100);
    if (width >= 2) *p++ = static_cast<char>('0' + mag / 10 % 10);
    *p++ = static_cast<char>('0' + mag % 10);
    return p;
}

}  // namespace ov::detail
