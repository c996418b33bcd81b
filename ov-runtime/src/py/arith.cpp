/*
 * Carries out the general paths of Python-style +, -, * and /, unary minus, and complex
 * multiplication, division and magnitude for the runtime's dynamic values. Each detail::py_*_rest
 * entry passes to arith_rest, or for division to its own chain. These try the kinds in a fixed
 * order: extension hooks, list/set difference, floats, small integers promoted to big integers on
 * overflow, capped big-integer products, complex numbers, fractions, sequences, and finally any
 * mix of real kinds as doubles. The order matters, because an earlier branch claims a pair before
 * a later and more general branch could take it. Fraction-with-Float pairs are converted to
 * doubles and sent through the public operator again.
 */
#include "py/arith.h"

#include <cmath>
#include <optional>
#include <string>

#include "num/big_to_double.h"
#include "py/big_values.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/unique_values.h"
#include "py/work.h"
#include "pyfrac/bigint.h"

namespace ov {

namespace {

// The three operators that share arith_rest. Division has its own chain because it can fail on a
// zero divisor and gives floats from integers.
enum class Op { Add, Sub, Mul };

// The symbol handed to hooks and to unsupported-operand errors. The final return is reached only
// for a value outside the enumerators.
const char* op_text(Op op) {
    switch (op) {
        case Op::Add:
            return "+";
        case Op::Sub:
            return "-";
        case Op::Mul:
            return "*";
    }
    return "?";
}

// Products of integers are refused beyond this many bits of magnitude.
constexpr std::uint64_t kMaxProductBits = std::uint64_t{1} << 22;

// A repetition larger than this cannot be allocated: a fatal stop, as for a failed allocation.
constexpr std::uint64_t kMaxRepeatBytes = std::uint64_t{1} << 30;
// Element-count limit for list repetition, separate from the byte limit for strings.
constexpr std::uint64_t kMaxRepeatItems = std::uint64_t{1} << 26;

// Only these kinds can carry hooks, so pairs without them skip the hook lookup.
bool maybe_hooked(const PyValue& v) {
    return v.is(PyKind::Mpf) || v.is(PyKind::Expr) || v.is(PyKind::Poly);
}

// Returns nullopt when neither side can be hooked, so arith_rest goes on. Otherwise it returns
// whatever offer_binop_hooks gives.
std::optional<PyResult> offer_hooks(const PyValue& a, const PyValue& b, const char* op) {
    if (!maybe_hooked(a) && !maybe_hooked(b)) return std::nullopt;
    return offer_binop_hooks(a, b, op);
}

// Bool, Int, LongInt, Float, Mpf: the kinds that combine as doubles.
bool is_real(const PyValue& v) {
    return v.is_integer() || v.is(PyKind::Float) || v.is(PyKind::Mpf);
}

double apply(Op op, double x, double y) {
    switch (op) {
        case Op::Add:
            return x + y;
        case Op::Sub:
            return x - y;
        case Op::Mul:
            return x * y;
    }
    return 0.0;
}

// The same dispatch for exact types. Here it is used with mpz_class integers and with the ratios
// from py_to_ratio.
template <class T>
T apply_exact(Op op, const T& x, const T& y) {
    switch (op) {
        case Op::Add:
            return x + y;
        case Op::Sub:
            return x - y;
        case Op::Mul:
            return x * y;
    }
    return T();
}

// Tries the 64-bit operation with the checked builtins and, on overflow, redoes it in big
// integers. For example, INT64_MAX + 1 gives the exact 2^63 instead of wrapping.
PyValue small_int_arith(Op op, std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    bool overflow = false;
    switch (op) {
        case Op::Add:
            overflow = __builtin_add_overflow(x, y, &r);
            break;
        case Op::Sub:
            overflow = __builtin_sub_overflow(x, y, &r);
            break;
        case Op::Mul:
            overflow = __builtin_mul_overflow(x, y, &r);
            break;
    }
    if (!overflow) return new_int(r);
    return int_result(apply_exact(op, mpz_from_i64(x), mpz_from_i64(y)));
}

PyResult long_int_arith(Op op, const PyValue& a, const PyValue& b) {
    const mpz_class x = integer_to_mpz(a);
    const mpz_class y = integer_to_mpz(b);
    // A zero factor skips the size cap, since the product is zero whatever the size of the other
    // factor.
    if (op == Op::Mul && sgn(x) != 0 && sgn(y) != 0) {
        // The product has bits(x) + bits(y) or one bit fewer.
        const std::uint64_t bits = bit_length(x) + bit_length(y);
        // bits - 1 is the smallest possible length of the product, so the costly multiplication is
        // refused up front. For example, two factors of 2^21 + 1 bits give 2^22 + 1, which is
        // above 2^22. A product that passes here but comes out one bit too long is caught just
        // below.
        if (bits - 1 > kMaxProductBits) return PyError::Unsupported("an integer beyond 64 bits");
        mpz_class product = x * y;
        if (bit_length(product) > kMaxProductBits) {
            return PyError::Unsupported("an integer beyond 64 bits");
        }
        return int_result(std::move(product));
    }
    // A sum or difference grows by at most one bit over its larger operand, so no cap is applied.
    return int_result(apply_exact(op, x, y));
}

// The elements of a list or set (read under its borrow).
PyValues elements_of(const PyValue& v) {
    return PyValues(*v.list_cell().read());
}

bool is_list_or_set(const PyValue& v) {
    return v.is(PyKind::List) || v.is(PyKind::Set);
}

// Left elements not equal to any right element, duplicates removed, as a Set.
PyValue set_difference(const PyValue& a, const PyValue& b) {
    // Quadratic in the two sizes: each left element is compared with py_eq against the right
    // elements until one matches.
    PyValues left = elements_of(a);
    const PyValues right = elements_of(b);
    PyValues kept;
    for (PyValue& x : left) {
        bool found = false;
        for (const PyValue& y : right) {
            if (py_eq(x, y)) {
                found = true;
                break;
            }
        }
        if (!found) kept.push_back(std::move(x));
    }
    // Repeated survivors are merged, so [1, 1, 2] - [2] gives a set holding only 1.
    return new_set(unique_values(std::move(kept)));
}

// The overflow builtin catches a product past 64 bits before the limit test, so a huge count
// cannot wrap to a small total. Failing either test is a fatal stop, not a Python error.
void check_repeat_size(std::uint64_t unit, std::uint64_t count, std::uint64_t limit) {
    std::uint64_t total = 0;
    if (__builtin_mul_overflow(unit, count, &total) || total > limit) {
        fatal_stop("a repetition too large to allocate");
    }
}

PyValue repeat_str(std::string_view text, std::int64_t count) {
    // A non-positive count or empty text gives the empty string before any size check, so 'ab' *
    // -5 is ''.
    if (count <= 0 || text.empty()) return new_str("");
    check_repeat_size(text.size(), static_cast<std::uint64_t>(count), kMaxRepeatBytes);
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) out += text;
    return new_str(out);
}

PyValue repeat_list(const PyValue& list, std::int64_t count) {
    const PyValues items = elements_of(list);  // read once, under its borrow
    PyValues out;
    // A zero or negative count, or an empty list, gives a new empty list.
    if (count > 0 && !items.empty()) {
        check_repeat_size(items.size(), static_cast<std::uint64_t>(count), kMaxRepeatItems);
        out.reserve(items.size() * static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) out.insert(out.end(), items.begin(), items.end());
    }
    return new_list(std::move(out));
}

std::optional<PyValue> sequence_arith(Op op, const PyValue& a, const PyValue& b) {
    if (op == Op::Add) {
        if (a.is(PyKind::Str) && b.is(PyKind::Str)) {
            std::string text(a.as_str());
            text += b.as_str();
            return new_str(text);
        }
        if (a.is(PyKind::List) && b.is(PyKind::List)) {
            PyValues items = elements_of(a);
            const PyValues right = elements_of(b);
            items.insert(items.end(), right.begin(), right.end());
            return new_list(std::move(items));
        }
        if (a.is(PyKind::Tuple) && b.is(PyKind::Tuple)) {
            PyValues items = a.tuple_items();
            items.insert(items.end(), b.tuple_items().begin(), b.tuple_items().end());
            return new_tuple(std::move(items));
        }
    } else if (op == Op::Mul) {
        // Only an Int is a count: not a Bool, not a LongInt.
        if (a.is(PyKind::Str) && b.is(PyKind::Int)) return repeat_str(a.as_str(), b.as_int());
        // The count may stand on either side, so 3 * 'ab' and 'ab' * 3 both give 'ababab'.
        if (a.is(PyKind::Int) && b.is(PyKind::Str)) return repeat_str(b.as_str(), a.as_int());
        if (a.is(PyKind::List) && b.is(PyKind::Int)) return repeat_list(a, b.as_int());
        if (a.is(PyKind::Int) && b.is(PyKind::List)) return repeat_list(b, a.as_int());
    }
    return std::nullopt;
}

// Sends the operands back through the public operator, so converted values take the whole dispatch
// again rather than only arith_rest.
PyResult apply_public(Op op, const PyValue& a, const PyValue& b) {
    switch (op) {
        case Op::Add:
            return py_add(a, b);
        case Op::Sub:
            return py_sub(a, b);
        case Op::Mul:
            return py_mul(a, b);
    }
    return unsupported_operand(op_text(op));
}

// Everything after the work step and the Float fast path.
PyResult arith_rest(Op op, const PyValue& a, const PyValue& b) {
    // Hooks come first, so an extension kind decides its own meaning before any built-in rule
    // applies.
    if (auto answer = offer_hooks(a, b, op_text(op))) return std::move(*answer);

    // Minus on two lists or sets, in any mix, is a set difference, and it is checked before any
    // numeric rule.
    if (op == Op::Sub && is_list_or_set(a) && is_list_or_set(b)) return set_difference(a, b);
    if (a.is(PyKind::Float) && b.is(PyKind::Float))
        return new_float(apply(op, a.as_float(), b.as_float()));

    if (a.is_small_int() && b.is_small_int())
        return small_int_arith(op, a.small_int(), b.small_int());

    // Any integer kind mixed with a LongInt is computed exactly. This includes Bool, which counts
    // as an integer here.
    if ((a.is(PyKind::LongInt) && b.is_integer()) || (b.is(PyKind::LongInt) && a.is_integer())) {
        return long_int_arith(op, a, b);
    }

    // + and - work part by part, while * needs the cross terms. If either side cannot convert,
    // control falls through to the later rules.
    if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) {
        const auto x = py_to_complex(a);
        const auto y = py_to_complex(b);
        if (x && y) {
            if (op == Op::Mul) {
                const ComplexParts p = complex_mul(*x, *y);
                return new_complex(p.re, p.im);
            }
            return new_complex(apply(op, x->re, y->re), apply(op, x->im, y->im));
        }
    }

    if (a.is(PyKind::Fraction) || b.is(PyKind::Fraction)) {
        const auto x = py_to_ratio(a);
        const auto y = py_to_ratio(b);
        // Two exact ratios give an exact Fraction, with no rounding.
        if (x && y) return new_fraction(apply_exact(op, *x, *y));
        // A Fraction with a Float: both as doubles, the operator applied again (a second step).
        if ((a.is(PyKind::Fraction) && b.is(PyKind::Float)) ||
            (a.is(PyKind::Float) && b.is(PyKind::Fraction))) {
            OV_TRY(x_float, py_to_f64(a));
            OV_TRY(y_float, py_to_f64(b));
            return apply_public(op, new_float(x_float), new_float(y_float));
        }
    }

    // Reached only when no numeric rule above produced a result, so '1' + 1 falls through to the
    // unsupported-operand error.
    if (auto sequence = sequence_arith(op, a, b)) return std::move(*sequence);

    // The remaining real mixes, such as Int with Float, become doubles. Any conversion error
    // returns at once through OV_TRY.
    if (is_real(a) && is_real(b)) {
        OV_TRY(x, py_to_f64(a));
        OV_TRY(y, py_to_f64(b));
        return new_float(apply(op, x, y));
    }
    return unsupported_operand(op_text(op));
}

}  // namespace

namespace detail {

PyResult py_add_rest(const PyValue& a, const PyValue& b) {
    return arith_rest(Op::Add, a, b);
}
PyResult py_sub_rest(const PyValue& a, const PyValue& b) {
    return arith_rest(Op::Sub, a, b);
}
PyResult py_mul_rest(const PyValue& a, const PyValue& b) {
    return arith_rest(Op::Mul, a, b);
}
PyResult work_limit_result() {
    return work_limit_error();
}
PyResult zero_division_result() {
    return PyError::ZeroDivision();
}

}  // namespace detail

// Computes (a + bi)(c + di) = (ac - bd) + (ad + bc)i directly, with no special handling of
// infinite or NaN parts.
ComplexParts complex_mul(ComplexParts x, ComplexParts y) {
    return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

// Divides through by whichever divisor part is larger in magnitude, so the ratio r stays within
// [-1, 1] and c^2 + d^2 is never formed, which would overflow for large divisors.
Result<ComplexParts> complex_div(ComplexParts x, ComplexParts y) {
    const double a = x.re, b = x.im, c = y.re, d = y.im;
    if (std::fabs(c) >= std::fabs(d)) {
        // c has the larger magnitude, so c == 0 means both divisor parts are zero.
        if (c == 0.0) return PyError::ZeroDivision();
        const double r = d / c;
        // t = c + d*d/c = (c^2 + d^2)/c. For (1+i)/(1+i): r = 1 and t = 2, giving (2/2, 0/2) = 1.
        const double t = c + d * r;
        return ComplexParts{(a + b * r) / t, (b - a * r) / t};
    }
    // Reached when |d| > |c|. Both comparisons fail only when a divisor part is NaN.
    if (std::fabs(c) <= std::fabs(d)) {
        const double r = c / d;
        const double t = c * r + d;
        return ComplexParts{(a * r + b) / t, (b * r - a) / t};
    }
    return ComplexParts{NAN, NAN};  // a NaN in the divisor
}

namespace detail {

PyResult py_truediv_rest(const PyValue& a, const PyValue& b) {
    // Division offers the hooks the same first chance that +, - and * do.
    if (auto answer = offer_hooks(a, b, "/")) return std::move(*answer);

    if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) {
        const auto x = py_to_complex(a);
        const auto y = py_to_complex(b);
        if (x && y) {
            OV_TRY(q, complex_div(*x, *y));
            return new_complex(q.re, q.im);
        }
    }

    if (a.is(PyKind::Fraction) || b.is(PyKind::Fraction)) {
        const auto x = py_to_ratio(a);
        const auto y = py_to_ratio(b);
        if (x && y) {
            // A zero divisor is tested before dividing the ratios.
            if (sgn(*y) == 0) return PyError::ZeroDivision();
            return new_fraction(*x / *y);
        }
        if ((a.is(PyKind::Fraction) && b.is(PyKind::Float)) ||
            (a.is(PyKind::Float) && b.is(PyKind::Fraction))) {
            OV_TRY(x_float, py_to_f64(a));
            OV_TRY(y_float, py_to_f64(b));
            return py_truediv(new_float(x_float), new_float(y_float));
        }
    }

    // With a LongInt the quotient is exact, then rounded once.
    if ((a.is(PyKind::LongInt) && b.is_integer()) || (b.is(PyKind::LongInt) && a.is_integer())) {
        const mpz_class y = integer_to_mpz(b);
        if (sgn(y) == 0) return PyError::ZeroDivision();
        // Rounding the exact quotient once avoids first rounding each big operand to a double,
        // which could lose low bits of both.
        const RoundedDouble q = fraction_to_double(integer_to_mpz(a).get_mpz_t(), y.get_mpz_t());
        // A quotient beyond the double range reports an overflow error rather than producing
        // infinity.
        if (q.overflow) return PyError::Overflow();
        return new_float(q.value);
    }

    if (is_real(a) && is_real(b)) {
        // The divisor first: a zero divisor fails without looking at the dividend.
        OV_TRY(y, py_to_f64(b));
        if (y == 0.0) return PyError::ZeroDivision();
        OV_TRY(x, py_to_f64(a));
        return new_float(x / y);
    }
    return unsupported_operand("/");
}

}  // namespace detail

// Negates each kind. Bool becomes Int (-True is -1), INT64_MIN is promoted since 2^63 has no
// int64, and the symbolic and Mpf kinds go to their hooks.
PyResult py_neg(const PyValue& a) {
    switch (a.kind()) {
        case PyKind::Bool:
            return new_int(a.as_bool() ? -1 : 0);
        case PyKind::Int: {
            const std::int64_t i = a.as_int();
            if (i == INT64_MIN) return int_result(-mpz_from_i64(i));
            return new_int(-i);
        }
        case PyKind::LongInt:
            return int_result(-a.long_int());
        case PyKind::Float:
            return new_float(-a.as_float());
        case PyKind::Complex: {
            const ComplexParts c = a.as_complex();
            return new_complex(-c.re, -c.im);
        }
        case PyKind::Fraction:
            return new_fraction(-a.fraction());
        case PyKind::Expr:
            return symbolic_hooks().expr_negate(a);
        case PyKind::Poly:
            return symbolic_hooks().poly_negate(a);
        case PyKind::Mpf:
            return mpf_hooks().negate(a);
        default:
            return unsupported_operand("unary -");
    }
}

namespace {

// x * y exactly as a sum hi + lo (hi the rounded product).
struct DoubleLength {
    double hi;
    double lo;
};

// fma computes x*y - z with a single rounding, which is exactly the rounding error of z, so hi +
// lo equals x*y barring underflow.
DoubleLength exact_mul(double x, double y) {
    const double z = x * y;
    return {z, std::fma(x, y, -z)};
}

// x + y exactly as hi + lo, for |x| >= |y|.
DoubleLength exact_fast_sum(double x, double y) {
    // (x - s) is exact when |x| >= |y|, so adding y recovers exactly what the rounding of s lost.
    const double s = x + y;
    return {s, (x - s) + y};
}

// The hypotenuse of finite parts, max = the larger magnitude (not zero): both parts scaled by a
// power of two into [0.5, 1), squares summed with their rounding errors kept, the square root
// taken and corrected by one differential step, then scaled back.
double scaled_hypot(double x, double y, double max) {
    int max_exponent = 0;
    std::frexp(max, &max_exponent);
    // frexp gives max = m * 2^e with m in [0.5, 1). An e below -1023 means max is subnormal, and
    // 2^-e would lie beyond the double range.
    if (max_exponent < -1023) {
        // Subnormal: scaling by 2**-max_exponent would overflow, so lift both into the normals.
        constexpr double kMinNormal = 2.2250738585072014e-308;
        return kMinNormal * scaled_hypot(x / kMinNormal, y / kMinNormal, max / kMinNormal);
    }
    // A power-of-two scale. For max = 3, e = 2, so the scale is 0.25 and 3 becomes 0.75.
    const double scale = std::ldexp(1.0, -max_exponent);
    // csum starts at 1, so each square is added to a value of fixed size, and both error terms
    // gather separately. The 1 is removed before the root is taken.
    double csum = 1.0, frac1 = 0.0, frac2 = 0.0;
    for (double part : {x, y}) {
        part *= scale;
        const DoubleLength square = exact_mul(part, part);
        const DoubleLength sum = exact_fast_sum(csum, square.hi);
        csum = sum.hi;
        frac1 += square.lo;
        frac2 += sum.lo;
    }
    double h = std::sqrt(csum - 1.0 + (frac1 + frac2));
    // Subtracting h*h from the sum exactly leaves the error of the first root.
    const DoubleLength square = exact_mul(-h, h);
    const DoubleLength sum = exact_fast_sum(csum, square.hi);
    csum = sum.hi;
    frac1 += square.lo;
    frac2 += sum.lo;
    const double error = csum - 1.0 + (frac1 + frac2);
    // If h^2 misses the sum by error, h + error/(2h) corrects h to first order.
    h += error / (2.0 * h);
    // Dividing by a power of two undoes the scaling exactly unless the result overflows or
    // underflows.
    return h / scale;
}

}  // namespace

// An infinite part gives infinity even when the other part is NaN. Zero returns at once because
// scaled_hypot needs a nonzero max.
double complex_abs(double re, double im) {
    if (std::isinf(re) || std::isinf(im)) return INFINITY;
    if (std::isnan(re) || std::isnan(im)) return NAN;
    const double x = std::fabs(re), y = std::fabs(im);
    const double max = x > y ? x : y;
    if (max == 0.0) return 0.0;
    return scaled_hypot(x, y, max);
}

}  // namespace ov
