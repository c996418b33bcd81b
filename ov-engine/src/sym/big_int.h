/*
 * Converts GMP integers to 64-bit integers, answering nothing when a value does not fit, and gives
 * a bit length that is zero for zero. The using-declarations bring these helpers into ov.
 */
#pragma once
// TODO(symbolic): replace with pyfrac/bigint.h once it is on main.
#include <gmpxx.h>

#include <cstdint>
#include <optional>

namespace ov::symtmp {

inline std::optional<std::uint64_t> mpz_to_u64(const mpz_class& v) {
    // Zero passes, since mpz_sizeinbase reports 1 for it. mpz_export writes no word for zero,
    // which leaves out at 0.
    if (sgn(v) < 0 || mpz_sizeinbase(v.get_mpz_t(), 2) > 64) return std::nullopt;
    std::uint64_t out = 0;
    mpz_export(&out, nullptr, -1, sizeof out, 0, 0, v.get_mpz_t());
    return out;
}

inline std::optional<std::int64_t> mpz_to_i64(const mpz_class& v) {
    const mpz_class magnitude = abs(v);
    auto m = mpz_to_u64(magnitude);
    if (!m) return std::nullopt;
    if (sgn(v) >= 0) {
        if (*m > static_cast<std::uint64_t>(INT64_MAX)) return std::nullopt;
        return static_cast<std::int64_t>(*m);
    }
    // The negative range reaches magnitude 2^63. 0 - *m wraps in unsigned arithmetic, so m = 2^63
    // becomes INT64_MIN.
    if (*m > static_cast<std::uint64_t>(INT64_MAX) + 1) return std::nullopt;
    return static_cast<std::int64_t>(0 - *m);
}

inline std::uint64_t bit_length(const mpz_class& v) {
    // mpz_sizeinbase would report 1 for zero, hence the explicit check.
    return sgn(v) == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2);
}

}  // namespace ov::symtmp

namespace ov {
using symtmp::bit_length;
using symtmp::mpz_to_i64;
using symtmp::mpz_to_u64;
}  // namespace ov
