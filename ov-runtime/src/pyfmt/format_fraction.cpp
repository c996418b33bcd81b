/*
 * Formats an exact fraction with a fixed number of decimals. fixed_precision takes N from '.Nf'.
 * The numerator is then scaled by 10^N and floor-divided by the denominator, and the quotient is
 * rounded half to even. Its digits get a point N places from the right.
 */
#include "pyfmt/format_fraction.h"

#include "pyfmt/format_float.h"

namespace ov {
namespace {

// Sixteen digits keep n * 10 + d within 64 bits, so the parse needs no overflow check.
constexpr std::size_t kMaxFractionPrecisionDigits = 16;

// N of ".Nf", or nothing when the specification has another form.
std::optional<std::uint64_t> fixed_precision(std::string_view spec) {
    if (spec.size() < 3 || spec.front() != '.' || spec.back() != 'f') return std::nullopt;
    std::string_view digits = spec.substr(1, spec.size() - 2);
    // The slice is non-empty because the size is at least 3; after a '+' it may be empty, and that
    // is declined below.
    if (digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.size() > kMaxFractionPrecisionDigits) return std::nullopt;
    std::uint64_t n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');  // at most 16 digits: no overflow
    }
    return n;
}

}  // namespace

std::optional<Result<std::string>> format_fraction_fixed(const mpq_class& value,
                                                         std::string_view spec) {
    const std::optional<std::uint64_t> n = fixed_precision(spec);
    if (!n) return std::nullopt;
    if (*n > kMaxFormatPrecision) return Result<std::string>(precision_too_big());

    // q = value * 10^n rounded to the nearest integer, ties to even.
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(*n));
    const mpz_class scaled_num = value.get_num() * scale;
    const mpz_class& den = value.get_den();
    mpz_class q;
    mpz_class rem;
    // With the positive denominator GMP keeps, floor division leaves a remainder in [0, den), so
    // rounding only ever raises q. For 7/2 at N=0, q=3 and rem=1; 2*rem equals den and q is odd,
    // so q becomes 4.
    mpz_fdiv_qr(q.get_mpz_t(), rem.get_mpz_t(), scaled_num.get_mpz_t(), den.get_mpz_t());
    const int half = cmp(2 * rem, den);  // the remainder against one half
    if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;

    std::string digits = mpz_class(abs(q)).get_str(10);
    const std::size_t places = static_cast<std::size_t>(*n);
    // Zeros are added on the left up to N+1 digits, so the integer part has at least one digit:
    // q=5 with N=3 gives '0005', then '0.005'.
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0) digits.insert(digits.size() - places, 1, '.');
    // For -1/1000 at N=2, q goes from -1 with rem 900 up to 0. The value is negative, so '-0.00'
    // keeps the '-'.
    if (sgn(q) < 0 || (sgn(q) == 0 && sgn(value) < 0)) digits.insert(0, 1, '-');
    return Result<std::string>(std::move(digits));
}

}  // namespace ov
