#include "model/check_residual.h"

#include <cmath>
#include <limits>
#include <optional>

#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/work.h"

namespace enveng {
namespace {

using ov::PyKind;
using ov::PyResult;
using ov::PyValue;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool is_sequence(const PyValue& v) {
    return v.is(PyKind::List) || v.is(PyKind::Tuple);
}

// Element by element; the largest residual in the runtime's sense of max() over the residuals
// followed by 0.0, so a NaN in front is kept and two empty sequences give 0.0.
PyResult sequence_residual(const PyValue& a, const PyValue& b) {
    if (!is_sequence(a) || !is_sequence(b)) return ov::new_float(kInfinity);
    OV_TRY(xs, ov::py_to_vec(a));
    OV_TRY(ys, ov::py_to_vec(b));
    if (xs.size() != ys.size()) return ov::new_float(kInfinity);
    ov::PyValues residuals;
    residuals.reserve(xs.size() + 1);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        OV_TRY(r, check_residual(xs[i], ys[i]));
        residuals.push_back(std::move(r));
    }
    residuals.push_back(ov::new_float(0.0));
    return ov::py_max(ov::new_list(std::move(residuals)));
}

// float(x); a value that has no float (a Value or Type error, or Other "TypeError") is reported
// as nothing, every other error is passed up.
ov::Result<std::optional<PyValue>> as_float(const PyValue& x) {
    PyResult f = ov::py_float(x);
    if (f.ok()) return std::optional<PyValue>(std::move(f).value());
    const ov::PyError& e = f.error();
    if (e.kind() == ov::PyErrorKind::Value || e.kind() == ov::PyErrorKind::Type ||
        (e.kind() == ov::PyErrorKind::Other && e.message() == "TypeError")) {
        return std::optional<PyValue>();
    }
    return std::move(f).error();
}

// Two Floats, the commonest pair: the steps of the general rule below on the doubles themselves,
// counting the same work steps at the same points (a subtraction, then each comparison, then the
// division), so the work limit stops it exactly where it would stop the general rule.
PyResult float_residual(double a, double b) {
    if (!ov::work_step()) return ov::detail::work_limit_error();
    const double d = std::fabs(a - b);
    if (d == 0.0) return ov::new_float(0.0);
    const double abs_a = std::fabs(a);
    const double abs_b = std::fabs(b);
    if (!ov::work_step()) return ov::detail::work_limit_error();
    if (abs_a < 1e-15) {
        if (!ov::work_step()) return ov::detail::work_limit_error();
        if (abs_b < 1e-15) return ov::new_float(0.0);
    }
    if (!ov::work_step()) return ov::detail::work_limit_error();
    const double larger = abs_a < abs_b ? abs_b : abs_a;
    if (!ov::work_step()) return ov::detail::work_limit_error();
    if (larger == 0.0) return ov::PyError::ZeroDivision();
    return ov::new_float(d / larger);
}

}  // namespace

PyResult check_residual(const PyValue& a, const PyValue& b) {
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return float_residual(a.as_float(), b.as_float());
    if (a.is(PyKind::Str) && b.is(PyKind::Str)) {
        return ov::new_float(a.as_str() == b.as_str() ? 0.0 : kInfinity);
    }
    if (is_sequence(a) || is_sequence(b)) return sequence_residual(a, b);

    if (a.is(PyKind::Str) || a.is(PyKind::Bool) || b.is(PyKind::Str) || b.is(PyKind::Bool)) {
        return ov::new_float(ov::py_eq(a, b) ? 0.0 : kInfinity);
    }

    OV_TRY(fa, as_float(a));
    if (!fa) return ov::new_float(kInfinity);
    OV_TRY(fb, as_float(b));
    if (!fb) return ov::new_float(kInfinity);

    OV_TRY(diff, ov::py_sub(*fa, *fb));
    OV_TRY(d, ov::py_abs(diff));
    if (ov::py_eq(d, ov::new_int(0))) return ov::new_float(0.0);

    OV_TRY(abs_a, ov::py_abs(*fa));
    OV_TRY(abs_b, ov::py_abs(*fb));
    const PyValue floor = ov::new_float(1e-15);
    OV_TRY(a_tiny, ov::py_lt(abs_a, floor));
    if (a_tiny) {
        OV_TRY(b_tiny, ov::py_lt(abs_b, floor));
        if (b_tiny) return ov::new_float(0.0);
    }

    OV_TRY(a_smaller, ov::py_lt(abs_a, abs_b));
    return ov::py_truediv(d, a_smaller ? abs_b : abs_a);
}

}  // namespace enveng
