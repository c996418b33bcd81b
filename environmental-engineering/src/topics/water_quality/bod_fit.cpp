/*
 * Supplies the pieces of the BOD rate fit over the pairs (t_i, y_i). bod_stationarity first calls
 * bod_best_l0 for the least-squares L0 at the trial k, then makes its own pass, so each evaluation
 * walks the data twice. bod_rate_grid builds the trial constants, bod_sign_changes evaluates the
 * stationarity at each of them and reports where its sign flips, and make_bod_stationarity wraps
 * the same evaluation as a runtime Function holding t and y. The loops reach the pairs through
 * with_items, which reads Lists and Tuples in place.
 */
#include "topics/water_quality/bod_fit.h"

#include <span>

#include "kit/procedure_support.h"

namespace enveng {
namespace {

// Calls fn with the items of t and of y as spans: a List read in place (under a read borrow for
// the call), a Tuple's items, any other iterable through its snapshot. The fit evaluates the
// stationarity some 450 times, so its lists are not copied for each evaluation.
template <class Fn>
auto with_items(const PyValue& values, Fn fn) -> decltype(fn(std::span<const PyValue>())) {
    // A List's items stay under the read borrow while fn runs, so fn sees them without a copy.
    if (values.is(PyKind::List)) {
        auto items = values.list_cell().read();
        return fn(std::span<const PyValue>(*items));
    }
    if (values.is(PyKind::Tuple)) return fn(std::span<const PyValue>(values.tuple_items()));
    // Any other iterable is copied once per call, and an error while iterating returns before fn
    // runs.
    OV_TRY(items, ov::py_to_vec(values));
    return fn(std::span<const PyValue>(items));
}

// fn over the pairs of zip(t, y), in order.
template <class Fn>
ov::PyStatus for_each_pair(const PyValue& t, const PyValue& y, Fn fn) {
    return with_items(t, [&](std::span<const PyValue> ts) {
        return with_items(y, [&](std::span<const PyValue> ys) -> ov::PyStatus {
            // Like zip, this stops at the shorter sequence, and the first failing fn ends the loop
            // with its error.
            for (std::size_t i = 0; i < ts.size() && i < ys.size(); ++i) OV_CHECK(fn(ts[i], ys[i]));
            return {};
        });
    });
}

// exp((-k) * x)
PyResult decay_factor(const PyValue& k, const PyValue& x) {
    OV_TRY(minus_k, py_neg(k));
    OV_TRY(exponent, py_mul(minus_k, x));
    return math_call("exp", exponent);
}

PyResult bod_stationarity_closure(std::span<const PyValue> captured,
                                  std::span<const PyValue> args) {
    // captured holds t, then y, in the order make_bod_stationarity passes them, and any arguments
    // after the first are ignored.
    return bod_stationarity(ov::arg_or_none(args, 0), captured[0], captured[1]);
}

}  // namespace

// Example: one pair t = 5, y = 200 at k = 0.23 gives f = 1 - e^-1.15 ≈ 0.683 and L0 = 200 f / f² ≈
// 293. With no pairs, den stays 0.0.
PyResult bod_best_l0(const PyValue& k, const PyValue& t, const PyValue& y) {
    PyValue num = new_float(0.0);
    PyValue den = new_float(0.0);
    OV_CHECK(for_each_pair(t, y, [&](const PyValue& t_i, const PyValue& y_i) -> ov::PyStatus {
        OV_TRY(e, decay_factor(k, t_i));
        OV_TRY(f, py_sub(new_float(1.0), e));
        OV_TRY(yf, py_mul(y_i, f));
        OV_TRY_ASSIGN(num, ov::py_iadd(num, yf));
        OV_TRY(ff, py_mul(f, f));
        OV_TRY_ASSIGN(den, ov::py_iadd(den, ff));
        return {};
    }));
    return py_truediv(num, den);
}

PyResult bod_stationarity(const PyValue& k, const PyValue& t, const PyValue& y) {
    OV_TRY(L0, bod_best_l0(k, t, y));
    PyValue s = new_float(0.0);
    OV_CHECK(for_each_pair(t, y, [&](const PyValue& t_i, const PyValue& y_i) -> ov::PyStatus {
        OV_TRY(e, decay_factor(k, t_i));
        OV_TRY(f, py_sub(new_float(1.0), e));
        OV_TRY(fitted, py_mul(L0, f));
        OV_TRY(r, py_sub(y_i, fitted));
        OV_TRY(r_t, py_mul(r, t_i));
        OV_TRY(e_again, decay_factor(k, t_i));
        OV_TRY(term, py_mul(r_t, e_again));
        OV_TRY_ASSIGN(s, ov::py_iadd(s, term));
        return {};
    }));
    return s;
}

PyValue make_bod_stationarity(const PyValue& t, const PyValue& y) {
    return new_function(bod_stationarity_closure, {t, y});
}

ov::Result<PyValues> bod_rate_grid() {
    const PyValue n = new_int(400);
    OV_TRY(points, py_add(n, new_int(1)));
    OV_TRY(count, ov::py_index(points));
    PyValues grid;
    grid.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        // i / 400 is a true division, so i = 200 gives 20000^0.5 ≈ 141.42 and k ≈ 0.1414 per day.
        OV_TRY(fraction, py_truediv(new_int(i), n));
        OV_TRY(factor, py_pow(new_float(20000.0), fraction));
        OV_TRY(k, py_mul(new_float(0.001), factor));
        grid.push_back(std::move(k));
    }
    return grid;
}

ov::Result<std::vector<std::size_t>> bod_sign_changes(const PyValues& grid, const PyValue& t,
                                                      const PyValue& y) {
    PyValues s;
    s.reserve(grid.size());
    for (const PyValue& k : grid) {
        OV_TRY(s_k, bod_stationarity(k, t, y));
        s.push_back(std::move(s_k));
    }
    std::vector<std::size_t> changes;
    // Index i stands for the interval [grid[i], grid[i+1]]. Signs +, 0, - give a single change at
    // index 0, since 0 is not positive.
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        OV_TRY(here, py_lt(new_int(0), s[i]));
        OV_TRY(next, py_lt(new_int(0), s[i + 1]));
        if (here != next) changes.push_back(i);
    }
    return changes;
}

}  // namespace enveng
