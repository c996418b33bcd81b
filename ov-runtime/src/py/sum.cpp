// sum(): an exact integer phase, then Neumaier-compensated float summation (Python 3.12's sum).
#include <cmath>

#include "py/arith.h"
#include "py/builtins.h"
#include "py/convert.h"

namespace ov {

namespace {

bool is_float_phase_kind(const PyValue& v) {
    return v.is_integer() || v.is(PyKind::Float) || v.is(PyKind::Mpf);
}

Result<double> compensated_sum(const PyValue& total, std::span<const PyValue> items) {
    OV_TRY(s, py_to_f64(total));
    double c = 0.0;
    for (const PyValue& item : items) {
        OV_TRY(x, py_to_f64(item));
        const double t = s + x;
        if (std::fabs(x) <= std::fabs(s)) {
            c += (s - t) + x;
        } else {
            c += (x - t) + s;
        }
        s = t;
    }
    if (std::isfinite(c) && c != 0.0) return s + c;
    return s;
}

}  // namespace

PyResult py_sum(const PyValue& iterable, PyValue start) {
    OV_TRY(items, py_to_vec(iterable));
    PyValue total = std::move(start);
    std::size_t next = 0;
    // Exact integers while both sides are integers (each addition counts one work step).
    while (next < items.size() && (total.is(PyKind::Int) || total.is(PyKind::LongInt)) &&
           items[next].is_integer()) {
        OV_TRY_ASSIGN(total, py_add(total, items[next]));
        ++next;
    }
    if (next == items.size()) return total;
    const std::span<const PyValue> rest(items.data() + next, items.size() - next);
    if (is_float_phase_kind(total)) {
        bool all_real = true;
        for (const PyValue& item : rest) all_real = all_real && is_float_phase_kind(item);
        if (all_real) {
            OV_TRY(s, compensated_sum(total, rest));
            return new_float(s);
        }
    }
    // Fractions, complex numbers and everything else: one py_add per item.
    for (const PyValue& item : rest) {
        OV_TRY_ASSIGN(total, py_add(total, item));
    }
    return total;
}

}  // namespace ov
