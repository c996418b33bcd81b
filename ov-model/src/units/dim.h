#pragma once
// The dimension of a quantity: eight exact exponents in the slot order mass, length, time,
// electric current, temperature, amount of substance, luminous intensity, angle.
#include <array>
#include <cstdint>
#include <optional>

#include "units/exponent.h"

namespace ov {

enum DimSlot : std::size_t {
    kMass,
    kLength,
    kTime,
    kCurrent,
    kTemperature,
    kAmount,
    kLuminousIntensity,
    kAngle,
    kDimSlots
};

struct Dim {
    std::array<Exponent, kDimSlots> exp{};
    friend bool operator==(const Dim&, const Dim&) = default;
};

// A dimension with whole exponents, in slot order.
Dim whole_dim(std::array<std::int64_t, kDimSlots> exponents);
bool dim_is_dimensionless(const Dim& d);

// The dimension of a product (exponents added) and of a quotient (subtracted); nothing when an
// exponent would leave the 64-bit fraction range.
std::optional<Dim> dim_mul(const Dim& a, const Dim& b);
std::optional<Dim> dim_div(const Dim& a, const Dim& b);
// Every exponent a/b becomes (a·p)/(b·q), reduced; q > 0.
std::optional<Dim> dim_pow(const Dim& d, std::int64_t p, std::int64_t q);

}  // namespace ov
