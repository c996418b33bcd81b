/*
 * Thin inline wrappers that let tests build symbolic expressions and check their printed text in
 * one line each. Every builder forwards to a canonical constructor such as sym_add or sym_pow, so
 * the trees the tests see are already simplified. expect_texts runs a table of TextCase rows and
 * tags each failure with the text that row wanted.
 */
#pragma once
// Short builders for expressions in tests, all through the canonical constructors.
#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>

#include "sym/calculus.h"
#include "sym/canonical_order.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "sym/printer.h"
#include "sym/sum_product.h"
#include "sym/sym_expr.h"

namespace ov::test {

inline SymExpr n(long v) {
    return SymExpr::integer(v);
}
inline SymExpr q(long a, long b) {
    return SymExpr::rational(a, b);
}
inline SymExpr sym(const char* name) {
    return SymExpr::symbol(name);
}
inline SymExpr x() {
    return sym("x");
}
inline SymExpr y() {
    return sym("y");
}
inline SymExpr z() {
    return sym("z");
}
inline SymExpr pi() {
    return SymExpr::pi();
}
inline SymExpr E() {
    return SymExpr::e();
}
inline SymExpr zoo() {
    return SymExpr::complex_infinity();
}
inline SymExpr nan() {
    return SymExpr::nan();
}

// Hands the items to sym_add as one SymExprs, so the result is the canonical sum; it may collapse
// to a single term or to a number.
inline SymExpr add(std::initializer_list<SymExpr> items) {
    return sym_add(SymExprs(items));
}
inline SymExpr mul(std::initializer_list<SymExpr> items) {
    return sym_mul(SymExprs(items));
}
inline SymExpr pow(SymExpr b, SymExpr e) {
    return sym_pow(std::move(b), std::move(e));
}
inline SymExpr sub(SymExpr a, SymExpr b) {
    return sym_sub_pair(std::move(a), std::move(b));
}
inline SymExpr div(SymExpr a, SymExpr b) {
    return sym_div(std::move(a), std::move(b));
}
inline SymExpr neg(SymExpr a) {
    return sym_neg(std::move(a));
}
inline SymExpr fn(SymFunction k, SymExpr a) {
    return sym_function(k, std::move(a));
}
inline SymExpr sin(SymExpr a) {
    return fn(SymFunction::Sin, std::move(a));
}
inline SymExpr exp(SymExpr a) {
    return fn(SymFunction::Exp, std::move(a));
}
inline SymExpr log(SymExpr a) {
    return fn(SymFunction::Log, std::move(a));
}
inline SymExpr abs(SymExpr a) {
    return fn(SymFunction::Abs, std::move(a));
}

inline std::string text(const SymExpr& e) {
    return sym_to_text(e);
}

// One row of a table of expressions and the text each prints as.
struct TextCase {
    SymExpr e;
    const char* want;
};

inline void expect_texts(std::span<const TextCase> cases) {
    for (const TextCase& c : cases) {
        // SCOPED_TRACE adds the wanted text to any failure message, so a failing row in a long
        // table can be found.
        SCOPED_TRACE(c.want);
        EXPECT_EQ(text(c.e), c.want);
    }
}

}  // namespace ov::test
