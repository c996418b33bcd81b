/*
 * Reads the debug switch from the environment and writes whole lines to standard error. It also
 * lays out residuals from their shortest round-trip digits. A negative exponent is written as "0."
 * plus padding zeros before the digits. Otherwise the digits are split after exponent + 1 places,
 * or zeros are padded on.
 */
#include "model/debug_lines.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "num/shortest_digits.h"

namespace enveng {

bool ov_debug_enabled() {
    return std::getenv("OV_DEBUG") != nullptr;
}

void write_debug_line(std::string_view text) {
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string residual_text(double residual) {
    if (std::isnan(residual)) return "NaN";
    // Uses signbit, so -0.0 and -inf keep their minus sign.
    std::string text = std::signbit(residual) ? "-" : "";
    if (std::isinf(residual)) return text + "inf";
    if (residual == 0.0) return text + "0";

    const ov::ShortestDigits d = ov::shortest_digits(residual);
    const std::string_view digits = d.text();
    // Example: digits "25" with exponent -3 take 2 padding zeros, giving "0.0025".
    if (d.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += digits;
        return text;
    }
    const std::size_t whole = static_cast<std::size_t>(d.exponent) + 1;
    // Example: digits "15" with exponent 3 fill 4 places as "1500". Digits "125" with exponent 0
    // split into "1.25".
    if (digits.size() <= whole) {
        text += digits;
        text.append(whole - digits.size(), '0');
    } else {
        text += digits.substr(0, whole);
        text += '.';
        text += digits.substr(whole);
    }
    return text;
}

}  // namespace enveng
