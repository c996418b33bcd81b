#include "num/shortest_digits.h"

#include <charconv>
#include <cmath>

namespace ov {

ShortestDigits shortest_digits(double x) {
    // to_chars gives the shortest round-trip digits as "d.ddde+XX"; only the layout is ours.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    ShortestDigits out{};
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.') out.digits[out.count++] = *p;
    }
    int exp = 0;
    const char* e = p + 1;
    if (e < res.ptr && *e == '+') ++e;
    std::from_chars(e, res.ptr, exp);
    out.exponent = exp;
    return out;
}

}  // namespace ov
