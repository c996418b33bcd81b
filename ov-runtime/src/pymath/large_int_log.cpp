/*
 * Answers log, log2 and log10 for a LongInt too large for a double by splitting it into a mantissa
 * and a power of two taken from its bit length.
 */
#include "pymath/large_int_log.h"

#include <cmath>

#include "num/big_to_double.h"
#include "py/big_values.h"
#include "pyfrac/bigint.h"
#include "pymath/math_call.h"

namespace ov {
namespace {

constexpr double kLog10Of2 = 0.3010299956639812;

bool is_log_name(std::string_view name) {
    return name == "log" || name == "log2" || name == "log10";
}

double log_of_two(std::string_view name) {
    if (name == "log") return std::log(2.0);
    if (name == "log2") return 1.0;
    return kLog10Of2;
}

}  // namespace

std::optional<PyResult> large_int_log(std::string_view name, const PyValue& x) {
    if (!x.is(PyKind::LongInt) || !is_log_name(name)) return std::nullopt;
    const mpz_class& n = x.long_int();
    // Integers whose double is finite, zero included, go back to the ordinary float path.
    if (!big_int_to_double(n.get_mpz_t()).overflow) return std::nullopt;
    if (sgn(n) < 0) return PyResult(math_domain_error());

    // Worked example: for n = 2^1100, b is 1101 and m is exactly 0.5, so log2 gives -1 + 1101 =
    // 1100.
    std::uint64_t b = bit_length(n);
    mpz_class scale;
    mpz_setbit(scale.get_mpz_t(), b);
    // n / 2^b lies in [0.5, 1) exactly, but rounding it to a double can carry it up to 1.0, as for
    // 2^b - 1 with b above 53.
    double m = fraction_to_double(n.get_mpz_t(), scale.get_mpz_t()).value;
    if (m == 1.0) {  // rounded up to 1: keep m in [0.5, 1)
        m = 0.5;
        b += 1;
    }
    return PyResult(
        new_float(math_log_by_name(name, m) + static_cast<double>(b) * log_of_two(name)));
}

}  // namespace ov
