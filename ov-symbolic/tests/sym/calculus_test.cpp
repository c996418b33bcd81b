/*
 * Tests of differentiation, simultaneous substitution, expansion and numeric evaluation, each
 * checked through printed text or an evaluation outcome. Derivatives are taken with respect to x
 * through the helper d. Each evaluation row goes through both the strict walk sym_to_f64 and the
 * looser sym_evalf, with variable values supplied by a map-backed SymLookup.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "builders.h"
#include "sym/evaluate.h"

namespace ov::test {
namespace {

// Differentiates only with respect to the symbol named x, so any other symbol is a constant; for
// example, sin(y) gives 0.
SymExpr d(const SymExpr& e) {
    return sym_diff(e, "x");
}

TEST(SymDiff, Derivatives) {
    using F = SymFunction;
    // Applies each function kind to the bare variable, so every derivative rule is checked without
    // a chain-rule factor.
    const auto f = [](F k) { return fn(k, x()); };
    const TextCase cases[] = {
        {d(pow(x(), x())), "(log(x) + 1)*x**x"},
        {d(pow(n(2), x())), "2**x*log(2)"},
        {d(pow(x(), n(3))), "3*x**2"},
        {d(sin(y())), "0"},
        {d(sin(mul({n(2), x()}))), "2*cos(2*x)"},
        {d(zoo()), "nan"},
        {d(pi()), "0"},
        {d(mul({x(), y()})), "y"},
        {d(mul({x(), sin(x())})), "x*cos(x) + sin(x)"},
        {d(add({pow(x(), n(2)), mul({n(3), x()}), n(-1)})), "2*x + 3"},
        {d(f(F::Sin)), "cos(x)"},
        {d(f(F::Cos)), "-sin(x)"},
        {d(f(F::Tan)), "tan(x)**2 + 1"},
        {d(f(F::Sec)), "tan(x)*sec(x)"},
        {d(f(F::Csc)), "-csc(x)*cot(x)"},
        {d(f(F::Cot)), "-cot(x)**2 - 1"},
        {d(f(F::Asin)), "1/sqrt(-x**2 + 1)"},
        {d(f(F::Acos)), "-1/sqrt(-x**2 + 1)"},
        {d(f(F::Atan)), "1/(x**2 + 1)"},
        {d(f(F::Sinh)), "cosh(x)"},
        {d(f(F::Cosh)), "sinh(x)"},
        {d(f(F::Tanh)), "-tanh(x)**2 + 1"},
        {d(f(F::Exp)), "exp(x)"},
        {d(f(F::Log)), "1/x"},
        {d(f(F::Abs)), "x/Abs(x)"},
    };
    expect_texts(cases);
}

TEST(SymSubs, SimultaneousAndCanonical) {
    // Checks that both names are replaced at once: x becomes y and y becomes x, so x + 2*y prints
    // as y + 2*x. Replacing one name after the other would have collapsed it through 3*y.
    const SubsPairs swap = {{SharedText("x"), y()}, {SharedText("y"), x()}};
    // Two pairs name x; the expected 9 from x**2 shows that the first pair, x to 3, is the one
    // applied.
    const SubsPairs three = {{SharedText("x"), n(3)}, {SharedText("x"), n(4)}};
    const SubsPairs zero = {{SharedText("x"), n(0)}};
    // A name that does not occur in the expression leaves the expression unchanged.
    const SubsPairs absent = {{SharedText("w"), n(1)}};
    const TextCase cases[] = {
        {sym_subs(add({x(), mul({n(2), y()})}), swap), "y + 2*x"},
        {sym_subs(pow(x(), n(2)), three), "9"},
        {sym_subs(sin(x()), zero), "0"},
        {sym_subs(div(n(1), x()), zero), "zoo"},
        {sym_subs(add({x(), sin(y())}), absent), "x + sin(y)"},
    };
    expect_texts(cases);
}

TEST(SymExpand, DistributesProductsAndWholePowers) {
    // (x + 1)**65 stays unexpanded while the 64th power expands into all its terms, so whole
    // powers are distributed only up to exponent 64; negative powers are left alone.
    const SymExpr x1 = add({x(), n(1)});
    const TextCase cases[] = {
        {sym_expand(pow(x1, n(2))), "x**2 + 2*x + 1"},
        {sym_expand(pow(x1, n(65))), "(x + 1)**65"},
        {sym_expand(pow(x1, n(-2))), "(x + 1)**(-2)"},
        {sym_expand(mul({n(2), add({x(), y()})})), "2*x + 2*y"},
        {sym_expand(mul({x(), x1})), "x**2 + x"},
        {sym_expand(sin(mul({x(), x1}))), "sin(x**2 + x)"},
        {expand_product(x1, sub(x(), n(1))), "x**2 - 1"},
    };
    expect_texts(cases);
    const SymExpr big = sym_expand(pow(x1, n(64)));
    ASSERT_TRUE(big.is(SymKind::Add));
    // A degree-64 binomial has 65 terms, one for each power of x from 0 to 64.
    EXPECT_EQ(big.items().size(), 65u);
}

// Supplies variable values from a map and returns nullopt for a name it lacks. In the unbound row
// below, that makes the strict walk fail with NotFinite and sym_evalf fail with NoValue.
class Bindings final : public SymLookup {
  public:
    explicit Bindings(std::map<std::string, double> v) : values_(std::move(v)) {}
    std::optional<double> value_of(std::string_view name) const override {
        // A std::map keyed by std::string with the default comparator cannot look up a string_view
        // directly, so a temporary string is built for each lookup.
        auto it = values_.find(std::string(name));
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }

  private:
    std::map<std::string, double> values_;
};

TEST(SymEvaluate, StrictAndSympyWalks) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr auto NotFinite = EvalFailure::NotFinite;
    constexpr auto Domain = EvalFailure::Domain;
    constexpr auto NoValue = EvalFailure::NoValue;
    constexpr auto NotReal = EvalFailure::NotReal;
    // Each row gives the expected result of both walks: a value when the walk succeeds, or the
    // failure kind when the optional is empty. The failure field is ignored whenever a value is
    // present.
    struct Row {
        const char* name;
        SymExpr e;
        std::map<std::string, double> at;
        std::optional<double> strict;  // nothing: fails with strict_failure
        EvalFailure strict_failure;
        std::optional<double> sympy;
        EvalFailure sympy_failure;
    };
    const Row rows[] = {
        {"sqrt(-4)", pow(n(-4), q(1, 2)), {}, {}, Domain, {}, NotReal},
        {"log(0)", log(x()), {{"x", 0.0}}, {}, NotFinite, -kInf, NotFinite},
        {"log(-1)", log(x()), {{"x", -1.0}}, {}, Domain, {}, NotReal},
        {"exp(1000)", exp(x()), {{"x", 1000.0}}, {}, NotFinite, kInf, NotFinite},
        {"x + 1 unbound", add({x(), n(1)}), {}, {}, NotFinite, {}, NoValue},
        {"zoo", zoo(), {}, {}, NotFinite, {}, NoValue},
        {"(-8)**3", pow(x(), n(3)), {{"x", -8.0}}, -512.0, NotFinite, -512.0, NotFinite},
        {"(-8)**(1/3)", pow(x(), q(1, 3)), {{"x", -8.0}}, {}, Domain, {}, NotReal},
        {"0**-1", pow(x(), n(-1)), {{"x", 0.0}}, {}, NotFinite, {}, NotFinite},
        {"csc(0)", fn(SymFunction::Csc, x()), {{"x", 0.0}}, {}, NotFinite, {}, NotFinite},
        {"asin(2)", fn(SymFunction::Asin, x()), {{"x", 2.0}}, {}, Domain, {}, NotReal},
        {"pi/2 + E",
         add({div(pi(), n(2)), E()}),
         {},
         1.5707963267948966 + 2.718281828459045,
         NotFinite,
         1.5707963267948966 + 2.718281828459045,
         NotFinite},
        {"10**400", pow(n(10), n(400)), {}, {}, NotFinite, std::nan(""), NotFinite},
        {"x**2**40 clamps",
         pow(x(), pow(n(2), n(40))),
         {{"x", 1.0}},
         {},
         NotFinite,
         1.0,
         NotFinite},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Bindings at(r.at);
        const EvalOutcome strict = sym_to_f64(r.e, at);
        if (r.strict) {
            ASSERT_TRUE(strict.ok());
            // The comparison is exact, so the strict walk must reproduce the expected double bit
            // for bit; for example, pi/2 + E must match that sum in that order.
            EXPECT_EQ(strict.value(), *r.strict);
        } else {
            ASSERT_FALSE(strict.ok());
            EXPECT_EQ(strict.failure(), r.strict_failure);
        }
        const EvalOutcome sympy = sym_evalf(r.e, at);
        if (r.sympy) {
            ASSERT_TRUE(sympy.ok());
            // NaN never compares equal to itself, so a NaN expectation, such as 10**400 under
            // sym_evalf, is checked with isnan instead of EXPECT_EQ.
            if (std::isnan(*r.sympy)) {
                EXPECT_TRUE(std::isnan(sympy.value()));
            } else {
                EXPECT_EQ(sympy.value(), *r.sympy);
            }
        } else {
            ASSERT_FALSE(sympy.ok());
            EXPECT_EQ(sympy.failure(), r.sympy_failure);
        }
    }
    // With NO_SYMBOLS as the lookup, a bare x does not evaluate.
    EXPECT_FALSE(sym_to_f64(x(), NO_SYMBOLS).ok());
}

TEST(SymEvaluate, IntegerPowersMultiplyRepeatedly) {
    // pow() gives ...247 here; repeated squaring gives ...189.
    EXPECT_EQ(powi(1.0000001, 1000), 1.0001000049952189);
    EXPECT_EQ(powi(2.0, -2), 0.25);
    EXPECT_EQ(powi(-3.0, 3), -27.0);
    const Bindings at({{"x", 1.0000001}});
    // Evaluating x**1000 gives the same bits as powi above, not the value pow would give.
    EXPECT_EQ(sym_to_f64(pow(x(), n(1000)), at).value(), 1.0001000049952189);
}

}  // namespace
}  // namespace ov::test
