#include "num/shortest_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "num/exact_powers_of_ten.h"

namespace ov {

namespace {

// The digits of a normal double that a decimal of at most 15 significant digits, an integer
// times a power of ten up to 10^22, reads back to by one exact multiplication or division (the
// inputs and rounded outputs of most computations). No other decimal of 15 digits or fewer reads
// back to the same double, since two of them lie further apart than the doubles near it, so that
// decimal is the shortest text. Nothing when x is not such a double.
bool short_decimal_digits(double x, ShortestDigits& out) {
    const double a = std::fabs(x);
    if (!(a >= std::numeric_limits<double>::min())) return false;
    int scale = std::max(decimal_exponent_at_most(a) - 14, -kMaxExactPowerOfTen);
    if (scale > kMaxExactPowerOfTen) return false;
    double whole = std::nearbyint(times_power_of_ten(a, -scale));
    if (whole >= 1e15) {
        if (++scale > kMaxExactPowerOfTen) return false;
        whole = std::nearbyint(times_power_of_ten(a, -scale));
    }
    if (!(whole >= 1.0 && whole < 1e15)) return false;
    const double back = times_power_of_ten(whole, scale);
    if (back != a) return false;
    // Trailing zeros off in halving steps (a whole below 10^15 has at most 14), then the digits
    // written two at a time from the end.
    auto m = static_cast<std::uint64_t>(whole);
    int zeros = 0;
    for (const auto& [power, count] : {std::pair<std::uint64_t, int>{100000000, 8}, {10000, 4},
                                      {100, 2}, {10, 1}}) {
        if (m % power == 0) {
            m /= power;
            zeros += count;
        }
    }
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char text[16];
    char* const end = text + sizeof text;
    char* p = end;
    for (; m >= 100; m /= 100) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * (m % 100), 2);
    }
    if (m >= 10) {
        p -= 2;
        std::memcpy(p, kPairs + 2 * m, 2);
    } else {
        *--p = static_cast<char>('0' + m);
    }
    out.count = static_cast<int>(end - p);
    std::memcpy(out.digits, p, static_cast<std::size_t>(out.count));
    out.exponent = scale + zeros + out.count - 1;
    return true;
}

}  // namespace

ShortestDigits shortest_digits(double x) {
    if (ShortestDigits quick{}; short_decimal_digits(x, quick)) return quick;
    // to_chars gives the shortest round-trip digits as "d.ddde+XX"; only the layout is ours.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    ShortestDigits out{};
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.') out.digits[out.count++] = *p;
    }
    // The exponent is a sign and two or three digits.
    const char* e = p + 1;
    const bool negative = e < res.ptr && *e == '-';
    if (e < res.ptr && (*e == '+' || *e == '-')) ++e;
    int exp = 0;
    for (; e < res.ptr; ++e) exp = exp * 10 + (*e - '0');
    out.exponent = negative ? -exp : exp;
    return out;
}

}  // namespace ov
