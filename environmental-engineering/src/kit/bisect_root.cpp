/*
 * Finds a root of a Python callable by bisection, using the generic Python arithmetic and
 * comparison calls, so the ends and results stay Python numbers. Errors from any call or check
 * return at once through OV_TRY and OV_CHECK. For example, x*x - 2 on [1, 2] with one halving
 * tests 1.5 (0.25, positive), moves hi to 1.5 and returns 1.25.
 */
#include "kit/checks.h"
#include "kit/numeric.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"

namespace enveng {

using ov::new_float;
using ov::new_int;
using ov::PyResult;
using ov::PyValue;

namespace {

PyResult midpoint(const PyValue& lo, const PyValue& hi) {
    OV_TRY(sum, ov::py_add(lo, hi));
    return ov::py_mul(new_float(0.5), sum);
}

PyResult call_at(const PyValue& f, const PyValue& x) {
    return ov::py_call(f, std::span<const PyValue>(&x, 1));
}

}  // namespace

PyResult bisect_root(const PyValue& f, const PyValue& lo_end, const PyValue& hi_end,
                     const PyValue& iterations) {
    PyValue lo = lo_end;
    PyValue hi = hi_end;
    OV_TRY(flo, call_at(f, lo));
    OV_TRY(fhi, call_at(f, hi));
    // An exact zero at either end returns that end without halving.
    if (ov::py_eq(flo, new_int(0))) return lo;
    if (ov::py_eq(fhi, new_int(0))) return hi;

    OV_TRY(lo_positive, ov::py_lt(new_int(0), flo));
    OV_TRY(hi_positive, ov::py_lt(new_int(0), fhi));
    // Zeros are excluded above, so this demands strictly opposite signs.
    OV_CHECK(require(lo_positive != hi_positive, "no root in the interval"));

    // Zero or negative iterations skip the loop and return the ends' midpoint.
    OV_TRY(halvings, ov::py_index(iterations));
    for (std::int64_t i = 0; i < halvings; ++i) {
        OV_TRY(mid, midpoint(lo, hi));
        // No representable value lies between the ends, so further halving changes nothing.
        if (ov::py_eq(mid, lo) || ov::py_eq(mid, hi)) break;
        OV_TRY(fm, call_at(f, mid));
        if (ov::py_eq(fm, new_int(0))) return mid;
        OV_TRY(mid_positive, ov::py_lt(new_int(0), fm));
        OV_TRY(lo_still_positive, ov::py_lt(new_int(0), flo));
        // A midpoint with lo's sign means the root lies above it. Only flo's sign is read, so fhi
        // is never updated.
        if (mid_positive == lo_still_positive) {
            lo = std::move(mid);
            flo = std::move(fm);
        } else {
            hi = std::move(mid);
        }
    }
    return midpoint(lo, hi);
}

}  // namespace enveng
