/*
 * Tests the layer between Python runtime values and the symbolic library. It covers arithmetic on
 * expression and polynomial values, truthiness, equality and conversions, the sympy_call entry
 * point for module functions, and the methods of expressions and polynomials. Each operation runs
 * while a Case table is built. shown then turns its result into "type repr" or "Kind: message", so
 * one string comparison checks the type, the value or the error. Polynomials are made from
 * coefficient lists or through Poly. One with a symbolic coefficient checks which operations keep
 * the polynomial type and which fall back to a plain expression.
 */
#include "pysym/sympy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "py/arith.h"
#include "py/big_values.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "py/power.h"
#include "py/text.h"
#include "pysym/runtime_hooks.h"
#include "pysym/sym_convert.h"
#include "pysym/sym_value.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "sym/sum_product.h"

namespace ov {
namespace {

PyValue symbol(const char* name) {
    return sym_to_py(SymExpr::symbol(name));
}
PyValue x() {
    return symbol("x");
}
PyValue expr(SymExpr e) {
    return sym_to_py(std::move(e));
}
SymExpr sx() {
    return SymExpr::symbol("x");
}

// On failure the error is recorded and a default PyValue is returned; the S(None) case shows that
// this value is None. Later steps in the test still run.
PyValue call(std::string_view name, std::vector<PyValue> args) {
    PyResult r = sympy_call(name, args);
    EXPECT_TRUE(r.ok()) << name << ": " << (r.ok() ? "" : r.error().message());
    return r.ok() ? std::move(r).value() : PyValue();
}

// The repr of a result, or "Kind: message" for an error.
std::string shown(const PyResult& r) {
    // For example, an integer sum prints as "Expr 5" and a degree as "int 2".
    if (r.ok()) return std::string(type_name(r.value())) + " " + py_repr(r.value());
    return std::string(error_kind_name(r.error().kind())) + ": " + r.error().message();
}

// Coefficients are listed lowest degree first. In x, {1, 0, 1} is x**2 + 1, {4, 2} is 2*x + 4, and
// an empty list is the zero polynomial.
PyValue poly(const char* generator, std::vector<long> coefficients) {
    Coefficients v;
    for (long c : coefficients) v.emplace_back(c);
    return poly_to_py(poly_new(SharedText(generator), std::move(v)));
}

// a*x + 1 in x: a polynomial with an irrational coefficient.
PyValue irrational_poly() {
    // Going through Poly from an expression keeps the symbol a inside a coefficient. The Functions
    // test shows such coefficients are stored as expressions.
    const SymExpr ax1 = sym_add({sym_mul({SymExpr::symbol("a"), sx()}), SymExpr::integer(1)});
    return call("Poly", {expr(ax1), new_str("x")});
}

// result is computed when the table is built, before any check runs. want is the expected output
// of shown.
struct Case {
    const char* name;
    PyResult result;
    const char* want;
};

void expect_cases(std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(c.result), c.want);
    }
}

TEST(SymOperators, ExpressionAndPolynomialPaths) {
    const PyValue px = poly("x", {0, 1});
    // Results that stay polynomial keep the Poly type. A non-polynomial term, a negative or
    // fractional exponent, division, or an exponent of 513 gives an Expr instead, while x ** 512
    // stays a Poly. Division by zero, including 0/0, gives zoo rather than an error.
    const Case cases[] = {
        {"x / 0", py_truediv(x(), new_int(0)), "Expr zoo"},
        {"0 / 0", py_truediv(expr(SymExpr::integer(0)), expr(SymExpr::integer(0))), "Expr zoo"},
        {"Expr 2 + 3", py_add(expr(SymExpr::integer(2)), new_int(3)), "Expr 5"},
        {"Expr 2 + 'a'", py_add(expr(SymExpr::integer(2)), new_str("a")),
         "Type: unsupported operand for +"},
        {"x * 0.5", py_mul(x(), new_float(0.5)), "Expr x/2"},
        {"x - x", py_sub(x(), x()), "Expr 0"},
        {"x ** 2", py_pow(x(), new_int(2)), "Expr x**2"},
        {"Poly x + x", py_add(px, x()), "Poly Poly(2*x, x, domain='QQ')"},
        {"Poly x + sin(x)", py_add(px, expr(sym_function(SymFunction::Sin, sx()))),
         "Expr x + sin(x)"},
        {"1 - Poly x", py_sub(new_int(1), px), "Poly Poly(-x + 1, x, domain='QQ')"},
        {"Poly x * Poly x", py_mul(px, px), "Poly Poly(x**2, x, domain='QQ')"},
        {"Poly x ** 3", py_pow(px, new_int(3)), "Poly Poly(x**3, x, domain='QQ')"},
        {"Poly x ** 513", py_pow(px, new_int(513)), "Expr x**513"},
        {"Poly x ** -1", py_pow(px, new_int(-1)), "Expr 1/x"},
        {"Poly x ** 1/2", py_pow(px, new_float(0.5)), "Expr sqrt(x)"},
        {"2 ** Poly x", py_pow(new_int(2), px), "Expr 2**x"},
        {"Poly x / 2", py_truediv(px, new_int(2)), "Expr x/2"},
        {"Poly x + 'a'", py_add(px, new_str("a")), "Type: cannot use str as an expression"},
        {"Expr + [1]", py_add(x(), new_list({new_int(1)})), "Type: unsupported operand for +"},
    };
    expect_cases(cases);
    // x**512 needs coefficients for degrees 0 through 512, hence 513 entries.
    const PyResult big = py_pow(px, new_int(512));
    ASSERT_TRUE(big.ok());
    EXPECT_EQ(poly_of(big.value()).coefficients.size(), 513u);
}

TEST(SymOperators, MendedPolynomialPaths) {
    // Two generators: the general path, never y's coefficients relabelled as x's.
    const PyValue p = irrational_poly();
    // With a symbolic coefficient only negation stays a Poly; adding a number, subtraction,
    // multiplication and powers all return Expr. Poly(p, y) keeps the whole a*x + 1 as a constant
    // in y. In contrast, the Poly(Poly, y) case in the Functions test moves the coefficients onto
    // y.
    const Case cases[] = {
        {"Poly x + Poly y", py_add(poly("x", {0, 1}), poly("y", {0, 1})), "Expr x + y"},
        {"Poly x * Poly y", py_mul(poly("x", {1, 1}), poly("y", {0, 1})), "Expr y*(x + 1)"},
        // Irrational coefficients are not the zero polynomial anywhere.
        {"repr", PyResult(p), "Poly Poly(a*x + 1, x, domain='QQ')"},
        {"-p", py_neg(p), "Poly Poly(-a*x - 1, x, domain='QQ')"},
        {"p + 1", py_add(p, new_int(1)), "Expr a*x + 2"},
        {"p - p", py_sub(p, p), "Expr 0"},
        {"p * x", py_mul(p, poly("x", {0, 1})), "Expr x*(a*x + 1)"},
        {"p ** 2", py_pow(p, new_int(2)), "Expr (a*x + 1)**2"},
        {"Poly(p, y)", sympy_call("Poly", std::vector<PyValue>{p, new_str("y")}),
         "Poly Poly(a*x + 1, y, domain='QQ')"},
        {"p.degree()", poly_method(p, "degree", {}), "int 1"},
        {"p.as_expr()", poly_method(p, "as_expr", {}), "Expr a*x + 1"},
        {"p.monic()", poly_method(p, "monic", {}),
         "Unsupported: method .monic of a polynomial with irrational coefficients"},
    };
    expect_cases(cases);
    // Such a polynomial is truthy and prints its expression text. It compares equal to a second
    // one built the same way, but not to the constant polynomial 1.
    EXPECT_TRUE(py_truthy(p));
    EXPECT_EQ(poly_expr_text(p), "a*x + 1");
    EXPECT_TRUE(py_eq(p, irrational_poly()));
    EXPECT_FALSE(py_eq(p, poly("x", {1})));
}

TEST(SymOperators, RuntimeBranches) {
    const PyValue half = expr(SymExpr::rational(1, 2));
    EXPECT_EQ(py_repr(half), "1/2");
    EXPECT_EQ(py_str(x()), "x");
    // 1/2 equals 0.5 exactly because 0.5 has an exact binary form.
    EXPECT_TRUE(py_eq(half, new_float(0.5)));
    EXPECT_TRUE(py_eq(x(), x()));
    EXPECT_FALSE(py_eq(x(), new_str("x")));
    EXPECT_FALSE(py_eq(expr(SymExpr::rational(1, 10)), new_float(0.1)));  // 0.1 is binary
    // A zero integer expression and the zero polynomial are both falsy.
    EXPECT_FALSE(py_truthy(expr(SymExpr::integer(0))));
    EXPECT_TRUE(py_truthy(x()));
    EXPECT_FALSE(py_truthy(poly("x", {0})));
    EXPECT_EQ(shown(py_neg(x())), "Expr -x");
    EXPECT_EQ(py_to_f64(half).value(), 0.5);
    EXPECT_EQ(py_to_f64(x()).error().message(), "Cannot convert expression to float");
    // expr_plain_value gives a double only when the expression reduces to a number, so sqrt(4)
    // yields 2.0 and x yields nothing.
    EXPECT_EQ(expr_plain_value(expr(sym_sqrt(SymExpr::integer(4)))), 2.0);
    EXPECT_FALSE(expr_plain_value(x()).has_value());
    EXPECT_EQ(expr_rational_value(half), mpq_class(1, 2));
    EXPECT_EQ(poly_repr(poly("x", {1, 0, 1})), "Poly(x**2 + 1, x, domain='QQ')");
}

TEST(SymOperators, ReachedThroughTheRuntime) {
    // int() and method calls hand symbolic values to this module (JSON: the bridge's tests).
    EXPECT_EQ(shown(py_int(expr(SymExpr::rational(-7, 2)))), "int -3");
    EXPECT_EQ(shown(py_call_method(poly("x", {1, 0, 1}), "degree", {})), "int 2");
    EXPECT_EQ(shown(py_call_method(expr(sym_sqrt(SymExpr::integer(2))), "evalf", {})),
              "float 1.4142135623730951");
}

TEST(Sympy, Functions) {
    const PyValue x3 = expr(sym_pow(sx(), SymExpr::integer(3)));
    // Lower-case abs is not a module name here. N returns a float, or a complex for sqrt(-1), with
    // NaN parts when there is no numeric value. diff takes variable and count pairs: a count of 0
    // or -1 leaves x**3 unchanged, and 2.7 acts as 2, giving 6*x. For x**3*y, two x steps give
    // 6*x*y, then one y step gives 6*x. Poly needs a generator and accepts a str or a symbol, and
    // 1.5 becomes the exact constant 3/2.
    const Case cases[] = {
        {"sqrt(8)", sympy_call("sqrt", std::vector<PyValue>{new_int(8)}), "Expr 2*sqrt(2)"},
        {"sin(0)", sympy_call("sin", std::vector<PyValue>{new_int(0)}), "Expr 0"},
        {"Abs(-x)", sympy_call("Abs", std::vector<PyValue>{py_neg(x()).value()}), "Expr Abs(x)"},
        {"abs is no name", sympy_call("abs", std::vector<PyValue>{x()}), "Unsupported: sympy.abs"},
        {"foo", sympy_call("foo", std::vector<PyValue>{}), "Unsupported: sympy.foo"},
        {"N(sqrt(-1))", sympy_call("N", std::vector<PyValue>{expr(sym_sqrt(SymExpr::integer(-1)))}),
         "complex (nan+nanj)"},
        {"N(x)", sympy_call("N", std::vector<PyValue>{x()}), "float nan"},
        {"N(zoo)", sympy_call("N", std::vector<PyValue>{expr(SymExpr::complex_infinity())}),
         "float nan"},
        {"N(3)", sympy_call("N", std::vector<PyValue>{new_int(3)}), "float 3.0"},
        {"N(1/3)", sympy_call("N", std::vector<PyValue>{new_fraction(mpq_class(1, 3))}),
         "float 0.3333333333333333"},
        {"S(2)", sympy_call("S", std::vector<PyValue>{new_int(2)}), "Expr 2"},
        {"S(Poly)", sympy_call("S", std::vector<PyValue>{poly("x", {1, 1})}),
         "Poly Poly(x + 1, x, domain='QQ')"},
        {"S(None)", sympy_call("S", std::vector<PyValue>{PyValue()}),
         "Type: cannot use NoneType as an expression"},
        {"sign(-3/4)", sympy_call("sign", std::vector<PyValue>{expr(SymExpr::rational(-3, 4))}),
         "Expr -1"},
        {"sign(pi - 4)",
         sympy_call("sign",
                    std::vector<PyValue>{expr(sym_add({SymExpr::pi(), SymExpr::integer(-4)}))}),
         "Expr -1"},
        {"sign('a')", sympy_call("sign", std::vector<PyValue>{new_str("a")}),
         "Type: sign() of this value"},
        {"sign(x)", sympy_call("sign", std::vector<PyValue>{x()}), "Unsupported: sign"},
        {"prod([])", sympy_call("prod", std::vector<PyValue>{new_list({})}), "Expr 1"},
        {"prod([2, 3])",
         sympy_call("prod", std::vector<PyValue>{new_list({new_int(2), new_int(3)})}), "Expr 6"},
        {"prod(5)", sympy_call("prod", std::vector<PyValue>{new_int(5)}),
         "Type: object is not iterable"},
        {"diff(x**3, x, 0)", sympy_call("diff", std::vector<PyValue>{x3, x(), new_int(0)}),
         "Expr x**3"},
        {"diff(x**3, 'x', 2.7)",
         sympy_call("diff", std::vector<PyValue>{x3, new_str("x"), new_float(2.7)}), "Expr 6*x"},
        {"diff(x**3*y, x, 2, y)",
         sympy_call("diff", std::vector<PyValue>{py_mul(x3, symbol("y")).value(), x(), new_int(2),
                                                 symbol("y")}),
         "Expr 6*x"},
        {"diff(x**3, x, -1)", sympy_call("diff", std::vector<PyValue>{x3, x(), new_int(-1)}),
         "Expr x**3"},
        {"diff(f)", sympy_call("diff", std::vector<PyValue>{x3}), "Type: diff() needs a variable"},
        {"diff(f, 3)", sympy_call("diff", std::vector<PyValue>{x3, new_int(3)}),
         "Type: a variable is expected"},
        {"Poly(x**2 + 1)", sympy_call("Poly", std::vector<PyValue>{x3}),
         "Unsupported: Poly without a generator"},
        {"Poly(sin(x), x)",
         sympy_call("Poly", std::vector<PyValue>{expr(sym_function(SymFunction::Sin, sx())), x()}),
         "Other: PolynomialError"},
        {"Poly(x**3, 'x')", sympy_call("Poly", std::vector<PyValue>{x3, new_str("x")}),
         "Poly Poly(x**3, x, domain='QQ')"},
        {"Poly(Poly, y)", sympy_call("Poly", std::vector<PyValue>{poly("x", {1, 2}), new_str("y")}),
         "Poly Poly(2*y + 1, y, domain='QQ')"},
        {"Poly(1.5, x)", sympy_call("Poly", std::vector<PyValue>{new_float(1.5), x()}),
         "Poly Poly(3/2, x, domain='QQ')"},
        {"Poly(x, 2)", sympy_call("Poly", std::vector<PyValue>{x(), new_int(2)}),
         "Type: a variable is expected"},
    };
    expect_cases(cases);

    // Reading a*x + 1 in x fills coefficient_exprs with 1 then a, constant term first, and leaves
    // the rational coefficients empty.
    const PyValue p = irrational_poly();
    const SharedExprs& list = *poly_of(p).coefficient_exprs;
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(py_repr(expr(list.items()[0])), "1");
    EXPECT_EQ(py_repr(expr(list.items()[1])), "a");
    EXPECT_TRUE(poly_of(p).coefficients.empty());
}

TEST(Sympy, ReadsText) {
    // S on a string reads written math: 2x means 2*x, ^ is a power, and sin^2(x) becomes
    // sin(x)**2. Only x, y, z and t are known names, and division by zero in the text is a Value
    // error.
    const Case cases[] = {
        {"S(2x^2 + 3x - 1)", sympy_call("S", std::vector<PyValue>{new_str("2x^2 + 3x - 1")}),
         "Expr 2*x**2 + 3*x - 1"},
        {"S(sin^2(x))", sympy_call("S", std::vector<PyValue>{new_str("sin^2(x)")}),
         "Expr sin(x)**2"},
        {"S(a)", sympy_call("S", std::vector<PyValue>{new_str("a")}),
         "Value: unknown name 'a' (this capability uses x, y, z, t)"},
        {"S(1/0)", sympy_call("S", std::vector<PyValue>{new_str("1/0")}),
         "Value: division by zero in the expression"},
    };
    expect_cases(cases);
}

TEST(Sympy, MendedArgumentsAndCounts) {
    // Every function without its first argument says so, not only diff, Poly and prod.
    for (const char* name :
         {"sqrt", "sin", "Abs", "log", "N", "S", "sign", "prod", "diff", "Poly"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(shown(sympy_call(name, {})),
                  std::string("Type: sympy.") + name + "() missing an argument");
    }
    const PyValue x2 = expr(sym_pow(sx(), SymExpr::integer(2)));
    const PyValue ex = expr(sym_function(SymFunction::Exp, sx()));
    // A count of exactly 1000 runs, while counts above it are refused whether given as an int or
    // as a huge float. A NaN count is accepted. exp(x) is its own derivative, so any accepted
    // count gives exp(x).
    const Case cases[] = {
        // Stops once the derivative is 0; the count is still within the bound.
        {"x**2 1000 times", sympy_call("diff", std::vector<PyValue>{x2, x(), new_int(1000)}),
         "Expr 0"},
        {"exp 1000 times", sympy_call("diff", std::vector<PyValue>{ex, x(), new_int(1000)}),
         "Expr exp(x)"},
        {"1001 times", sympy_call("diff", std::vector<PyValue>{x2, x(), new_int(1001)}),
         "Unsupported: diff() count above 1000"},
        {"2**64 times", sympy_call("diff", std::vector<PyValue>{ex, x(), new_float(1e300)}),
         "Unsupported: diff() count above 1000"},
        {"nan times", sympy_call("diff", std::vector<PyValue>{ex, x(), new_float(NAN)}),
         "Expr exp(x)"},
        // Exact powers stop at the integer size limit instead of growing without bound.
        {"3 ** 2**40", py_pow(expr(SymExpr::integer(3)), new_int(std::int64_t{1} << 40)),
         "Expr 3**1099511627776"},
    };
    expect_cases(cases);
}

TEST(SymMethods, ExpressionMethods) {
    const PyValue x1 = py_add(x(), new_int(1)).value();
    const PyValue xy = py_add(x(), py_mul(new_int(2), symbol("y")).value()).value();
    // A dict subs swaps x + 2*y into y + 2*x, so both replacements apply at once; doing x -> y
    // first would give 3*y before y -> x ran. Dict keys may be str names. Keys that are not
    // variables and values that are strings are refused.
    const Case cases[] = {
        {"x.has(x + 1)", expr_method(x(), "has", std::vector<PyValue>{x1}), "bool False"},
        {"(x + 1).has(x)", expr_method(x1, "has", std::vector<PyValue>{x()}), "bool True"},
        {"(x + 1).has(2)", expr_method(x1, "has", std::vector<PyValue>{new_int(1)}), "bool False"},
        {"has()", expr_method(x1, "has", {}), "bool False"},
        {"subs pair", expr_method(xy, "subs", std::vector<PyValue>{x(), new_int(3)}),
         "Expr 2*y + 3"},
        {"subs dict swap",
         expr_method(xy, "subs",
                     std::vector<PyValue>{new_dict({{x(), symbol("y")}, {new_str("y"), x()}})}),
         "Expr y + 2*x"},
        {"subs()", expr_method(xy, "subs", {}), "Type: .subs() missing an argument"},
        {"subs(5)", expr_method(xy, "subs", std::vector<PyValue>{new_int(5)}),
         "Type: subs() arguments"},
        {"subs({1: 2})",
         expr_method(xy, "subs", std::vector<PyValue>{new_dict({{new_int(1), new_int(2)}})}),
         "Type: a variable is expected"},
        {"subs(x, 'a')", expr_method(xy, "subs", std::vector<PyValue>{x(), new_str("a")}),
         "Type: cannot use str as an expression"},
        {"diff", expr_method(py_mul(x1, x1).value(), "diff", std::vector<PyValue>{x()}),
         "Expr 2*x + 2"},
        {"evalf", expr_method(expr(SymExpr::pi()), "evalf", {}), "float 3.141592653589793"},
        {"expand", expr_method(py_pow(x1, new_int(2)).value(), "expand", {}),
         "Expr x**2 + 2*x + 1"},
        {"as_expr", expr_method(x1, "as_expr", {}), "Expr x + 1"},
        {"simplify", expr_method(x1, "simplify", {}), "Unsupported: expression method .simplify"},
    };
    expect_cases(cases);
}

TEST(SymMethods, PolynomialMethods) {
    const PyValue p = poly("x", {1, 0, 1});
    const PyValue zero = poly("x", {});
    // The zero polynomial has degree float -inf, and monic leaves it as 0. monic divides by the
    // leading coefficient, so 2*x + 4 becomes x + 2. eval stays exact for rationals (at 1/2, 1/4 +
    // 1 = 5/4) but gives a float at a float point, and a symbol cannot be a point.
    const Case cases[] = {
        {"degree", poly_method(p, "degree", {}), "int 2"},
        {"degree of 0", poly_method(zero, "degree", {}), "float -inf"},
        {"as_expr", poly_method(p, "as_expr", {}), "Expr x**2 + 1"},
        {"monic", poly_method(poly("x", {4, 2}), "monic", {}), "Poly Poly(x + 2, x, domain='QQ')"},
        {"monic of 0", poly_method(zero, "monic", {}), "Poly Poly(0, x, domain='QQ')"},
        {"diff", poly_method(p, "diff", {}), "Poly Poly(2*x, x, domain='QQ')"},
        {"eval at 2", poly_method(p, "eval", std::vector<PyValue>{new_int(2)}), "Expr 5"},
        {"eval at 1/2", poly_method(p, "eval", std::vector<PyValue>{new_fraction(mpq_class(1, 2))}),
         "Expr 5/4"},
        {"eval at 2.0", poly_method(p, "eval", std::vector<PyValue>{new_float(2.0)}), "float 5.0"},
        {"eval at x", poly_method(p, "eval", std::vector<PyValue>{x()}),
         "Type: Cannot convert expression to float"},
        {"eval()", poly_method(p, "eval", {}), "Type: eval() needs a point"},
        {"roots", poly_method(p, "roots", {}), "Unsupported: polynomial method .roots"},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace ov
