#pragma once
// Exact rational exponents of a dimension: 64-bit numerator and denominator, always in lowest
// terms with a positive denominator, so that equal exponents have equal integers. Arithmetic is
// checked: a result outside the 64-bit range is reported as no value, never wrapped.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ov {

struct Exponent {
    std::int64_t num = 0;
    std::int64_t den = 1;
    friend bool operator==(const Exponent&, const Exponent&) = default;
};

// a/b reduced to lowest terms; nothing when b is 0 or the reduced fraction leaves 64 bits.
std::optional<Exponent> make_exponent(std::int64_t num, std::int64_t den);
std::optional<Exponent> exponent_add(Exponent a, Exponent b);
std::optional<Exponent> exponent_sub(Exponent a, Exponent b);
// a × p/q, for q > 0.
std::optional<Exponent> exponent_mul(Exponent a, std::int64_t p, std::int64_t q);

// Reads "2", "-1/2", " 3 / 6 ", "1.5", ".5", "1." into a reduced fraction; nothing for "", "1/0",
// "2e3", "1/2/3", "0x10" or an integer beyond 64 bits.
std::optional<Exponent> parse_exponent(std::string_view text);

}  // namespace ov
