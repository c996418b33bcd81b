/*
 * Tests of dense polynomials in x, whose coefficients are stored lowest degree first, so x**2 - 1
 * prints through coeffs as [-1, 0, 1]. expr_to_poly reports whether an expression is a polynomial
 * with rational coefficients, one with other symbols in its coefficients, or not a polynomial.
 * poly_coeff_exprs returns the coefficients of the second kind as expressions.
 */
#include "sym/poly.h"

#include <gtest/gtest.h>

#include "builders.h"

namespace ov::test {
namespace {

std::string coeffs(const Poly& p) {
    std::string out = "[";
    for (std::size_t i = 0; i < p.coefficients.size(); ++i) {
        if (i > 0) out += ", ";
        out += p.coefficients[i].get_str();
    }
    return out + "]";
}

// Expects a rational polynomial and, if there is none, falls back to an empty Poly in x so the
// test can continue after the failed EXPECT.
Poly poly_of(const SymExpr& e) {
    ExprToPoly r = expr_to_poly(e, SharedText("x"));
    EXPECT_EQ(r.outcome, PolyOutcome::Rational);
    return r.poly.value_or(poly_new(SharedText("x"), {}));
}

TEST(Poly, Operations) {
    const Poly p = poly_of(sub(pow(x(), n(2)), n(1)));
    const Poly x1 = poly_of(add({x(), n(1)}));
    struct Case {
        const char* name;
        Poly poly;
        const char* want;
    };
    // The zero polynomial is the empty list, as the derivative of a constant, x + 1 minus itself
    // and a product with zero show. poly_monic divides by the leading coefficient, so 3x + 1 gives
    // [1/3, 1].
    const Case cases[] = {
        {"x**2 - 1", p, "[-1, 0, 1]"},
        {"derivative", poly_diff(p), "[0, 2]"},
        {"monic of monic", poly_monic(p), "[-1, 0, 1]"},
        {"monic of 2x + 4", poly_monic(poly_of(add({mul({n(2), x()}), n(4)}))), "[2, 1]"},
        {"monic of 3x + 1", poly_monic(poly_of(add({mul({n(3), x()}), n(1)}))), "[1/3, 1]"},
        {"derivative of a constant", poly_diff(poly_of(n(7))), "[]"},
        {"derivative of zero", poly_diff(poly_of(n(0))), "[]"},
        {"(x + 1) - (x + 1)", poly_add(x1, poly_neg(x1).coefficients), "[]"},
        {"(x + 1)**0", poly_pow(x1, 0), "[1]"},
        {"(x + 1)**3", poly_pow(x1, 3), "[1, 3, 3, 1]"},
        {"(x + 1)(x**2 - 1)", poly_mul(x1, p.coefficients), "[-1, -1, 1, 1]"},
        {"times zero", poly_mul(x1, {}), "[]"},
        {"5 in x", poly_of(n(5)), "[5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(coeffs(c.poly), c.want);
        EXPECT_EQ(c.poly.generator.view(), "x");
    }
}

TEST(Poly, FromExpressions) {
    const SharedText gx("x");
    // Exponent 513 is refused while 512 converts to 513 coefficients, so the largest degree
    // accepted here is 512.
    EXPECT_EQ(expr_to_poly(pow(x(), n(513)), gx).outcome, PolyOutcome::NotPolynomial);
    EXPECT_EQ(expr_to_poly(pow(x(), q(1, 2)), gx).outcome, PolyOutcome::NotPolynomial);
    EXPECT_EQ(expr_to_poly(pow(x(), n(-1)), gx).outcome, PolyOutcome::NotPolynomial);
    EXPECT_EQ(expr_to_poly(mul({sin(x()), x()}), gx).outcome, PolyOutcome::NotPolynomial);

    const ExprToPoly big = expr_to_poly(pow(x(), n(512)), gx);
    ASSERT_EQ(big.outcome, PolyOutcome::Rational);
    EXPECT_EQ(big.poly->coefficients.size(), 513u);

    EXPECT_EQ(expr_to_poly(mul({sin(y()), x()}), gx).outcome, PolyOutcome::NotRational);
    // Coefficients that hold other symbols still come back as expressions: here 0 and sin(y) for
    // degrees 0 and 1.
    const auto list = poly_coeff_exprs(mul({sin(y()), x()}), "x");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(text((*list)[0]), "0");
    EXPECT_EQ(text((*list)[1]), "sin(y)");

    // (a*x + 1)**2 in x: coefficients 1, 2*a, a**2.
    const auto sq = poly_coeff_exprs(pow(add({mul({sym("a"), x()}), n(1)}), n(2)), "x");
    ASSERT_TRUE(sq.has_value());
    ASSERT_EQ(sq->size(), 3u);
    EXPECT_EQ(text((*sq)[1]), "2*a");
    EXPECT_EQ(text((*sq)[2]), "a**2");
    EXPECT_TRUE(expr_has_symbol(sin(x()), "x"));
    // Names must match whole, so x does not count as xx.
    EXPECT_FALSE(expr_has_symbol(sin(x()), "xx"));
}

}  // namespace
}  // namespace ov::test
