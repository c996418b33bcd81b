// min() and max(): the first item is the provisional answer and a later item replaces it only when
// strictly smaller (larger), so the first of equal extremes wins and a NaN in front stays.
#include <array>

#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"

namespace ov {

namespace {

PyResult extreme(std::span<const PyValue> items, bool want_max) {
    if (items.empty())
        return PyError::Value(want_max ? "max() arg is an empty sequence"
                                       : "min() arg is an empty sequence");
    std::size_t best = 0;
    for (std::size_t i = 1; i < items.size(); ++i) {
        OV_TRY(better, want_max ? py_lt(items[best], items[i]) : py_lt(items[i], items[best]));
        if (better) best = i;
    }
    return items[best];
}

}  // namespace

// One argument is an iterable; two or more are the items themselves.
PyResult py_min_max(std::span<const PyValue> args, bool want_max) {
    if (args.size() != 1) return extreme(args, want_max);
    OV_TRY(items, py_to_vec(args[0]));
    return extreme(items, want_max);
}

PyResult py_min(const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> args{a, b};
    return py_min_max(args, false);
}

PyResult py_max(const PyValue& a, const PyValue& b) {
    const std::array<PyValue, 2> args{a, b};
    return py_min_max(args, true);
}

}  // namespace ov
