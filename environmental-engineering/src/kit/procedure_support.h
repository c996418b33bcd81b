#pragma once
// Everything a procedure is written with: the runtime's values and operations, and the model
// core's checks, output normalisation, numeric helpers and constants. A procedure file includes
// this one header and writes its steps one runtime call per operation, in the order of its
// formula, so that work counting and error kinds follow the formula exactly:
//
//     // u2 = u1 * ((z2 / z1) ** p)
//     OV_TRY(ratio, py_truediv(z2, z1));
//     OV_TRY(factor, py_pow(ratio, p));
//     OV_TRY(u2, py_mul(u1, factor));
//     return finish_outputs({{"u2", u2}});
//
// Never plain double arithmetic: the six counted operations feed the figure builder's work
// budget, and the runtime's error kinds (ZeroDivision, Overflow, "math domain error") decide the
// outcome.
#include <array>
#include <span>
#include <utility>

#include "kit/checks.h"
#include "kit/constants.h"
#include "kit/finish_outputs.h"
#include "kit/numeric.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/items.h"
#include "py/methods.h"
#include "py/power.h"
#include "py/value.h"
#include "pymath/math_call.h"

namespace enveng {

using ov::PyKind;
using ov::PyResult;
using ov::PyStatus;
using ov::PyValue;
using ov::PyValues;

using ov::new_bool;
using ov::new_float;
using ov::new_function;
using ov::new_int;
using ov::new_list;
using ov::new_none;
using ov::new_str;
using ov::new_tuple;

using ov::math_call;
using ov::py_add;
using ov::py_call;
using ov::py_contains;
using ov::py_eq;
using ov::py_getitem;
using ov::py_int;
using ov::py_le;
using ov::py_lt;
using ov::py_max;
using ov::py_min;
using ov::py_mul;
using ov::py_neg;
using ov::py_pow;
using ov::py_sub;
using ov::py_truediv;
using ov::py_truthy;

// f(x): a call of a Function value with one argument.
inline PyResult py_call1(const PyValue& f, const PyValue& x) {
    return py_call(f, std::span<const PyValue>(&x, 1));
}

// Unpacks a sequence of exactly N items, as `a, b = pair` does; any other length is the Value
// error "unpack".
template <std::size_t N>
ov::Result<std::array<PyValue, N>> unpack(const PyValue& sequence) {
    OV_TRY(items, ov::py_to_vec(sequence));
    if (items.size() != N) return ov::PyError::Value("unpack");
    std::array<PyValue, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = std::move(items[i]);
    return out;
}

}  // namespace enveng
