#include "num/format_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "num/precise_chars.h"

namespace ov {
namespace {

constexpr unsigned kMaxDigits = 65536;

std::string_view strip_trailing_zeros(std::string_view s) {
    while (!s.empty() && s.back() == '0') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string format_number(double x, unsigned digits) {
    if (std::isnan(x)) return "nan";
    if (std::isinf(x)) return x > 0 ? "inf" : "-inf";
    const unsigned p = std::clamp(digits, 1u, kMaxDigits);
    std::string out = std::signbit(x) ? "-" : "";
    if (x == 0) return out + "0";

    // Scientific with p - 1 fraction digits, correctly rounded (ties to even) by to_chars; a
    // carry into a new leading digit shows up in the exponent it writes.
    const PreciseChars scientific(std::fabs(x), std::chars_format::scientific, p - 1);
    const std::string_view sci = scientific.text();
    const std::size_t epos = sci.find('e');
    int e = 0;
    const char* ebeg = sci.data() + epos + 1;
    if (*ebeg == '+') ++ebeg;
    std::from_chars(ebeg, sci.data() + sci.size(), e);

    const char d1 = sci[0];
    // d2 ... dp, after the point (absent when p == 1)
    const std::string_view rest = p > 1 ? sci.substr(2, epos - 2) : std::string_view{};

    if (e < -4 || e >= static_cast<int>(p)) {
        out += d1;
        const std::string_view frac = strip_trailing_zeros(rest);
        if (!frac.empty()) {
            out += '.';
            out += frac;
        }
        out += 'e';
        out += e < 0 ? '-' : '+';
        const int mag = std::abs(e);
        if (mag < 10) out += '0';
        out += std::to_string(mag);
        return out;
    }
    if (e >= 0) {
        out += d1;
        out += rest.substr(0, static_cast<std::size_t>(e));
        const std::string_view frac =
            strip_trailing_zeros(rest.substr(static_cast<std::size_t>(e)));
        if (!frac.empty()) {
            out += '.';
            out += frac;
        }
        return out;
    }
    out += "0.";
    out.append(static_cast<std::size_t>(-e - 1), '0');
    out += d1;  // never '0', so stripping stops at it at the latest
    out += strip_trailing_zeros(rest);
    return out;
}

}  // namespace ov
