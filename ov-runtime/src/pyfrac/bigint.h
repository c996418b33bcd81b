#pragma once
// Exact conversions between GMP integers and 64-bit integers that do not depend on the width of
// the platform's `long` (32 bits on Windows).
#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace ov {

mpz_class mpz_from_i64(std::int64_t value);
mpz_class mpz_from_u64(std::uint64_t value);
// The value when it lies in the signed (or unsigned) 64-bit range, else nothing.
std::optional<std::int64_t> mpz_to_i64(const mpz_class& value);
std::optional<std::uint64_t> mpz_to_u64(const mpz_class& value);
// The number of bits of the magnitude; 0 for zero.
std::uint64_t bit_length(const mpz_class& value);

}  // namespace ov
