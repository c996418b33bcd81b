/*
 * Exact rational arithmetic and parsing for dimension exponents. Every fractional result passes
 * through reduce, which cross-multiplies, divides by the gcd and normalises the sign in 128-bit
 * integers, then checks that both parts fit 64 bits. Whole exponents take a faster path through
 * overflow-checked 64-bit builtins. parse_exponent chooses a fraction, decimal or integer reading
 * by the first separator it finds.
 */
#include "units/exponent.h"

#include <limits>

#include "text/unicode_text.h"

namespace ov {
namespace {

using Wide = __int128;

Wide wide_abs(Wide v) {
    return v < 0 ? -v : v;
}

Wide gcd(Wide a, Wide b) {
    a = wide_abs(a);
    b = wide_abs(b);
    while (b != 0) {
        Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool fits_int64(Wide v) {
    return v >= std::numeric_limits<std::int64_t>::min() &&
           v <= std::numeric_limits<std::int64_t>::max();
}

// Products of two 64-bit values and sums of two such products fit in 128 bits, so every step
// works exactly in 128 bits and only the reduced result has to fit 64.
std::optional<Exponent> reduce(Wide num, Wide den) {
    if (den == 0) return std::nullopt;
    // Zero is always stored as 0/1, whatever the sign of the denominator, so equal values compare
    // equal.
    if (num == 0) return Exponent{0, 1};
    Wide g = gcd(num, den);
    num /= g;
    den /= g;
    // Example: reduce(3, -6) divides by the gcd 3 to get 1/-2, and moving the sign to the
    // numerator gives -1/2.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (!fits_int64(num) || !fits_int64(den)) return std::nullopt;
    return Exponent{static_cast<std::int64_t>(num), static_cast<std::int64_t>(den)};
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign followed by ASCII digits only; nothing when the value leaves 64 bits.
std::optional<std::int64_t> read_int64(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    Wide value = 0;
    for (char c : text) {
        if (!is_digit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping once past 2^64 keeps a long digit string from overflowing the 128-bit
        // accumulator. The sign is applied only afterwards, so -9223372036854775808 still fits.
        if (value > Wide(1) << 64) return std::nullopt;
    }
    if (negative) value = -value;
    if (!fits_int64(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<Exponent> parse_decimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // "1.5" gives 15/10, reduced to 3/2; ".5" gives 5/10, or 1/2; "1." has an empty fraction and
    // gives 1/1; "." alone has no digits and gives nothing.
    std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    Wide num = 0;
    Wide den = 1;
    for (char c : whole) {
        if (!is_digit(c)) return std::nullopt;
        num = num * 10 + (c - '0');
        if (num > Wide(1) << 64) return std::nullopt;
    }
    for (char c : fraction) {
        if (!is_digit(c)) return std::nullopt;
        num = num * 10 + (c - '0');
        den *= 10;
        // Capping the denominator at the int64 maximum allows at most 18 fraction digits, since
        // 10^19 is larger than that maximum.
        if (num > Wide(1) << 64 || den > std::numeric_limits<std::int64_t>::max()) {
            return std::nullopt;
        }
    }
    if (negative) num = -num;
    if (!fits_int64(num)) return std::nullopt;
    return reduce(num, den);
}

}  // namespace

std::optional<Exponent> make_exponent(std::int64_t num, std::int64_t den) {
    return reduce(num, den);
}

std::optional<Exponent> exponent_add(Exponent a, Exponent b) {
    if (a.den == 1 && b.den == 1) {  // whole exponents, the common case
        std::int64_t sum;
        if (__builtin_add_overflow(a.num, b.num, &sum)) return std::nullopt;
        return Exponent{sum, 1};
    }
    // Cross-multiplied in 128 bits: 1/2 + 1/3 becomes (1·3 + 1·2)/(2·3), which is 5/6.
    return reduce(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Exponent> exponent_sub(Exponent a, Exponent b) {
    if (a.den == 1 && b.den == 1) {
        std::int64_t difference;
        if (__builtin_sub_overflow(a.num, b.num, &difference)) return std::nullopt;
        return Exponent{difference, 1};
    }
    return reduce(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
}

std::optional<Exponent> exponent_mul(Exponent a, std::int64_t p, std::int64_t q) {
    if (a.den == 1 && q == 1) {
        std::int64_t product;
        if (__builtin_mul_overflow(a.num, p, &product)) return std::nullopt;
        return Exponent{product, 1};
    }
    // Example: exponent 2/1 with p/q = 1/2 gives 2/2, which reduces to 1/1.
    return reduce(Wide(a.num) * p, Wide(a.den) * q);
}

std::optional<Exponent> parse_exponent(std::string_view text) {
    text = trim_white_space(text);
    // A slash takes priority over a '.', and both sides must be plain integers. So "1.5/2" and
    // "1/2/3" fail in read_int64, while " 3 / 6 " gives 1/2. A sign is allowed on either side.
    if (std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        auto num = read_int64(trim_white_space(text.substr(0, slash)));
        auto den = read_int64(trim_white_space(text.substr(slash + 1)));
        if (!num || !den) return std::nullopt;
        return reduce(*num, *den);
    }
    if (text.find('.') != std::string_view::npos) return parse_decimal(text);
    auto num = read_int64(text);
    if (!num) return std::nullopt;
    return Exponent{*num, 1};
}

}  // namespace ov
