#pragma once
// One propagation macro for every result type with `ok()`, `value()` and `error()` (`Checked<T>`,
// the runtime's `Result<T>`): one line per step that can fail.
//
//     OV_TRY(area, py_mul(width, depth));        // declares `area`, or returns the error
//     OV_TRY_ASSIGN(total, py_add(total, area)); // assigns to an existing variable
//     OV_CHECK(work_tick());                     // a result whose value is not needed
//
// The enclosing function returns a result type that the error converts to.
#include <utility>

#define OV_DETAIL_CONCAT2(a, b) a##b
#define OV_DETAIL_CONCAT(a, b) OV_DETAIL_CONCAT2(a, b)
#define OV_DETAIL_TMP OV_DETAIL_CONCAT(ov_try_result_, __COUNTER__)

// `var` names the value inside the result, without moving it out: a procedure's chain of
// operations then reads each result where it was made. `return var;` still moves it.
#define OV_DETAIL_TRY(tmp, var, expr)             \
    auto tmp = (expr);                            \
    if (!tmp.ok()) return std::move(tmp).error(); \
    auto&& var = std::move(tmp).value()

// One statement, so that it is safe as the body of an unbraced `if` or loop.
#define OV_DETAIL_TRY_ASSIGN(tmp, var, expr)          \
    do {                                              \
        auto tmp = (expr);                            \
        if (!tmp.ok()) return std::move(tmp).error(); \
        var = std::move(tmp).value();                 \
    } while (0)

#define OV_DETAIL_CHECK(tmp, expr)                                       \
    do {                                                                 \
        if (auto tmp = (expr); !tmp.ok()) return std::move(tmp).error(); \
    } while (0)

// Declares `var` with the value of `expr`, or returns its error from the enclosing function.
#define OV_TRY(var, expr) OV_DETAIL_TRY(OV_DETAIL_TMP, var, expr)
// Assigns the value of `expr` to an existing `var`, or returns its error.
#define OV_TRY_ASSIGN(var, expr) OV_DETAIL_TRY_ASSIGN(OV_DETAIL_TMP, var, expr)
// Returns the error of `expr`, if any; its value is discarded.
#define OV_CHECK(expr) OV_DETAIL_CHECK(OV_DETAIL_TMP, expr)
