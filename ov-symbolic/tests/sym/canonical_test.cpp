/*
 * Tests of the canonical layer every builder goes through: the total order canonical_cmp and the
 * stable sort built on it, coefficient splitting, symbol collection, and the rewrites that
 * sym_add, sym_mul, sym_pow and sym_function apply as they build. Most checks compare printed
 * text, so a change to the order or to a rewrite rule shows up as a different string. A few checks
 * then inspect the tree directly to pin down the structure behind the text.
 */
#include <gtest/gtest.h>

#include "builders.h"

namespace ov::test {
namespace {

TEST(CanonicalOrder, OrdersVariantsThenContents) {
    // Each row is strictly ascending.
    const std::vector<std::vector<SymExpr>> rows = {
        {n(1000), pi(), E(), sym("a"), add({x(), n(1)}), mul({n(2), x()}), pow(x(), n(2)), sin(x()),
         zoo(), nan()},
        {n(-1), n(0), q(1, 3), q(1, 2), n(2)},
        {sym("X"), sym("a"), sym("ab"), sym("b"), sym("x"), sym("x1"), sym("y")},
        {mul({n(2), x()}), mul({n(3), x()})},
        {mul({x(), y()}), mul({x(), y(), z()})},
        {sin(z()), fn(SymFunction::Cos, sym("a"))},
        {pow(x(), n(2)), pow(x(), n(3)), pow(y(), n(2))},
    };
    // The first row fixes the order of kinds: numbers, even 1000, come before pi and E, then
    // symbols, sums, products, powers, functions, zoo and nan. The other rows order within a kind:
    // numbers by value, symbols by text with uppercase first and a prefix before its extensions,
    // products by coefficient and then by length, and functions by kind before argument.
    for (const auto& row : rows) {
        // Writing i + 1 < row.size() avoids the unsigned wrap-around that size() - 1 would give on
        // an empty row.
        for (std::size_t i = 0; i + 1 < row.size(); ++i) {
            SCOPED_TRACE(text(row[i]) + " < " + text(row[i + 1]));
            EXPECT_TRUE(canonical_cmp(row[i], row[i + 1]) < 0);
            // Checking both directions confirms that the comparison is antisymmetric, not merely
            // less-than in one direction.
            EXPECT_TRUE(canonical_cmp(row[i + 1], row[i]) > 0);
        }
    }
    // Separate texts with equal names, and separately built trees, are equal.
    EXPECT_TRUE(canonical_cmp(sym("x"), sym("x")) == 0);
    // Summands given in either order yield equal trees, because sym_add sorts them canonically.
    EXPECT_TRUE(sym_eq(add({x(), sin(y())}), add({sin(y()), x()})));
}

TEST(CanonicalOrder, SortIsStable) {
    SymExprs items;
    // Alternates y and x, fifteen of each. After a stable sort the x copies come first and the y
    // copies keep their relative order, so the first y, at index 0 before sorting, lands at index
    // 15.
    for (int i = 0; i < 30; ++i) items.push_back(i % 2 == 0 ? y() : x());
    const SymExpr first_y = items[0];
    sort_canonical(items);
    EXPECT_EQ(text(items[0]), "x");
    // shares_node_with tests node identity rather than equality; every y compares equal, so only
    // identity shows which copy landed there.
    EXPECT_TRUE(items[15].shares_node_with(first_y));
}

TEST(CanonicalOrder, SplitsCoefficients) {
    struct Case {
        SymExpr e;
        const char* coefficient;
        const char* rest;
    };
    const Case cases[] = {
        {neg(x()), "-1", "x"},
        {mul({n(3), x(), y()}), "3", "x*y"},
        {mul({x(), y()}), "1", "x*y"},
        {n(5), "5", "1"},
        {pi(), "1", "pi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.e));
        // split_coefficient separates the rational factor from the rest. With no numeric factor
        // the coefficient is 1, as for x*y and pi, and a bare number leaves 1 as the rest.
        const CoefficientSplit s = split_coefficient(c.e);
        EXPECT_EQ(s.coefficient.get_str(), c.coefficient);
        EXPECT_EQ(text(s.rest), c.rest);
    }
}

TEST(CanonicalOrder, CollectsSymbolsInOrderOfAppearance) {
    std::vector<SharedText> names;
    // Built as written (a canonical sum would put z first).
    collect_symbols(SymExpr::make_add({pow(x(), y()), sin(x()), z()}), names);
    // Names come in order of first appearance in a depth-first walk: x from the base, y from the
    // exponent, then z. The second x, inside sin(x), is not added again, so there are three names.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].view(), "x");
    EXPECT_EQ(names[1].view(), "y");
    EXPECT_EQ(names[2].view(), "z");
    // pi and exp(2) hold no symbols, so the whole sum counts as symbol-free.
    EXPECT_TRUE(has_no_symbols(add({pi(), exp(n(2))})));
    EXPECT_FALSE(has_no_symbols(sin(x())));
}

TEST(SymSumProduct, CollectsTermsAndBases) {
    // The rows show the empty sum as 0 and the empty product as 1, and like terms and like bases
    // merging. exp factors combine into one exp of the summed exponents, with E taken as exp(1). A
    // number distributes over a sum while a symbol does not, and zoo absorbs finite terms but
    // gives nan when combined with another zoo or with zero.
    const TextCase cases[] = {
        {sym_add({}), "0"},
        {add({x()}), "x"},
        {add({x(), neg(x())}), "0"},
        {add({n(1), x(), n(2)}), "x + 3"},
        {add({mul({n(2), x()}), mul({n(3), x()})}), "5*x"},
        {add({add({x(), n(1)}), sub(y(), n(1))}), "x + y"},
        {add({zoo(), n(1)}), "zoo"},
        {add({zoo(), zoo()}), "nan"},
        {add({nan(), zoo()}), "nan"},
        {sym_mul({}), "1"},
        {mul({x()}), "x"},
        {mul({x(), x()}), "x**2"},
        {mul({x(), pow(x(), n(-1))}), "1"},
        {mul({pow(x(), q(1, 2)), pow(x(), q(1, 2))}), "x"},
        {mul({exp(x()), exp(y())}), "exp(x + y)"},
        {mul({E(), exp(x())}), "exp(x + 1)"},
        {mul({exp(x()), exp(neg(x()))}), "1"},
        {mul({E(), E()}), "exp(2)"},
        {mul({n(2), add({x(), n(1)})}), "2*x + 2"},
        {neg(add({x(), y()})), "-x - y"},
        {mul({x(), add({x(), n(1)})}), "x*(x + 1)"},
        {mul({n(0), x()}), "0"},
        {mul({n(0), zoo()}), "nan"},
        {mul({x(), zoo()}), "zoo"},
        {div(n(1), n(0)), "zoo"},
        {div(n(0), n(0)), "nan"},
        {mul({pow(n(2), q(1, 2)), pow(n(2), q(1, 2))}), "2"},
        {mul({n(2), pow(n(2), q(1, 2))}), "2*sqrt(2)"},
        {mul({pow(x(), n(2)), y()}), "y*x**2"},
    };
    expect_texts(cases);

    // Structure behind two of the texts: the number term first, the symbol before the product.
    const SymExpr three_x = add({n(1), x(), n(2)});
    ASSERT_TRUE(three_x.is(SymKind::Add));
    EXPECT_TRUE(three_x.items()[0].is_number());
    // y*x sorts to x*y, and the lone symbol x still sorts before the product, so the Add's first
    // item is the symbol.
    const SymExpr x_xy = add({x(), mul({y(), x()})});
    ASSERT_EQ(x_xy.items().size(), 2u);
    EXPECT_TRUE(x_xy.items()[0].is(SymKind::Symbol));
}

TEST(SymPower, PowerRulesAndExactRoots) {
    // Anything to the power 0 gives 1, including 0 and zoo, but nan**0 stays nan. Whole and
    // rational powers of numbers are exact, and roots pull perfect-power factors out. sqrt(x**2)
    // becomes Abs(x), sqrt(x**4) becomes x**2, and sqrt(x**3) is left alone.
    const TextCase cases[] = {
        {pow(x(), n(0)), "1"},
        {pow(n(0), n(0)), "1"},
        {pow(zoo(), n(0)), "1"},
        {pow(x(), n(1)), "x"},
        {pow(nan(), n(0)), "nan"},
        {pow(E(), x()), "exp(x)"},
        {pow(E(), n(1)), "E"},
        {pow(E(), n(2)), "exp(2)"},
        {pow(zoo(), n(2)), "zoo"},
        {pow(zoo(), n(-1)), "0"},
        {pow(zoo(), x()), "nan"},
        {pow(n(1), x()), "1"},
        {pow(n(0), n(2)), "0"},
        {pow(n(0), n(-1)), "zoo"},
        {pow(n(0), q(1, 2)), "0"},
        {pow(n(0), q(-1, 2)), "zoo"},
        {pow(n(0), x()), "0**x"},
        {pow(n(2), n(10)), "1024"},
        {pow(n(2), n(-2)), "1/4"},
        {pow(q(2, 3), n(-2)), "9/4"},
        {pow(n(-2), n(3)), "-8"},
        {pow(n(4), q(1, 2)), "2"},
        {pow(n(8), q(1, 2)), "2*sqrt(2)"},
        {pow(n(12), q(1, 2)), "2*sqrt(3)"},
        {pow(n(8), q(2, 3)), "4"},
        {pow(n(16), q(1, 3)), "2*2**(1/3)"},
        {pow(n(2), q(3, 2)), "2*sqrt(2)"},
        {pow(n(2), q(-1, 2)), "sqrt(2)/2"},
        {pow(n(2), q(-3, 2)), "sqrt(2)/4"},
        {pow(q(1, 4), q(1, 2)), "1/2"},
        {pow(q(1, 2), q(1, 2)), "1/sqrt(2)"},
        {pow(q(2, 3), q(1, 2)), "sqrt(2)/sqrt(3)"},
        {pow(q(9, 8), q(1, 2)), "3/(2*sqrt(2))"},
        {pow(n(-8), q(1, 3)), "(-8)**(1/3)"},
        // 100003 is prime: its square's root comes from the final perfect-power test.
        {pow(n(100003L * 100003L), q(1, 2)), "100003"},
        // Roots are never factored completely: the lone 2 stays, so the last test fails too.
        {pow(n(2L * 100003L * 100003L), q(1, 2)), "sqrt(20001200018)"},
        {pow(pow(x(), n(2)), n(3)), "x**6"},
        {pow(pow(x(), q(1, 2)), n(2)), "x"},
        {pow(mul({x(), y()}), n(2)), "x**2*y**2"},
        {pow(mul({n(2), x()}), n(2)), "4*x**2"},
        {pow(exp(x()), n(3)), "exp(3*x)"},
        {pow(add({x(), n(1)}), n(2)), "(x + 1)**2"},
        {pow(pow(x(), n(2)), q(1, 2)), "Abs(x)"},
        {pow(pow(x(), n(4)), q(1, 2)), "x**2"},
        {pow(pow(x(), n(3)), q(1, 2)), "sqrt(x**3)"},
        {pow(pow(pi(), n(2)), q(1, 2)), "sqrt(pi**2)"},
        {pow(abs(x()), n(2)), "x**2"},
        {pow(abs(x()), n(3)), "Abs(x)**3"},
    };
    expect_texts(cases);
}

TEST(SymPower, ExactPowersStopAtTheIntegerSizeLimit) {
    // (bits - 1) * exponent <= 4194304, as for integer ** integer in the runtime.
    const SymExpr at_limit = pow(n(2), n(4194304));
    ASSERT_TRUE(at_limit.is_number());
    // Base 2 has 2 bits, so (2 - 1) * 4194304 lands exactly on the limit and the power is carried
    // out; the result is a 1 followed by 4194304 zeros, 4194305 binary digits.
    EXPECT_EQ(mpz_sizeinbase(at_limit.number_value().get_num_mpz_t(), 2), 4194305u);

    // One step past the limit, (2 - 1) * 4194305 exceeds it, so these powers stay unevaluated, for
    // base 1/2 and for the negative exponent as well.
    const TextCase cases[] = {
        {pow(n(2), n(4194305)), "2**4194305"},
        {pow(q(1, 2), n(4194305)), "(1/2)**4194305"},
        {pow(n(2), n(-4194305)), "2**(-4194305)"},
        {pow(n(2), q(8388611, 2)), "2**(8388611/2)"},
        // One and minus one need no size: the parity decides.
        {pow(n(-1), pow(n(10), n(18))), "1"},
        {pow(n(-1), add({pow(n(10), n(18)), n(1)})), "-1"},
        // An exponent beyond 64 bits is not carried out at all.
        {pow(n(2), pow(n(2), n(70))), "2**1180591620717411303424"},
    };
    expect_texts(cases);
    // A tower of small exponents stops growing instead of allocating without bound.
    SymExpr tower = n(3);
    // Taken literally, the loop would raise 3 to 64**6; the test only expects that the final
    // result is still a Pow node.
    for (int i = 0; i < 6; ++i) tower = pow(tower, n(64));
    EXPECT_TRUE(tower.is(SymKind::Pow));
}

TEST(SymPower, ExtractsPerfectPowers) {
    struct Row {
        long n;
        unsigned long d;
        long outside;
        long inside;
    };
    const Row rows[] = {
        {1, 2, 1, 1},  {8, 2, 2, 2},    {72, 2, 6, 2}, {16, 3, 2, 2},
        {64, 3, 4, 1}, {1024, 5, 4, 1}, {7, 2, 1, 7},  {3, 4000000000UL, 1, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        // extract_perfect_power(n, d) splits n into outside**d * inside. For example, 72 with d =
        // 2 is 6**2 * 2, 1024 with d = 5 is 4**5 with 1 inside, and a huge d such as 4000000000
        // leaves 3 whole inside.
        const PerfectPower p = extract_perfect_power(mpz_class(r.n), r.d);
        EXPECT_EQ(p.outside, r.outside);
        EXPECT_EQ(p.inside, r.inside);
    }
}

TEST(SymFunctions, SpecialValuesAndSignRules) {
    using F = SymFunction;
    const auto f = [](F k, SymExpr a) { return fn(k, std::move(a)); };
    // The rows cover exact values at multiples of pi/6, pi/4, pi/3 and pi/2, while pi/5 stays
    // unevaluated. Odd functions pull a minus sign out and even ones drop it. Other rows cover
    // inverse functions at 1, -1 and 0, exp and log cancelling, Abs of even powers and of itself,
    // and zoo or nan arguments.
    const TextCase cases[] = {
        {f(F::Sin, n(0)), "0"},
        {f(F::Cos, n(0)), "1"},
        {f(F::Tan, n(0)), "0"},
        {f(F::Sec, n(0)), "1"},
        {f(F::Csc, n(0)), "zoo"},
        {f(F::Cot, n(0)), "zoo"},
        {f(F::Sin, pi()), "0"},
        {f(F::Cos, pi()), "-1"},
        {f(F::Sin, div(pi(), n(6))), "1/2"},
        {f(F::Sin, div(pi(), n(4))), "sqrt(2)/2"},
        {f(F::Sin, div(pi(), n(3))), "sqrt(3)/2"},
        {f(F::Cos, div(pi(), n(3))), "1/2"},
        {f(F::Sin, mul({q(5, 6), pi()})), "1/2"},
        {f(F::Sin, mul({q(7, 6), pi()})), "-1/2"},
        {f(F::Sin, mul({q(-1, 6), pi()})), "-1/2"},
        {f(F::Tan, div(pi(), n(4))), "1"},
        {f(F::Tan, div(pi(), n(3))), "sqrt(3)"},
        {f(F::Tan, div(pi(), n(2))), "zoo"},
        {f(F::Cot, div(pi(), n(2))), "0"},
        {f(F::Sec, div(pi(), n(3))), "2"},
        {f(F::Csc, div(pi(), n(4))), "sqrt(2)"},
        {f(F::Sin, div(pi(), n(5))), "sin(pi/5)"},
        {f(F::Sin, neg(x())), "-sin(x)"},
        {f(F::Cos, neg(x())), "cos(x)"},
        {f(F::Sin, sub(neg(x()), y())), "-sin(x + y)"},
        {f(F::Sin, sub(x(), y())), "sin(x - y)"},
        {f(F::Sin, n(-2)), "-sin(2)"},
        {f(F::Sinh, neg(x())), "-sinh(x)"},
        {f(F::Cosh, neg(x())), "cosh(x)"},
        {f(F::Cosh, n(0)), "1"},
        {f(F::Tanh, n(0)), "0"},
        {f(F::Asin, n(1)), "pi/2"},
        {f(F::Asin, n(-1)), "-pi/2"},
        {f(F::Atan, n(1)), "pi/4"},
        {f(F::Atan, n(-1)), "-pi/4"},
        {f(F::Atan, n(-2)), "-atan(2)"},
        {f(F::Acos, n(0)), "pi/2"},
        {f(F::Acos, n(-1)), "pi"},
        {f(F::Acos, n(1)), "0"},
        {f(F::Acos, q(-1, 2)), "acos(-1/2)"},
        {f(F::Acos, neg(x())), "acos(-x)"},
        {f(F::Exp, log(x())), "x"},
        {f(F::Log, exp(x())), "x"},
        {f(F::Log, E()), "1"},
        {f(F::Log, n(1)), "0"},
        {f(F::Log, n(0)), "zoo"},
        {f(F::Exp, n(1)), "E"},
        {f(F::Log, n(2)), "log(2)"},
        {f(F::Abs, n(-3)), "3"},
        {f(F::Abs, neg(x())), "Abs(x)"},
        {f(F::Abs, pow(x(), n(2))), "x**2"},
        {f(F::Abs, abs(x())), "Abs(x)"},
        {f(F::Sin, zoo()), "nan"},
        {f(F::Exp, zoo()), "nan"},
        {f(F::Log, zoo()), "zoo"},
        {f(F::Abs, zoo()), "zoo"},
        {f(F::Cos, nan()), "nan"},
    };
    expect_texts(cases);
}

TEST(SymFunctions, MinusSignTakenOnceWhateverTheForm) {
    // 3y - 2x and 2x - 3y both look negative; the sign comes out of the one that sorts last,
    // so the two stay negatives of each other instead of flipping back and forth.
    const SymExpr a = sub(mul({n(3), y()}), mul({n(2), x()}));
    const SymExpr b = sub(mul({n(2), x()}), mul({n(3), y()}));
    EXPECT_EQ(text(sin(a)), "-sin(-3*y + 2*x)");
    EXPECT_EQ(text(sin(b)), "sin(-3*y + 2*x)");
    // The results are negatives of each other as trees, not only as printed text.
    EXPECT_TRUE(sym_eq(sin(a), neg(sin(b))));
    EXPECT_EQ(text(sin(sub(y(), x()))), "sin(y - x)");
    EXPECT_TRUE(looks_negative(mul({n(-2), x()})));
    EXPECT_FALSE(looks_negative(sub(x(), y())));
    // A plain symbol has no sign to extract, so extract_minus_sign returns an empty optional.
    EXPECT_FALSE(extract_minus_sign(x()).has_value());
}

}  // namespace
}  // namespace ov::test
