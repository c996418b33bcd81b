#pragma once
// Multiple-precision floats: the runtime's `mpf`. An `Mpf` value holds one MPFR number that never
// changes after it is made. The operators reach this module through its table of runtime hooks
// (py/hooks.h), which `new_mpf` installs before the first Mpf exists.
//
// At the thread's working precision of 53 bits every result comes back as a Float, so no Mpf
// arises in the model's computations. At a higher precision (set by tests) results stay Mpf:
//
//     set_mp_prec(100);
//     MpFloat one = *py_to_mpf(new_int(1));
//     OV_TRY(q, py_truediv(new_mpf(one), new_int(3)));   // an Mpf: 1/3 rounded to 100 bits
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "py/value.h"
#include "pympf/mp_float.h"

namespace ov {

// Payload of PyValue::Mpf: the number at the precision it was rounded to.
struct Mpf final : Block {
    explicit Mpf(MpFloat v) : value(std::move(v)) {}
    const MpFloat value;
};

// Wraps the number, unrounded, in a new Mpf value.
PyValue new_mpf(MpFloat value);
// The number of an Mpf value (another kind is a broken invariant).
const MpFloat& mpf_value(const PyValue& mpf);

// The value as a multiple-precision float at max(mp_prec, 64) bits, so that every 64-bit integer
// and every double converts exactly; nothing for None, Complex, Str, the containers, Function,
// Pattern, Match, Expr and Poly.
std::optional<MpFloat> py_to_mpf(const PyValue& value);

// A decimal integer text (an optional sign and digits) read to the nearest number of the given
// precision, ties to even. A text that is not such a number is a broken invariant.
MpFloat mpf_parse_decimal(std::string_view digits, std::uint64_t precision_bits);

// The number rounded once to the nearest double, ties to even (subnormal or infinite beyond the
// range); NaN stays NaN and a zero of either sign gives +0.0.
double mpf_to_f64(const MpFloat& value);

// A computed number as a runtime value: a Float (rounded once to a double) while mp_prec is below
// 54 bits, else a new Mpf rounded to mp_prec bits.
PyValue mpf_result(MpFloat value);

// The number rounded to `bits` bits, to nearest with ties to even. NaN, the infinities, zero, a
// precision of 0 and a number whose mantissa words (64 bits each) hold `bits` bits or fewer come
// back unchanged. A carry beyond the largest exponent gives the infinity of the number's sign.
MpFloat mpf_round(const MpFloat& value, std::uint64_t bits);

// The Mpf table of the runtime's hooks (py/hooks.h says what each does).
std::optional<PyResult> mpf_binop(const PyValue& a, const PyValue& b, const char* op);
double mpf_to_f64(const PyValue& mpf);
std::partial_ordering mpf_compare(const PyValue& a, const PyValue& b);
PyValue mpf_negate(const PyValue& mpf);
bool mpf_truthy(const PyValue& mpf);
PyValue mpf_abs(const PyValue& mpf);

}  // namespace ov
