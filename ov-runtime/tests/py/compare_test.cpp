/*
 * Checks the comparison functions row by row: `py_eq` and `py_is` answer with a plain bool,
 * `py_lt` and `py_le` return `Result<bool>`, and `py_cmp` and `exact_order` return
 * `std::partial_ordering`. Each table builds its operands with the short constructors (`I`, `F`,
 * `Q`, `Z`, `L`, `T`, `D`, `SetOf`, `S`, `B`, `C`) and runs every row under `SCOPED_TRACE`, so a
 * failure names its row. The rows fix how mixed kinds meet. An `Int` next to a float is compared
 * through doubles. A `LongInt` or `Fraction` next to a float is compared exactly. NaN either
 * compares false or is refused, depending on the kind it meets.
 */
#include "py/compare.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/py_test_support.h"
#include "py/work.h"

namespace ov {
namespace {

using namespace ov::test;

// `py_eq` must give a bool for every pair of kinds, including mismatched ones, where the ordering
// tests below expect errors.
TEST(Compare, EqualityAcrossKindsNeverFails) {
    const FunctionBody body = [](std::span<const PyValue>, std::span<const PyValue>) -> PyResult {
        return PyValue();
    };
    // The same function value `f` is passed as both operands of one row, and that row still
    // expects inequality.
    const PyValue f = new_function(body, {});
    // A single list value on both sides must compare equal, unlike the function above.
    const PyValue list = L({I(1)});
    struct Case {
        const char* name;
        PyValue a, b;
        bool equal;
    };
    // The pair of 2**53+1 rows fixes the split. As an `Int`, 9007199254740993 turns into the
    // double 9007199254740992.0 and so equals it. As a `Fraction` it is compared exactly and
    // differs by 1. The `LongInt` rows are exact too: 2**64 matches 2.0**64, but 2**64+1 does not.
    const Case cases[] = {
        {"True == 1", B(true), I(1), true},
        {"1 == 1.0", I(1), F(1.0), true},
        {"1 == complex(1, 0)", I(1), C(1, 0), true},
        {"0j == 0", C(0, 0), I(0), true},
        {"complex(1, 1) == 1", C(1, 1), I(1), false},
        {"Fraction(1, 2) == 0.5", Q(1, 2), F(0.5), true},
        {"0.5 == Fraction(1, 2)", F(0.5), Q(1, 2), true},
        {"Fraction(2, 1) == 2", Q(2, 1), I(2), true},
        {"[1, 2] == (1, 2)", L({I(1), I(2)}), T({I(1), I(2)}), false},
        {"[1, 2] == [1.0, True + 1]", L({I(1), I(2)}), L({F(1.0), I(2)}), true},
        {"'1' == 1", S("1"), I(1), false},
        {"None == 0", new_none(), I(0), false},
        {"None == None", new_none(), new_none(), true},
        {"nan == nan", F(NAN), F(NAN), false},
        {"0.0 == -0.0", F(0.0), F(-0.0), true},
        {"2**53+1 (Int) == 2.0**53", Z("9007199254740993"), F(9007199254740992.0), true},
        {"2**53+1 (Fraction) == 2.0**53", Q(9007199254740993L, 1), F(9007199254740992.0), false},
        {"2**64 (LongInt) == 2.0**64", pow2(64), F(18446744073709551616.0), true},
        {"2**64+1 (LongInt) == 2.0**64", Z("18446744073709551617"), F(18446744073709551616.0),
         false},
        {"LongInt == inf", pow2(64), F(INFINITY), false},
        {"LongInt == 'x'", pow2(64), S("x"), false},
        {"LongInt == nan", pow2(64), F(NAN), false},
        {"dicts ignore order", D({{S("a"), I(1)}, {S("b"), I(2)}}),
         D({{S("b"), I(2)}, {S("a"), I(1)}}), true},
        {"dicts compare values", D({{S("a"), I(1)}}), D({{S("a"), I(2)}}), false},
        {"{1, 2} == {2, 1}", SetOf({I(1), I(2)}), SetOf({I(2), I(1)}), true},
        {"{1, 2} == {1, 3}", SetOf({I(1), I(2)}), SetOf({I(1), I(3)}), false},
        {"set == list", SetOf({I(1)}), L({I(1)}), false},
        {"'ab' == 'ab'", S("ab"), S("ab"), true},
        {"'ab' == 'aB'", S("ab"), S("aB"), false},
        {"a function is not equal to itself", f, f, false},
        {"a list equals itself", list, list, true},
        {"complex nan part", C(NAN, 0), C(NAN, 0), false},
    };
    // `SCOPED_TRACE` puts the row name into any failure message from `EXPECT_EQ`.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(py_eq(c.a, c.b), c.equal);
    }
}

// Each row calls its comparison while the array is built, so every call has run before the loop
// starts. `show` turns a `Result<bool>` into `"True"`, `"False"` or the error's debug text, so one
// string column holds both kinds of outcome.
TEST(Compare, Orderings) {
    struct Case {
        const char* name;
        Result<bool> result;
        const char* expected;
    };
    // An `Int` against a float goes through doubles: 2**53+1 becomes 2.0**53, so `<=` holds and
    // `<` does not. NaN against an `Int` or a float gives `False`, while against a `Fraction` or
    // `LongInt` it gives `Unsupported("nan")`. For sets, `<` means proper subset and `<=` means
    // subset.
    const Case cases[] = {
        {"1 < 2", py_lt(I(1), I(2)), "True"},
        {"2 <= 2", py_le(I(2), I(2)), "True"},
        {"2**53+1 < 2**53+2 exactly", py_lt(Z("9007199254740993"), Z("9007199254740994")), "True"},
        {"2**53+1 <= 2.0**53 as doubles", py_le(Z("9007199254740993"), F(9007199254740992.0)),
         "True"},
        {"2**53+1 < 2.0**53 as doubles", py_lt(Z("9007199254740993"), F(9007199254740992.0)),
         "False"},
        {"2**64+1 > 2.0**64 exactly", py_lt(F(18446744073709551616.0), Z("18446744073709551617")),
         "True"},
        {"LongInt < inf", py_lt(pow2(64), F(INFINITY)), "True"},
        {"LongInt > -inf", py_lt(F(-INFINITY), pow2(64)), "True"},
        {"nan < 1", py_lt(F(NAN), I(1)), "False"},
        {"1 < nan", py_lt(I(1), F(NAN)), "False"},
        {"nan <= nan", py_le(F(NAN), F(NAN)), "False"},
        {"Fraction(1, 2) < nan", py_lt(Q(1, 2), F(NAN)), "Unsupported(\"nan\")"},
        {"LongInt <= nan", py_le(pow2(64), F(NAN)), "Unsupported(\"nan\")"},
        {"Fraction(1, 3) < 0.3333333333333333", py_lt(Q(1, 3), F(1.0 / 3)), "False"},
        {"Fraction(1, 3) <= Fraction(1, 2)", py_le(Q(1, 3), Q(1, 2)), "True"},
        {"True < 2", py_lt(B(true), I(2)), "True"},
        {"'abc' < 'abd'", py_lt(S("abc"), S("abd")), "True"},
        {"'ab' < 'abc'", py_lt(S("ab"), S("abc")), "True"},
        {"'b' <= 'a'", py_le(S("b"), S("a")), "False"},
        {"'z' < 'é' by code point", py_lt(S("z"), S("\xc3\xa9")), "True"},
        {"[1, 2] < [1, 3]", py_lt(L({I(1), I(2)}), L({I(1), I(3)})), "True"},
        {"[1, 2] < [1, 2, 0]", py_lt(L({I(1), I(2)}), L({I(1), I(2), I(0)})), "True"},
        {"(1, 2) <= (1, 2)", py_le(T({I(1), I(2)}), T({I(1), I(2)})), "True"},
        {"[1, 'x'] < [1, 2]", py_lt(L({I(1), S("x")}), L({I(1), I(2)})),
         "Type(\"'<' not supported\")"},
        {"None < 1", py_lt(new_none(), I(1)), "Type(\"'<' not supported\")"},
        {"[1, 2] < (1, 3)", py_lt(L({I(1), I(2)}), T({I(1), I(3)})), "Type(\"'<' not supported\")"},
        {"1j < 2", py_lt(C(0, 1), I(2)), "Type(\"'<' not supported\")"},
        {"dict <= dict", py_le(D({}), D({})), "Type(\"'<' not supported\")"},
        {"Fraction < 'a'", py_lt(Q(1, 2), S("a")), "Type(\"unsupported operand for <\")"},
        {"'a' <= Fraction", py_le(S("a"), Q(1, 2)), "Type(\"unsupported operand for <\")"},
        {"{1} < {1, 2}", py_lt(SetOf({I(1)}), SetOf({I(1), I(2)})), "True"},
        {"{1, 2} < {1, 2}", py_lt(SetOf({I(1), I(2)}), SetOf({I(2), I(1)})), "False"},
        {"{1, 2} <= {1, 2}", py_le(SetOf({I(1), I(2)}), SetOf({I(2), I(1)})), "True"},
        {"{3} <= {1, 2}", py_le(SetOf({I(3)}), SetOf({I(1), I(2)})), "False"},
        {"{1} < [1, 2]", py_lt(SetOf({I(1)}), L({I(1), I(2)})),
         "Type(\"unsupported operand for <\")"},
        {"[1] <= {1}", py_le(L({I(1)}), SetOf({I(1)})), "Type(\"unsupported operand for <=\")"},
    };
    // Comparing `show` text lets a mismatch print the actual error kind and message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.result), c.expected);
    }
}

// Both functions return `std::partial_ordering` wrapped in a result. They differ on NaN: `py_cmp`
// reports `Unsupported`, while `exact_order` reports `unordered`.
TEST(Compare, CmpAndExactOrder) {
    EXPECT_EQ(py_cmp(I(3), I(2)).value(), std::partial_ordering::greater);
    // `True` counts as 1 here, so 1.5 is greater.
    EXPECT_EQ(py_cmp(F(1.5), B(true)).value(), std::partial_ordering::greater);
    EXPECT_EQ(py_cmp(S("a"), S("a")).value(), std::partial_ordering::equivalent);
    EXPECT_EQ(py_cmp(F(NAN), F(1)).error(), PyError::Unsupported("nan"));
    // An 80-bit integer against NaN is `unordered` here rather than an error.
    EXPECT_EQ(exact_order(pow2(80), F(NAN)).value(), std::partial_ordering::unordered);
    EXPECT_EQ(exact_order(Q(1, 10), F(0.1)).value(),
              std::partial_ordering::less);  // 0.1 is above 1/10
    // Negative infinity is below every finite rational.
    EXPECT_EQ(exact_order(F(-INFINITY), Q(1, 2)).value(), std::partial_ordering::less);
}

// `py_is` tests sameness rather than equal content.
TEST(Compare, Identity) {
    const PyValue list = L({});
    const PyValue text = S("x");
    const PyValue flt = F(1.0);
    struct Case {
        const char* name;
        PyValue a, b;
        bool same;
    };
    // `Int`s from -5 through 256 count as identical even when built separately, and values just
    // outside that range do not. `Bool` and `None` values are always identical to their own kind's
    // value. Floats are never identical, even a single `flt` value on both sides. A list and its
    // `py_clone` share one block, so they are identical. Texts and `LongInt`s built twice are not.
    const Case cases[] = {
        {"5 is 5", I(5), I(5), true},
        {"256 is 256", I(256), I(256), true},
        {"-5 is -5", I(-5), I(-5), true},
        {"257 is 257", I(257), I(257), false},
        {"-6 is -6", I(-6), I(-6), false},
        {"1 is True", I(1), B(true), false},
        {"True is True", B(true), B(true), true},
        {"None is None", new_none(), new_none(), true},
        {"1.0 is 1.0", F(1.0), F(1.0), false},
        {"x is x for a float", flt, flt, false},
        {"x is x for a list", list, py_clone(list), true},
        {"[] is []", L({}), L({}), false},
        {"same text block", text, text, true},
        {"equal texts, two blocks", S("x"), S("x"), false},
        {"LongInt is itself", pow2(70), pow2(70), false},
    };
    // Each row is checked on its own; a failure names the row through the trace.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(py_is(c.a, c.b), c.same);
    }
}

}  // namespace
}  // namespace ov
