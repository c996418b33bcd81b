// Making Mpf values and turning other values into multiple-precision floats.
#include <algorithm>
#include <string>

#include "lib/fatal.h"
#include "py/big_values.h"
#include "py/hooks.h"
#include "pympf/mpf.h"
#include "pympf/working_precision.h"

namespace ov {

namespace {

// Each entry is reached through the runtime's hooks once installed; `to_f64` names two overloads,
// and the cast picks the one taking a PyValue.
const MpfHooks kMpfHooks = {
    .binop = mpf_binop,
    .to_f64 = static_cast<double (*)(const PyValue&)>(mpf_to_f64),
    .compare = mpf_compare,
    .negate = mpf_negate,
    .truthy = mpf_truthy,
    .abs = mpf_abs,
};

}  // namespace

PyValue new_mpf(MpFloat value) {
    // A function-local static is initialised once, on the first call, so the hooks are installed
    // before the first Mpf value exists.
    static const bool installed = (install_mpf_hooks(kMpfHooks), true);
    (void)installed;
    return PyValue::from_block(PyKind::Mpf, new Mpf(std::move(value)));
}

const MpFloat& mpf_value(const PyValue& mpf) {
    if (!mpf.is(PyKind::Mpf)) fatal_stop("an mpf value was expected");
    return mpf.payload<Mpf>().value;
}

MpFloat mpf_parse_decimal(std::string_view digits, std::uint64_t precision_bits) {
    // Accepts one optional sign followed by at least one decimal digit. For example "-123" gives
    // first = 1 and passes, while "", "-" and "1.5" end the program.
    const std::size_t first = !digits.empty() && (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
    const bool all_digits =
        digits.size() > first && std::all_of(digits.begin() + first, digits.end(),
                                             [](char c) { return c >= '0' && c <= '9'; });
    if (!all_digits) fatal_stop("not a decimal integer");
    MpfScope scope;
    MpFloat x(precision_bits);
    const std::string text(digits);
    mpfr_set_str(x.get(), text.c_str(), 10, MPFR_RNDN);  // correctly rounded
    return x;
}

// Each case yields a float of at least 64 bits, so a double (53-bit significand) converts exactly.
// At the default working precision of 53, p is 64.
std::optional<MpFloat> py_to_mpf(const PyValue& value) {
    const std::uint64_t p = std::max<std::uint64_t>(mp_prec(), 64);
    MpfScope scope;
    switch (value.kind()) {
        case PyKind::Bool:
        case PyKind::Int: {
            MpFloat x(p);
            mpfr_set_si(x.get(), value.small_int(), MPFR_RNDN);
            return x;
        }
        // A long integer goes through its decimal text and is rounded once to p bits.
        case PyKind::LongInt:
            return mpf_parse_decimal(value.long_int().get_str(10), p);
        case PyKind::Float: {
            MpFloat x(p);
            mpfr_set_d(x.get(), value.as_float(), MPFR_RNDN);
            return x;
        }
        case PyKind::Fraction: {
            // Numerator and denominator are each rounded to P bits, then divided at P bits.
            const mpq_class& q = value.fraction();
            const MpFloat num = mpf_parse_decimal(q.get_num().get_str(10), p);
            const MpFloat den = mpf_parse_decimal(q.get_den().get_str(10), p);
            MpFloat x(p);
            mpfr_div(x.get(), num.get(), den.get(), MPFR_RNDN);
            return x;
        }
        // An Mpf keeps its own precision and is not rounded to p.
        case PyKind::Mpf:
            return mpf_value(value);
        // Any other kind, Complex or Str for example, has no value here. Callers turn this into
        // unsupported operand types or an unordered comparison.
        default:
            return std::nullopt;
    }
}

double mpf_to_f64(const PyValue& mpf) {
    return mpf_to_f64(mpf_value(mpf));
}

double mpf_to_f64(const MpFloat& x) {
    MpfScope scope;
    // Both zeros come back as +0.0, so a negative zero loses its sign here.
    if (mpfr_zero_p(x.get())) return 0.0;
    // One rounding to nearest, ties to even, straight to the double (subnormal or infinite
    // beyond the range).
    return mpfr_get_d(x.get(), MPFR_RNDN);
}

std::partial_ordering mpf_compare(const PyValue& a, const PyValue& b) {
    const std::optional<MpFloat> x = py_to_mpf(a);
    const std::optional<MpFloat> y = py_to_mpf(b);
    // A value that converts to no float compares as unordered, like a NaN.
    if (!x || !y) return std::partial_ordering::unordered;
    MpfScope scope;
    if (mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return std::partial_ordering::unordered;
    const int c = mpfr_cmp(x->get(), y->get());  // zeros of either sign are equal
    return c < 0   ? std::partial_ordering::less
           : c > 0 ? std::partial_ordering::greater
                   : std::partial_ordering::equivalent;
}

// Only a zero of either sign is false; NaN and both infinities are true.
bool mpf_truthy(const PyValue& mpf) {
    const MpFloat& x = mpf_value(mpf);
    MpfScope scope;
    return !mpfr_zero_p(x.get());
}

}  // namespace ov
