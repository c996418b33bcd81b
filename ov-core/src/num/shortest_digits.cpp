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
