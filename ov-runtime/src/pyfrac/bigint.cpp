/*
 * Converts between GMP integers and 64-bit integers by importing or exporting a single
 * native-endian 64-bit word, so no step goes through the platform's long. The signed conversions
 * work on the magnitude and apply the sign separately. bit_length gates the reverse conversions,
 * which read back the low word only after the magnitude is known to fit.
 */
#include "pyfrac/bigint.h"

namespace ov {

mpz_class mpz_from_u64(std::uint64_t value) {
    mpz_class z;
    mpz_import(z.get_mpz_t(), 1, 1, sizeof value, 0, 0, &value);
    return z;
}

mpz_class mpz_from_i64(std::int64_t value) {
    // Negating in unsigned arithmetic makes INT64_MIN give the magnitude 2^63 with no signed
    // overflow.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    mpz_class z = mpz_from_u64(magnitude);
    if (value < 0) z = -z;
    return z;
}

std::uint64_t bit_length(const mpz_class& value) {
    return sgn(value) == 0 ? 0 : mpz_sizeinbase(value.get_mpz_t(), 2);
}

namespace {

std::uint64_t low_word(const mpz_class& value) {
    std::uint64_t word = 0;
    std::size_t count = 0;
    mpz_export(&word, &count, 1, sizeof word, 0, 0, value.get_mpz_t());
    // Zero exports no words and leaves count at 0.
    return count == 0 ? 0 : word;
}

}  // namespace

std::optional<std::uint64_t> mpz_to_u64(const mpz_class& value) {
    if (sgn(value) < 0 || bit_length(value) > 64) return std::nullopt;
    return low_word(value);
}

std::optional<std::int64_t> mpz_to_i64(const mpz_class& value) {
    const std::uint64_t bits = bit_length(value);
    if (bits <= 63) {
        const auto magnitude = static_cast<std::int64_t>(low_word(value));
        return sgn(value) < 0 ? -magnitude : magnitude;
    }
    // Only -2**63 has 64 bits and still fits.
    if (bits == 64 && sgn(value) < 0 && mpz_scan1(value.get_mpz_t(), 0) == 63) {
        return INT64_MIN;
    }
    return std::nullopt;
}

}  // namespace ov
