// The printed forms double as the oracle for the canonical constructors: each row is built
// through sym_add / sym_mul / sym_pow / sym_function and must print exactly as sympy would.
#include <gtest/gtest.h>

#include "builders.h"
#include "sym/poly.h"

namespace ov::test {
namespace {

// One row: the exact text the printer must give, and the expression built through the test
// builders whose printed form is compared with it.
struct Case {
    const char* want;
    SymExpr e;
};

// Several rows build their terms in a different order or shape than they print. For example,
// sin(x) before x gives "x + sin(x)", and the negation of x + y gives "-x - y". So a row fails
// when a constructor stops producing canonical form, not only when the printer changes.
TEST(SymPrinter, PrintsCanonicalForms) {
    using F = SymFunction;
    const Case cases[] = {
        {"7", n(7)},
        {"-7", n(-7)},
        {"1/2", q(1, 2)},
        {"-3/4", q(-3, 4)},
        {"x**2 + 2*x + 1", add({pow(x(), n(2)), mul({n(2), x()}), n(1)})},
        {"x - 1", sub(x(), n(1))},
        {"-x + 1", sub(n(1), x())},
        {"x + y", add({x(), y()})},
        {"x*y + x", add({mul({x(), y()}), x()})},
        {"x**3 + sqrt(x)", add({pow(x(), n(3)), pow(x(), q(1, 2))})},
        {"x + sin(x)", add({sin(x()), x()})},
        {"1 + 1/x", add({n(1), pow(x(), n(-1))})},
        {"x + 1/x", add({x(), pow(x(), n(-1))})},
        {"-x", neg(x())},
        {"-2*x", mul({n(-2), x()})},
        {"x/2", div(x(), n(2))},
        {"-x/2", div(neg(x()), n(2))},
        {"2*x/3", mul({q(2, 3), x()})},
        {"x/y", div(x(), y())},
        {"x/(2*y)", div(x(), mul({n(2), y()}))},
        {"1/(x*y)", div(n(1), mul({x(), y()}))},
        {"-1/x", mul({n(-1), pow(x(), n(-1))})},
        {"x/(x + 1)", div(x(), add({x(), n(1)}))},
        {"x*(x + 1)", mul({x(), add({x(), n(1)})})},
        {"2/x**2", div(n(2), pow(x(), n(2)))},
        {"y*x**2", mul({pow(x(), n(2)), y()})},
        {"1/x", pow(x(), n(-1))},
        {"x**(-2)", pow(x(), n(-2))},
        {"sqrt(x)", pow(x(), q(1, 2))},
        {"1/sqrt(x)", pow(x(), q(-1, 2))},
        {"sqrt(2)", pow(n(2), q(1, 2))},
        {"sqrt(2)/2", mul({q(1, 2), pow(n(2), q(1, 2))})},
        {"2*sqrt(2)", mul({n(2), pow(n(2), q(1, 2))})},
        {"(-8)**(1/3)", pow(n(-8), q(1, 3))},
        {"(1/2)**x", pow(q(1, 2), x())},
        {"sqrt(x*y)", pow(mul({x(), y()}), q(1, 2))},
        {"(x + 1)**2", pow(add({x(), n(1)}), n(2))},
        {"sqrt(x**3)", pow(pow(x(), n(3)), q(1, 2))},
        {"exp(x)", exp(x())},
        {"E", E()},
        {"exp(2)", exp(n(2))},
        {"pi/2", div(pi(), n(2))},
        {"sin(pi/5)", sin(div(pi(), n(5)))},
        {"Abs(x)", abs(x())},
        {"zoo", zoo()},
        {"nan", nan()},
        // Exponent forms beyond the table: symbolic and compound exponents.
        {"2**x", pow(n(2), x())},
        {"x**pi", pow(x(), pi())},
        {"x**(y + 1)", pow(x(), add({y(), n(1)}))},
        {"2**(sin(x))", pow(n(2), sin(x()))},
        {"x**(3/2)", pow(x(), q(3, 2))},
        {"2**(1/3)", pow(n(2), q(1, 3))},
        {"sin(x + 1)", fn(F::Sin, add({x(), n(1)}))},
        {"-x - y", neg(add({x(), y()}))},
    };
    // Every row runs even after a failure, since EXPECT_EQ does not stop the test, and
    // SCOPED_TRACE names the expected text of the failing row in the report.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(text(c.e), c.want);
    }
}

// A polynomial turns into an expression that prints like the sum built by hand in the first test.
TEST(SymPrinter, PolynomialExpressionForm) {
    const Poly p = poly_new(SharedText("x"), {mpq_class(1), mpq_class(2), mpq_class(1)});
    EXPECT_EQ(text(poly_as_expr(p)), "x**2 + 2*x + 1");
    // An all-zero coefficient list leaves the polynomial with no coefficients at all, and that
    // empty polynomial prints as "0" rather than an empty string.
    const Poly zero = poly_new(SharedText("x"), {mpq_class(0), mpq_class(0)});
    EXPECT_TRUE(zero.coefficients.empty());
    EXPECT_EQ(text(poly_as_expr(zero)), "0");
}

}  // namespace
}  // namespace ov::test
