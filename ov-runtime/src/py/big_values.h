#pragma once
// The value type's big-number kinds: LongInt (a GMP integer) and Fraction (a GMP rational), their
// blocks, accessors and constructors, and the exact conversions between them and the other
// numbers. Only the files that work with these numbers include this header, and with it GMP's C++
// header; py/value.h declares the accessors without it.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "py/value.h"

namespace ov {

// Invariant: never a value within the signed 64-bit range (those are always an Int).
struct LongIntBlock final : Block {
    explicit LongIntBlock(mpz_class v) : value(std::move(v)) {}
    const mpz_class value;
};

// Always reduced, with a positive denominator; a denominator of 1 stays a Fraction.
struct FractionBlock final : Block {
    explicit FractionBlock(mpq_class v) : value(std::move(v)) {}
    const mpq_class value;
};

inline const auto& PyValue::long_int() const {
    check(PyKind::LongInt);
    return static_cast<const LongIntBlock*>(u_.h.block)->value;
}

inline const auto& PyValue::fraction() const {
    check(PyKind::Fraction);
    return static_cast<const FractionBlock*>(u_.h.block)->value;
}

// A Fraction of the rational, brought to canonical form (a zero denominator is a broken invariant).
PyValue new_fraction(mpq_class value);
// Integer normalisation: an Int when the value fits in signed 64 bits, else a LongInt.
PyValue int_result(mpz_class value);

// The exact rational of a Bool, Int, LongInt or Fraction (a Float too gives nothing).
std::optional<mpq_class> py_to_ratio(const PyValue& value);
// The integer of a Bool, Int or LongInt as a GMP integer.
mpz_class integer_to_mpz(const PyValue& value);

// Exact integer power, refused unless (bits of |base| - 1) * e <= 4,194,304.
PyResult bigint_pow(const mpz_class& base, std::uint64_t e);

// Decimal digits under Python's limit of 4300 digits; beyond it `Value` "Exceeds the limit (4300
// digits) for integer string conversion; use sys.set_int_max_str_digits() to increase the limit".
Result<std::string> longint_to_text(const mpz_class& value);

}  // namespace ov
