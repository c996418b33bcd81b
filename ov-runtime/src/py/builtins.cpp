/*
 * Implements Python builtins over the value type: sizes and absolute values chosen by kind,
 * function calls, and zip, enumerate and set, which first snapshot their arguments with py_to_vec
 * and then build new Lists or Sets. Integer results pass through new_int or int_result, and
 * Fraction results through new_fraction, so numbers stay in normal form. Only += writes into an
 * existing List.
 */
#include "py/builtins.h"

#include <cmath>

#include "py/arith.h"
#include "py/big_values.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/unique_values.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

PyResult count(std::size_t n) {
    return new_int(static_cast<std::int64_t>(n));
}

}  // namespace

PyResult py_len(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Str:
            // A Str counts code points, not UTF-8 bytes: "é" takes two bytes and has length 1.
            return count(count_code_points(value.as_str()));
        case PyKind::List:
        case PyKind::Set:
            return count(value.list_cell().read()->size());
        case PyKind::Tuple:
            return count(value.tuple_items().size());
        case PyKind::Dict:
            return count(value.dict_cell().read()->size());
        default:
            return PyError::Type("object has no len()");
    }
}

PyResult py_abs(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
            return new_int(value.small_int());
        case PyKind::Int: {
            const std::int64_t i = value.as_int();
            // Negating INT64_MIN overflows int64, so GMP computes it: 9223372036854775808 is past
            // the Int range, and int_result makes it a LongInt.
            if (i == INT64_MIN) return int_result(-integer_to_mpz(value));
            return new_int(i < 0 ? -i : i);
        }
        case PyKind::LongInt:
            return int_result(abs(value.long_int()));
        case PyKind::Float:
            return new_float(std::fabs(value.as_float()));
        case PyKind::Complex: {
            const ComplexParts c = value.as_complex();
            const double r = complex_abs(c.re, c.im);
            // Overflow is raised only when finite parts give an infinite magnitude: (1.5e308,
            // 1.5e308) has magnitude about 2.12e308, which is past the double range. An infinite
            // part gives an infinite Float.
            if (std::isinf(r) && std::isfinite(c.re) && std::isfinite(c.im))
                return PyError::Overflow();
            return new_float(r);
        }
        case PyKind::Fraction:
            return new_fraction(abs(value.fraction()));
        case PyKind::Mpf:
            return mpf_hooks().abs(value);
        default:
            return unsupported_operand("abs");
    }
}

PyResult py_call(const PyValue& function, std::span<const PyValue> args) {
    if (!function.is(PyKind::Function)) return PyError::Type("object is not callable");
    const FunctionBlock& f = function.function();
    // The arity is not checked here; the body receives the captured values and the argument span
    // as given.
    return f.body(f.captured, args);
}

PyResult py_zip(const PyValue& a, const PyValue& b) {
    OV_TRY(left, py_to_vec(a));
    OV_TRY(right, py_to_vec(b));
    // Items past the shorter length are dropped. Moving out of the local snapshots leaves the
    // argument containers untouched.
    const std::size_t n = std::min(left.size(), right.size());
    PyValues pairs;
    pairs.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        pairs.push_back(new_tuple({std::move(left[k]), std::move(right[k])}));
    return new_list(std::move(pairs));
}

PyResult py_enumerate(const PyValue& iterable) {
    OV_TRY(items, py_to_vec(iterable));
    PyValues pairs;
    pairs.reserve(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        pairs.push_back(new_tuple({new_int(static_cast<std::int64_t>(k)), std::move(items[k])}));
    return new_list(std::move(pairs));
}

PyResult py_iadd(const PyValue& left, const PyValue& right) {
    if (left.is(PyKind::List) && (right.is(PyKind::List) || right.is(PyKind::Tuple))) {
        // The right items are copied before the write, so a list added to itself doubles.
        OV_TRY(items, py_to_vec(right));
        // The write borrow is taken only after the snapshot is complete, and the same List is
        // returned rather than a copy.
        auto list = left.list_cell().write();
        list->insert(list->end(), std::make_move_iterator(items.begin()),
                     std::make_move_iterator(items.end()));
        return left;
    }
    // Every other pair, such as Tuple += Tuple, returns py_add's new value and leaves left as it
    // was.
    return py_add(left, right);
}

PyResult py_set(const PyValue& iterable) {
    OV_TRY(items, py_to_vec(iterable));
    return new_set(unique_values(std::move(items)));
}

}  // namespace ov
