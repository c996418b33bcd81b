/*
 * Decides Python equality, ordering and identity across the value kinds. py_eq never fails: it
 * first handles same-kind pairs in a switch, then tries cross-kind rules in a fixed order (Mpf,
 * Poly, Expr, Dict, Complex, exact LongInt/Fraction, doubles) and answers false when none applies.
 * py_cmp is the ordering that fails on NaN or unrelated kinds, and it relies on exact_order for
 * rationals, with infinities handled separately. py_lt_rest and py_le_rest use a double comparison
 * where rounding cannot matter and fall back on py_cmp otherwise. Sets are ordered by the subset
 * test.
 */
#include "py/compare.h"

#include <cmath>
#include <optional>

#include "py/big_values.h"
#include "py/convert.h"
#include "py/exact_fraction.h"
#include "py/hooks.h"
#include "py/work.h"

namespace ov {

namespace {

using std::partial_ordering;

// Uses operator< alone, so two values where neither is less count as equivalent. Callers reject
// NaN before calling it with doubles.
template <class T>
partial_ordering order_of(const T& x, const T& y) {
    if (x < y) return partial_ordering::less;
    if (y < x) return partial_ordering::greater;
    return partial_ordering::equivalent;
}

bool sequences_equal(const PyValues& x, const PyValues& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!py_eq(x[i], y[i])) return false;
    }
    return true;
}

bool contains_equal(const PyValues& items, const PyValue& x) {
    for (const PyValue& item : items) {
        if (py_eq(x, item)) return true;
    }
    return false;
}

// Order does not matter: each pair of x must match some pair of y in both key and value, found by
// a quadratic scan after the sizes are checked.
bool dicts_equal(const PyValue& a, const PyValue& b) {
    auto x = a.dict_cell().read();
    auto y = b.dict_cell().read();
    if (x->size() != y->size()) return false;
    for (const PyPair& p : *x) {
        bool found = false;
        for (const PyPair& q : *y) {
            if (py_eq(p.first, q.first) && py_eq(p.second, q.second)) {
                found = true;
                break;
            }
        }
        if (!found) return false;
    }
    return true;
}

bool is_long_or_fraction(const PyValue& v) {
    return v.is(PyKind::LongInt) || v.is(PyKind::Fraction);
}

bool is_bool_int_float(const PyValue& v) {
    return v.is_small_int() || v.is(PyKind::Float);
}

// Bool, Int, LongInt or Float.
bool is_plain_number(const PyValue& v) {
    return v.is_integer() || v.is(PyKind::Float);
}

// The exact value of an operand of exact_order: nothing for a NaN.
Result<std::optional<mpq_class>> exact_operand(const PyValue& v) {
    if (v.is(PyKind::Float)) {
        const double x = v.as_float();
        // A NaN has no rational value; the empty optional makes exact_order answer unordered
        // rather than fail.
        if (std::isnan(x)) return std::optional<mpq_class>();
        // Any other finite double converts at its exact binary value, so 0.1 becomes a fraction
        // with a power-of-two denominator, not 1/10.
        OV_TRY(q, fraction_from_f64(x));
        return std::optional<mpq_class>(std::move(q));
    }
    if (auto q = py_to_ratio(v)) return std::optional<mpq_class>(std::move(*q));
    return unsupported_operand("<");
}

bool is_float_infinity(const PyValue& v) {
    return v.is(PyKind::Float) && std::isinf(v.as_float());
}

// Lexicographic: the first pair that is not py_eq decides through py_cmp. When one sequence is a
// prefix of the other, the shorter is less, so [1, 2] < [1, 2, 3].
Result<partial_ordering> sequence_cmp(const PyValue& a, const PyValue& b) {
    OV_TRY(x, py_to_vec(a));
    OV_TRY(y, py_to_vec(b));
    const std::size_t n = x.size() < y.size() ? x.size() : y.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!py_eq(x[i], y[i])) return py_cmp(x[i], y[i]);
    }
    return order_of(x.size(), y.size());
}

}  // namespace

bool py_eq(const PyValue& a, const PyValue& b) {
    if (a.kind() == b.kind()) {
        switch (a.kind()) {
            case PyKind::None:
                return true;
            case PyKind::Bool:
                return a.as_bool() == b.as_bool();
            case PyKind::Int:
                return a.as_int() == b.as_int();
            case PyKind::Float:
                // IEEE equality: NaN never equals itself, and 0.0 equals -0.0.
                return a.as_float() == b.as_float();
            case PyKind::Str:
                return a.as_str() == b.as_str();
            case PyKind::List: {
                auto x = a.list_cell().read();
                auto y = b.list_cell().read();
                return sequences_equal(*x, *y);
            }
            case PyKind::Tuple:
                return sequences_equal(a.tuple_items(), b.tuple_items());
            case PyKind::Set: {
                auto x = a.list_cell().read();
                auto y = b.list_cell().read();
                // Equal if the sizes match and every item of x is found in y by py_eq, in any
                // order.
                if (x->size() != y->size()) return false;
                for (const PyValue& item : *x) {
                    if (!contains_equal(*y, item)) return false;
                }
                return true;
            }
            case PyKind::Poly:
                return symbolic_hooks().poly_eq(a, b);
            case PyKind::Mpf:
                return mpf_hooks().compare(a, b) == partial_ordering::equivalent;
            default:
                // Same-kind LongInt, Fraction, Complex, Dict and Expr pairs fall through to the
                // cross-kind rules below.
                break;
        }
    }
    if (b.is(PyKind::Mpf)) return mpf_hooks().compare(a, b) == partial_ordering::equivalent;
    if (a.is(PyKind::Poly) || b.is(PyKind::Poly)) return false;
    if (a.is(PyKind::Expr) || b.is(PyKind::Expr)) return symbolic_hooks().expr_eq(a, b);
    if (a.is(PyKind::Dict) && b.is(PyKind::Dict)) return dicts_equal(a, b);
    if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) {
        const auto x = py_to_complex(a);
        const auto y = py_to_complex(b);
        // A Complex against a real compares parts, so 1 == 1+0j. If either side fails to convert,
        // the later rules decide.
        if (x && y) return x->re == y->re && x->im == y->im;
    }
    if (is_long_or_fraction(a) || is_long_or_fraction(b)) {
        const auto order = exact_order(a, b);
        // An operand without an exact value, such as a Str, makes exact_order fail, and that reads
        // as unequal rather than as an error.
        return order.ok() && order.value() == partial_ordering::equivalent;
    }
    if (is_bool_int_float(a) && is_bool_int_float(b)) {
        if (a.is_small_int() && b.is_small_int()) return a.small_int() == b.small_int();
        // Mixed Int and Float compare as doubles, so the Int 2**53 + 1 rounds to
        // 9007199254740992.0 and equals that Float. Bool, Int and Float convert without failing,
        // hence value().
        return py_to_f64(a).value() == py_to_f64(b).value();
    }
    return false;
}

// When called from py_eq or py_cmp, at least one operand is a LongInt or Fraction, so at most one
// is a Float. For example, 2**64 + 1 against the Float 2.0**64 is greater here, though as doubles
// they would be equal.
Result<partial_ordering> exact_order(const PyValue& a, const PyValue& b) {
    // Infinities first: they have no exact rational.
    if (is_float_infinity(b)) {
        return b.as_float() > 0 ? partial_ordering::less : partial_ordering::greater;
    }
    if (is_float_infinity(a)) {
        return a.as_float() > 0 ? partial_ordering::greater : partial_ordering::less;
    }
    OV_TRY(x, exact_operand(a));
    OV_TRY(y, exact_operand(b));
    if (!x || !y) return partial_ordering::unordered;
    return order_of(*x, *y);
}

Result<partial_ordering> py_cmp(const PyValue& a, const PyValue& b) {
    if (a.is_small_int() && b.is_small_int()) return order_of(a.small_int(), b.small_int());
    // An unordered Mpf result is an error here, while py_lt_rest answers false for it.
    if (a.is(PyKind::Mpf) || b.is(PyKind::Mpf)) {
        const partial_ordering order = mpf_hooks().compare(a, b);
        if (order == partial_ordering::unordered) {
            return PyError::Unsupported("nan or not a number");
        }
        return order;
    }
    // An Expr skips the exact and kind checks and is compared through its double value below.
    if (!a.is(PyKind::Expr) && !b.is(PyKind::Expr)) {
        if (is_long_or_fraction(a) || is_long_or_fraction(b)) {
            OV_TRY(order, exact_order(a, b));
            if (order == partial_ordering::unordered) return PyError::Unsupported("nan");
            return order;
        }
        if (!is_plain_number(a) || !is_plain_number(b)) {
            if (a.is(PyKind::Str) && b.is(PyKind::Str)) {
                // Byte order of UTF-8 is code-point order; a proper prefix is smaller.
                const int c = a.as_str().compare(b.as_str());
                return c < 0   ? partial_ordering::less
                       : c > 0 ? partial_ordering::greater
                               : partial_ordering::equivalent;
            }
            // A List compares only with a List and a Tuple only with a Tuple; a List against a
            // Tuple is a Type error.
            if ((a.is(PyKind::List) && b.is(PyKind::List)) ||
                (a.is(PyKind::Tuple) && b.is(PyKind::Tuple))) {
                return sequence_cmp(a, b);
            }
            return PyError::Type("'<' not supported");
        }
    }
    OV_TRY(x, py_to_f64(a));
    OV_TRY(y, py_to_f64(b));
    if (std::isnan(x) || std::isnan(y)) return PyError::Unsupported("nan");
    return order_of(x, y);
}

// An empty a is a subset of anything. Both read borrows are held during the quadratic scan.
bool py_set_subset(ListCell& a, ListCell& b) {
    auto x = a.read();
    auto y = b.read();
    for (const PyValue& item : *x) {
        if (!contains_equal(*y, item)) return false;
    }
    return true;
}

namespace {

// Both Bool/Int, or a LongInt among plain numbers: compared exactly through py_cmp.
bool needs_exact(const PyValue& a, const PyValue& b) {
    return (a.is_small_int() && b.is_small_int()) || a.is(PyKind::LongInt) || b.is(PyKind::LongInt);
}

}  // namespace

Result<bool> detail::py_lt_rest(const PyValue& a, const PyValue& b) {
    if (a.is(PyKind::Set) || b.is(PyKind::Set)) {
        if (!a.is(PyKind::Set) || !b.is(PyKind::Set)) return unsupported_operand("<");
        // A proper subset: {1} < {1, 2} is true, and {1, 2} < {1, 2} is false.
        return py_set_subset(a.list_cell(), b.list_cell()) &&
               !py_set_subset(b.list_cell(), a.list_cell());
    }
    if (a.is(PyKind::Mpf) || b.is(PyKind::Mpf)) {
        return mpf_hooks().compare(a, b) == partial_ordering::less;
    }
    if (is_plain_number(a) && is_plain_number(b) && !needs_exact(a, b)) {
        // Only pairs with a Float and no LongInt reach this double comparison, so a NaN gives
        // false instead of py_cmp's error.
        return py_to_f64(a).value() < py_to_f64(b).value();
    }
    // What remains, including LongInt, Fraction and Str operands, goes through py_cmp and keeps
    // its errors.
    OV_TRY(order, py_cmp(a, b));
    return order == partial_ordering::less;
}

Result<bool> detail::py_le_rest(const PyValue& a, const PyValue& b) {
    if (a.is(PyKind::Set) || b.is(PyKind::Set)) {
        if (!a.is(PyKind::Set) || !b.is(PyKind::Set)) return unsupported_operand("<=");
        // The subset test includes equality, so {1, 2} <= {1, 2} is true.
        return py_set_subset(a.list_cell(), b.list_cell());
    }
    const auto real_or_mpf = [](const PyValue& v) {
        return is_plain_number(v) || v.is(PyKind::Mpf);
    };
    if (real_or_mpf(a) && real_or_mpf(b) && !needs_exact(a, b)) {
        // An Mpf here is rounded to a double first (unlike py_lt, which compares it exactly).
        OV_TRY(x, py_to_f64(a));
        OV_TRY(y, py_to_f64(b));
        return x <= y;
    }
    OV_TRY(order, py_cmp(a, b));
    // py_cmp never returns unordered, so only greater makes this false.
    return order != partial_ordering::greater;
}

Result<bool> detail::work_limit_bool() {
    return detail::work_limit_error();
}

bool py_is(const PyValue& a, const PyValue& b) {
    switch (a.kind()) {
        case PyKind::None:
            return b.is(PyKind::None);
        case PyKind::Bool:
            return b.is(PyKind::Bool) && a.as_bool() == b.as_bool();
        case PyKind::Int: {
            // Only the small integers that Python caches are identical.
            const std::int64_t i = a.as_int();
            // So 256 is 256 holds, and 257 is 257 does not.
            return b.is(PyKind::Int) && b.as_int() == i && i >= -5 && i <= 256;
        }
        case PyKind::Str:
        case PyKind::List:
        case PyKind::Tuple:
        case PyKind::Dict:
        case PyKind::Set:
            // Identity is by block pointer: two equal Strs built separately are not identical.
            return a.kind() == b.kind() && a.block() == b.block();
        default:
            return false;
    }
}

}  // namespace ov
