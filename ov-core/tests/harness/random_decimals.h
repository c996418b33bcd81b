#pragma once
// Doubles read from random decimal texts of 1 to 17 significant digits, with their negatives and
// both neighbours: among them are doubles whose shortest text has every length, the values a
// number-text routine must get right. From a fixed seed, so that a failure repeats.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace harness {

// Calls check(x) for `per_length` values of each length and their negatives and neighbours; a
// text of 13 digits ends in 5 every other time when `ties_at_13` (a tie when rounding to 12).
template <typename Check>
void for_decimals_of_every_length(unsigned seed, int per_length, bool ties_at_13, Check check) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-45, 45);
    for (int length = 1; length <= 17; ++length) {
        SCOPED_TRACE(length);
        for (int i = 0; i < per_length; ++i) {
            std::string text(1, static_cast<char>('1' + digit(rng) % 9));
            for (int k = 1; k < length; ++k) text += static_cast<char>('0' + digit(rng));
            if (ties_at_13 && length == 13 && i % 2 == 0) text.back() = '5';
            text += 'e' + std::to_string(exponent(rng));
            const double x = std::stod(text);
            for (const double value :
                 {x, -x, std::nextafter(x, 0.0), std::nextafter(x, INFINITY)}) {
                check(value);
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace harness
