#include "num/read_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "num/exact_powers_of_ten.h"

namespace ov {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> read_decimal(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t number_start = i;

    // Decimal exponent of the first significant digit, to tell overflow from underflow.
    long long lead_exponent = 0;
    bool seen_significant = false;
    std::size_t digits = 0;
    // Every digit as one integer while there are at most 15 of them, and the count after the point.
    std::uint64_t whole = 0;
    long long fraction_digits = 0;
    for (; i < n && is_digit(text[i]); ++i, ++digits) {
        if (digits < 15) whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
        if (seen_significant) {
            ++lead_exponent;
        } else if (text[i] != '0') {
            seen_significant = true;
        }
    }
    if (i < n && text[i] == '.') {
        ++i;
        long long zeros = 0;
        for (; i < n && is_digit(text[i]); ++i, ++digits) {
            if (digits < 15) whole = whole * 10 + static_cast<unsigned>(text[i] - '0');
            ++fraction_digits;
            if (!seen_significant) {
                if (text[i] == '0') {
                    ++zeros;
                } else {
                    seen_significant = true;
                    lead_exponent = -zeros - 1;
                }
            }
        }
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
        const std::size_t exp_start = i;
        for (; i < n && is_digit(text[i]); ++i) {
            // Saturate: far beyond any double exponent the exact size no longer matters.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        }
        if (i == exp_start) return std::nullopt;
        if (exp_negative) exponent = -exponent;
    }
    if (i != n) return std::nullopt;

    // At most 15 digits (below 2^53) times a power of ten up to 10^22 are both exact doubles, so
    // one multiplication or division rounds the value correctly, as from_chars does.
    if (const long long scale = exponent - fraction_digits;
        digits <= 15 && scale >= -kMaxExactPowerOfTen && scale <= kMaxExactPowerOfTen) {
        const double value = times_power_of_ten(static_cast<double>(whole), static_cast<int>(scale));
        return negative ? -value : value;
    }

    double value = 0;
    const char* first = text.data() + number_start;
    auto res = std::from_chars(first, text.data() + n, value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unset when the result is out of range.
        value = lead_exponent + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc{} || res.ptr != text.data() + n) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace ov
