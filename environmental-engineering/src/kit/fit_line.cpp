/*
 * Fits the line using runtime operations only. The means come from py_sum divided by len(xs). Two
 * helpers then form the centred sums Sxx, Syy and Sxy. After the variation check, slope = Sxy /
 * Sxx, intercept = my − slope·mx and r2 = Sxy² / (Sxx·Syy).
 */
#include "kit/checks.h"
#include "kit/numeric.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/power.h"

namespace enveng {

using ov::new_int;
using ov::PyResult;
using ov::PyValue;

namespace {

// sum((v - mean) ** 2 for v in values)
PyResult sum_of_squares(const PyValue& values, const PyValue& mean) {
    OV_TRY(items, ov::py_to_vec(values));
    ov::PyValues terms;
    terms.reserve(items.size());
    for (const PyValue& v : items) {
        OV_TRY(deviation, ov::py_sub(v, mean));
        OV_TRY(square, ov::py_pow(deviation, new_int(2)));
        terms.push_back(std::move(square));
    }
    return ov::py_sum(ov::new_list(std::move(terms)));
}

// sum((x - mx) * (y - my) for x, y in zip(xs, ys))
PyResult sum_of_products(const PyValue& xs, const PyValue& ys, const PyValue& mx,
                         const PyValue& my) {
    // zip pairs the values by position and stops at the shorter sequence. Each item is then a
    // 2-tuple, which is why xy[0] and xy[1] are read directly.
    OV_TRY(pairs, ov::py_zip(xs, ys));
    OV_TRY(items, ov::py_to_vec(pairs));
    ov::PyValues terms;
    terms.reserve(items.size());
    for (const PyValue& pair : items) {
        const ov::PyValues& xy = pair.tuple_items();
        OV_TRY(dx, ov::py_sub(xy[0], mx));
        OV_TRY(dy, ov::py_sub(xy[1], my));
        OV_TRY(product, ov::py_mul(dx, dy));
        terms.push_back(std::move(product));
    }
    return ov::py_sum(ov::new_list(std::move(terms)));
}

}  // namespace

PyResult fit_line(const PyValue& xs, const PyValue& ys) {
    OV_TRY(n, ov::py_len(xs));
    OV_TRY(sum_x, ov::py_sum(xs));
    OV_TRY(mx, ov::py_truediv(sum_x, n));
    OV_TRY(sum_y, ov::py_sum(ys));
    OV_TRY(my, ov::py_truediv(sum_y, n));

    OV_TRY(sxx, sum_of_squares(xs, mx));
    OV_TRY(syy, sum_of_squares(ys, my));
    OV_TRY(sxy, sum_of_products(xs, ys, mx, my));

    // Syy is compared only once 0 < Sxx holds, as an `and` would do it. A NaN sum fails the
    // comparison and leads to "the data must vary".
    OV_TRY(x_varies, ov::py_lt(new_int(0), sxx));
    bool varies = x_varies;
    if (varies) {
        OV_TRY_ASSIGN(varies, ov::py_lt(new_int(0), syy));
    }
    OV_CHECK(require(varies, "the data must vary"));

    // Sxx > 0 here, so this division is not by zero. Example: xs = [1, 2, 3] and ys = [2, 4, 6]
    // give Sxx 2, Syy 8, Sxy 4, slope 2, intercept 0 and r2 16 / 16 = 1.
    OV_TRY(slope, ov::py_truediv(sxy, sxx));
    OV_TRY(slope_mx, ov::py_mul(slope, mx));
    OV_TRY(intercept, ov::py_sub(my, slope_mx));
    OV_TRY(sxy2, ov::py_mul(sxy, sxy));
    OV_TRY(sxx_syy, ov::py_mul(sxx, syy));
    OV_TRY(r2, ov::py_truediv(sxy2, sxx_syy));
    return ov::new_tuple({slope, intercept, r2});
}

}  // namespace enveng
