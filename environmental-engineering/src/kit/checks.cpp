/*
 * Input checks that fail with a Python ValueError carrying a message: values must be positive,
 * zero or positive, finite, or a fraction between 0 and 1. Each check has a form taking Python
 * values (a label and an iterable) and a form taking C++ text and a braced list. Both forms run
 * check_numbers over is_number_within, and the message is built only for the first value that
 * fails. Errors raised by the generic calls themselves return as they are.
 */
#include "kit/checks.h"

#include <cmath>
#include <span>
#include <string>

#include "py/compare.h"
#include "py/convert.h"
#include "py/text.h"
#include "pyfmt/py_format.h"
#include "pymath/math_call.h"

namespace enveng {
namespace {

using ov::PyKind;
using ov::PyStatus;
using ov::PyValue;

enum class Bound { Finite, Positive, Nonnegative };

// The number test of one value: its kind, math.isfinite, then 0 < value or 0 <= value.
ov::Result<bool> is_number_within(const PyValue& value, Bound bound) {
    // NaN and infinities fail before any comparison.
    if (value.is(PyKind::Float)) {
        // The commonest case without the generic calls: math.isfinite of a Float cannot fail, and
        // 0.0 compares with a Float as 0 does (as doubles), through the same counted step.
        const double x = value.as_float();
        if (!std::isfinite(x)) return false;
        const PyValue zero = ov::new_float(0.0);
        switch (bound) {
            case Bound::Finite:
                return true;
            case Bound::Positive:
                return ov::py_lt(zero, value);
            case Bound::Nonnegative:
                return ov::py_le(zero, value);
        }
        // Reached only for a Bound outside the enum.
        return false;
    }
    // Values of any other kind fail the check and get the message; they raise no type error.
    if (!value.is(PyKind::Int) && !value.is(PyKind::LongInt) && !value.is(PyKind::Float)) {
        return false;
    }
    // Int and LongInt values go through math.isfinite, and any error it raises is returned.
    OV_TRY(finite, ov::math_call("isfinite", value));
    if (!finite.as_bool()) return false;
    switch (bound) {
        case Bound::Finite:
            return true;
        case Bound::Positive:
            return ov::py_lt(ov::new_int(0), value);
        case Bound::Nonnegative:
            return ov::py_le(ov::new_int(0), value);
    }
    return false;
}

// Tests the values in order; the first that fails gives the message, which is built only then.
template <class MessageFn>
PyStatus check_numbers(std::span<const PyValue> values, Bound bound, MessageFn message) {
    // Values after the first failure are not tested.
    for (const PyValue& value : values) {
        OV_TRY(ok, is_number_within(value, bound));
        if (!ok) {
            OV_TRY(text, message());
            return ov::PyError::Value(std::move(text));
        }
    }
    return {};
}

// The values of a runtime `values` argument: a List read in place, a Tuple's items, any other
// iterable through its item snapshot.
template <class Fn>
PyStatus with_items(const PyValue& values, Fn fn) {
    if (values.is(PyKind::List)) {
        // items stays alive until fn returns, so the span over its contents remains valid
        // throughout.
        auto items = values.list_cell().read();
        return fn(std::span<const PyValue>(*items));
    }
    if (values.is(PyKind::Tuple)) return fn(std::span<const PyValue>(values.tuple_items()));
    // Any other iterable is copied into a vector; if the conversion fails, its error is returned.
    OV_TRY(items, ov::py_to_vec(values));
    return fn(std::span<const PyValue>(items));
}

// The label as the message shows it: format(label, "").
auto label_then(const PyValue& label, std::string_view clause) {
    // The label is captured by reference, so the lambda must run before the caller's label goes
    // out of scope; every use here stays within one call. For example, the label "flow rate" gives
    // "flow rate must be a positive number".
    return [&label, clause]() -> ov::Result<std::string> {
        OV_TRY(text, ov::py_format(label, ""));
        return text + std::string(clause);
    };
}

auto text_then(std::string_view label, std::string_view clause) {
    // Captures views only; each use runs while the caller's text is still alive.
    return [label, clause]() -> ov::Result<std::string> {
        return std::string(label) + std::string(clause);
    };
}

constexpr std::string_view kPositive = " must be a positive number";
constexpr std::string_view kNonnegative = " must be zero or positive";
constexpr std::string_view kFraction = " must be a fraction between 0 and 1";
constexpr std::string_view kNotFinite = "every input must be a finite number";

auto not_finite() {
    // Carries no label: every value that is not finite gets the same text.
    return []() -> ov::Result<std::string> { return std::string(kNotFinite); };
}

// 0 < value (or 0 <= value), and only then value < 1 (or value <= 1).
ov::Result<bool> within_unit_interval(const PyValue& value, bool exclude_zero, bool exclude_one) {
    const PyValue zero = ov::new_int(0);
    const PyValue one = ov::new_int(1);
    // The upper bound is compared only after the lower one passes. For example, 0 with
    // exclude_zero fails at 0 < 0; 1 without exclude_one passes at 1 <= 1.
    OV_TRY(above, exclude_zero ? ov::py_lt(zero, value) : ov::py_le(zero, value));
    if (!above) return false;
    return exclude_one ? ov::py_lt(value, one) : ov::py_le(value, one);
}

}  // namespace

PyStatus require(const PyValue& condition, const PyValue& message) {
    // Uses Python truthiness, so 0, empty containers and None all fail; the message is shown
    // through str().
    if (ov::py_truthy(condition)) return {};
    return ov::PyError::Value(ov::py_str(message));
}

PyStatus require(bool condition, std::string_view message) {
    if (condition) return {};
    return ov::PyError::Value(std::string(message));
}

PyStatus require_positive(const PyValue& label, const PyValue& values) {
    return with_items(values, [&](std::span<const PyValue> items) {
        return check_numbers(items, Bound::Positive, label_then(label, kPositive));
    });
}

PyStatus require_positive(std::string_view label, std::initializer_list<PyValue> values) {
    return check_numbers(values, Bound::Positive, text_then(label, kPositive));
}

PyStatus require_nonnegative(const PyValue& label, const PyValue& values) {
    return with_items(values, [&](std::span<const PyValue> items) {
        return check_numbers(items, Bound::Nonnegative, label_then(label, kNonnegative));
    });
}

PyStatus require_nonnegative(std::string_view label, std::initializer_list<PyValue> values) {
    return check_numbers(values, Bound::Nonnegative, text_then(label, kNonnegative));
}

PyStatus require_finite(const PyValue& values) {
    return with_items(values, [&](std::span<const PyValue> items) {
        return check_numbers(items, Bound::Finite, not_finite());
    });
}

PyStatus require_finite(std::initializer_list<PyValue> values) {
    return check_numbers(values, Bound::Finite, not_finite());
}

PyStatus require_fraction(const PyValue& label, const PyValue& value, const PyValue& exclude_zero,
                          const PyValue& exclude_one) {
    // Finiteness is checked first, so NaN, infinities and non-numbers get the finite-number
    // message instead of the fraction message.
    OV_CHECK(require_finite({value}));
    OV_TRY(inside,
           within_unit_interval(value, ov::py_truthy(exclude_zero), ov::py_truthy(exclude_one)));
    if (inside) return {};
    // The message builder is called at once, and py_format's error is returned if it fails.
    OV_TRY(message, label_then(label, kFraction)());
    return ov::PyError::Value(std::move(message));
}

PyStatus require_fraction(std::string_view label, const PyValue& value, bool exclude_zero,
                          bool exclude_one) {
    OV_CHECK(require_finite({value}));
    OV_TRY(inside, within_unit_interval(value, exclude_zero, exclude_one));
    if (inside) return {};
    // The text label needs no formatting, so this form cannot fail while building the message.
    return ov::PyError::Value(std::string(label) + std::string(kFraction));
}

}  // namespace enveng
