/*
 * Checks the Python-style builtins len, abs, int, float, sum, min, max, zip, enumerate, set,
 * in-place add and call against expected shown results. Most tests pass run_cases a table of
 * cases, each a name, a lambda returning a result, and the expected rendering, such as "Int 3" or
 * an error kind with its message. The cases concentrate on 64-bit limits and promotion to LongInt,
 * non-finite floats, the digit limit for text conversion, ties and NaN in min and max, and
 * aliasing when a list is extended in place.
 */
#include "py/builtins.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "harness/containers_test_support.h"
#include "harness/non_finite.h"
#include "py/arith.h"
#include "py/work.h"

namespace ov {
namespace {

using namespace ov::test;

using harness::kInf;
using harness::kNaN;

// Ten copies of 0.1 added one by one in doubles give 0.9999999999999999, so the "ten tenths" case
// only shows 1.0 if sum compensates for rounding.
PyValue tenths(int n) {
    PyValues items(static_cast<std::size_t>(n), F(0.1));
    return new_list(std::move(items));
}

TEST(Builtins, LenAndAbs) {
    // clang-format off
    run_cases({
        {"len counts characters", [] { return py_len(S("h\u00e9h")); }, "Int 3"},
        {"len list", [] { return py_len(L({I(1), I(2)})); }, "Int 2"},
        {"len dict", [] { return py_len(D({{I(1), I(2)}})); }, "Int 1"},
        {"len set", [] { return py_len(SetOf({})); }, "Int 0"},
        {"len int", [] { return py_len(I(5)); }, R"x(Type("object has no len()"))x"},
        {"abs bool", [] { return py_abs(B(true)); }, "Int 1"},
        {"abs INT64_MIN", [] { return py_abs(I(INT64_MIN)); }, "LongInt 9223372036854775808"},
        {"abs LongInt", [] { return py_abs(Z("-9223372036854775809")); },
         "LongInt 9223372036854775809"},
        {"abs -0.0", [] { return py_abs(F(-0.0)); }, "Float 0.0"},
        {"abs complex", [] { return py_abs(C(3, 4)); }, "Float 5.0"},
        {"abs complex near the top", [] { return py_abs(C(1e308, 1e308)); },
         "Float 1.4142135623730951e+308"},
        {"abs complex overflow", [] { return py_abs(C(1.5e308, -1.5e308)); }, "Overflow"},
        {"abs complex inf nan", [] { return py_abs(C(kInf, kNaN)); }, "Float inf"},
        {"abs fraction", [] { return py_abs(Q(-1, 3)); }, "Fraction Fraction(1, 3)"},
        {"abs text", [] { return py_abs(S("x")); }, R"(Type("unsupported operand for abs"))"},
    });
    // clang-format on
}

// Text is trimmed of whitespace, Unicode spaces such as U+3000 included. It may carry one sign and
// single underscores between digits, and only ASCII digits are accepted. An error message quotes
// the text untrimmed. Floats truncate toward zero, so -2.7 gives -2. 1e19 is above INT64_MAX
// (about 9.22e18) and becomes a LongInt.
TEST(Builtins, IntOfNumbersAndTexts) {
    // Exactly at the 4300-digit limit, so it must convert.
    const std::string digits_4300(4300, '7');
    // The minus sign is not counted: the string is 4302 characters, yet the message reports 4301
    // digits.
    const std::string digits_4301 = "-" + std::string(4301, '1');
    // clang-format off
    run_cases({
        {"float truncates", [] { return py_int(F(-2.7)); }, "Int -2"},
        {"float 1e19", [] { return py_int(F(1e19)); }, "LongInt 10000000000000000000"},
        {"float nan", [] { return py_int(F(kNaN)); },
         R"(Value("cannot convert float NaN to integer"))"},
        {"float inf", [] { return py_int(F(-kInf)); }, "Overflow"},
        {"bool", [] { return py_int(B(true)); }, "Int 1"},
        {"fraction toward zero", [] { return py_int(Q(-7, 2)); }, "Int -3"},
        {"text with spaces and underscore", [] { return py_int(S(" -1_000 ")); }, "Int -1000"},
        {"text with Unicode spaces", [] { return py_int(S("\u3000+12\n")); }, "Int 12"},
        {"leading zeros", [] { return py_int(S("007")); }, "Int 7"},
        {"minus zero", [] { return py_int(S("-0")); }, "Int 0"},
        {"beyond 64 bits", [] { return py_int(S("99999999999999999999")); },
         "LongInt 99999999999999999999"},
        {"double underscore", [] { return py_int(S("1__0")); },
         R"(Value("invalid literal for int() with base 10: '1__0'"))"},
        {"leading underscore", [] { return py_int(S("_1")); },
         R"(Value("invalid literal for int() with base 10: '_1'"))"},
        {"trailing underscore", [] { return py_int(S("1_")); },
         R"(Value("invalid literal for int() with base 10: '1_'"))"},
        {"decimal point", [] { return py_int(S("1.0")); },
         R"(Value("invalid literal for int() with base 10: '1.0'"))"},
        {"empty", [] { return py_int(S("")); },
         R"(Value("invalid literal for int() with base 10: ''"))"},
        {"sign alone, untrimmed in message", [] { return py_int(S(" - ")); },
         R"(Value("invalid literal for int() with base 10: ' - '"))"},
        {"two signs", [] { return py_int(S("+-1")); },
         R"(Value("invalid literal for int() with base 10: '+-1'"))"},
        {"Arabic-Indic digits", [] { return py_int(S("\u0661\u0662")); },
         "Value(\"invalid literal for int() with base 10: '\u0661\u0662'\")"},
        {"4300 digits", [&] { return py_int(S(digits_4300.c_str())); }, "LongInt " + digits_4300},
        {"4301 digits", [&] { return py_int(S(digits_4301.c_str())); },
         R"(Value("Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; use sys.set_int_max_str_digits() to increase the limit"))"},
        {"none", [] { return py_int(new_none()); }, R"(Type("unsupported operand for int"))"},
        {"complex", [] { return py_int(C(1, 0)); }, R"(Type("unsupported operand for int"))"},
    });
    // clang-format on
}

// The float_to_int cases sit at the 64-bit edge. 2^63 is one past INT64_MAX and becomes a LongInt,
// -2^63 equals INT64_MIN and stays an Int, and 9.2e18 is below 2^63. An infinite double is
// Unsupported here, while py_int of -inf above is Overflow. 10^400 cannot become a float because
// it exceeds the double range.
TEST(Builtins, FloatAndFloatToInt) {
    // clang-format off
    run_cases({
        {"exponent text", [] { return py_float(S("1e3")); }, "Float 1000.0"},
        {"-inf", [] { return py_float(S("-inf")); }, "Float -inf"},
        {"NaN", [] { return py_float(S("NaN")); }, "Float nan"},
        {"refused text", [] { return py_float(S("abc")); },
         R"(Value("could not convert string to float: 'abc'"))"},
        {"int", [] { return py_float(I(2)); }, "Float 2.0"},
        {"huge int", [] { return py_float(pow10(400)); }, "Overflow"},
        {"none", [] { return py_float(new_none()); }, R"(Type("a number is required"))"},
        {"2^63", [] { return float_to_int(9223372036854775808.0); }, "LongInt 9223372036854775808"},
        {"-2^63 fits", [] { return float_to_int(-9223372036854775808.0); },
         "Int -9223372036854775808"},
        {"9.2e18", [] { return float_to_int(9.2e18); }, "Int 9200000000000000000"},
        {"inf", [] { return float_to_int(kInf); }, R"(Unsupported("an integer beyond 64 bits"))"},
    });
    // clang-format on
}

// Integers are added exactly until a float appears, and from then on float addition is
// compensated, so 1e100 + 1.0 - 1e100 gives 1.0, not 0.0. INT64_MAX + True passes 64 bits, but the
// later -1 brings the total back, and the result shows as an Int. Text is refused even when its
// characters are digits. A huge LongInt met during the float phase overflows.
TEST(Builtins, SumIsExactForIntegersAndCompensatedForFloats) {
    // clang-format off
    run_cases({
        {"ints", [] { return py_sum(L({I(1), I(2), I(3)})); }, "Int 6"},
        {"ten tenths", [] { return py_sum(tenths(10)); }, "Float 1.0"},
        {"int then float", [] { return py_sum(L({I(1), F(2.5)})); }, "Float 3.5"},
        {"empty", [] { return py_sum(L({})); }, "Int 0"},
        {"promotes past 64 bits", [] { return py_sum(L({I(INT64_MAX), B(true), I(-1)})); },
         "Int 9223372036854775807"},
        {"bools", [] { return py_sum(T({B(true), B(true)})); }, "Int 2"},
        {"cancellation", [] { return py_sum(L({F(1e100), F(1.0), F(-1e100)})); }, "Float 1.0"},
        {"infinity stays", [] { return py_sum(L({F(kInf), F(1.0)})); }, "Float inf"},
        {"start value", [] { return py_sum(L({F(0.5)}), F(1.0)); }, "Float 1.5"},
        {"fractions one by one", [] { return py_sum(L({Q(1, 2), Q(1, 3)})); },
         "Fraction Fraction(5, 6)"},
        {"complex", [] { return py_sum(L({I(1), C(0, 2)})); }, "Complex (1+2j)"},
        {"text item", [] { return py_sum(L({I(1), S("a")})); },
         R"(Type("unsupported operand for +"))"},
        {"text of digits", [] { return py_sum(S("12")); },
         R"(Type("unsupported operand for +"))"},
        {"not iterable", [] { return py_sum(I(3)); }, R"(Type("object is not iterable"))"},
        {"huge int in float phase", [] { return py_sum(L({F(1.0), pow10(400)})); }, "Overflow"},
    });
    // clang-format on
}

TEST(Builtins, SumCountsWorkOnlyInTheIntegerPhase) {
    const std::uint64_t start = work_counter();
    ASSERT_TRUE(py_sum(L({I(1), I(2), F(0.5), F(0.25)})).ok());
    // Starting from 0, the items 1 and 2 make two integer additions. The items 0.5 and 0.25 fall
    // in the float phase and leave the counter unchanged.
    EXPECT_EQ(work_counter() - start, 2u);
}

// A candidate replaces the best only when strictly better, so the first of equal values wins: 2
// over 2.0, and 3 over 3.0. A NaN in front is never replaced, because every comparison with it is
// false. For the same reason a later NaN is never chosen.
TEST(Builtins, MinMaxTiesAndNaN) {
    // The two-argument form compares its arguments directly instead of iterating one of them.
    const auto max2 = [](PyValue a, PyValue b) { return py_max(a, b); };
    // clang-format off
    run_cases({
        {"first of equals wins", [&] { return max2(I(2), F(2.0)); }, "Int 2"},
        {"min over a list", [] { return py_min(L({I(3), I(1), F(1.0)})); }, "Int 1"},
        {"max over a list", [] { return py_max(L({F(1.0), I(3), F(3.0)})); }, "Int 3"},
        {"NaN in front stays", [] { return py_max(L({F(kNaN), F(1.0)})); }, "Float nan"},
        {"NaN later is passed over", [] { return py_min(L({F(1.0), F(kNaN), F(0.5)})); },
         "Float 0.5"},
        {"max of none", [] { return py_max(L({})); },
         R"(Value("max() arg is an empty sequence"))"},
        {"min of none", [] { return py_min(T({})); },
         R"(Value("min() arg is an empty sequence"))"},
        {"unordered kinds", [&] { return max2(I(1), S("a")); }, R"(Type("'<' not supported"))"},
        {"texts", [] { return py_min(L({S("b"), S("a")})); }, "Str 'a'"},
        {"characters of a text", [] { return py_max(S("abc")); }, "Str 'c'"},
        {"not iterable", [] { return py_min(I(3)); }, R"(Type("object is not iterable"))"},
        {"three values",
         [] {
             const std::array<PyValue, 3> args{I(1), I(5), I(3)};
             // The flag true selects max and gives 5. With false and no values, the error uses the
             // min() message.
             return py_min_max(args, true);
         },
         "Int 5"},
        {"no values", [] { return py_min_max({}, false); },
         R"(Value("min() arg is an empty sequence"))"},
    });
    // clang-format on
}

// zip stops at the shorter input. Even with an empty first input, a non-iterable second one is
// still refused. set keeps the first of equal numbers, so 1, 1.0 and True collapse to 1. A dict
// contributes its keys.
TEST(Builtins, ZipEnumerateSet) {
    // clang-format off
    run_cases({
        {"zip to the shorter", [] { return py_zip(L({I(1), I(2), I(3)}), S("ab")); },
         "List [(1, 'a'), (2, 'b')]"},
        {"zip refuses", [] { return py_zip(L({}), I(1)); }, R"(Type("object is not iterable"))"},
        {"enumerate", [] { return py_enumerate(S("ab")); }, "List [(0, 'a'), (1, 'b')]"},
        {"set collapses equal numbers", [] { return py_set(L({I(1), F(1.0), B(true), I(2)})); },
         "Set {1, 2}"},
        {"set of a dict", [] { return py_set(D({{S("k"), I(1)}})); }, "Set {'k'}"},
        {"set of an int", [] { return py_set(I(1)); }, R"(Type("object is not iterable"))"},
    });
    // clang-format on
}

// For a list, += extends the same object, so the alias sees the change and the result shares its
// block. Adding the list to itself doubles it once, from [1, 4] to [1, 4, 1, 4]. A tuple or a
// number gets ordinary addition and a new value, and the original tuple stays (1,).
TEST(Builtins, InPlaceAddExtendsListsOnly) {
    const PyValue list = L({I(1)});
    const PyValue alias = list;
    Result<PyValue> r = py_iadd(list, T({I(4)}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().block(), list.block());  // the same list
    EXPECT_EQ(py_repr(alias), "[1, 4]");
    ASSERT_TRUE(py_iadd(list, list).ok());  // added to itself: doubles
    EXPECT_EQ(py_repr(alias), "[1, 4, 1, 4]");

    const PyValue tuple = T({I(1)});
    EXPECT_EQ(show(py_iadd(tuple, T({I(4)}))), "Tuple (1, 4)");
    EXPECT_EQ(py_repr(tuple), "(1,)");
    EXPECT_EQ(show(py_iadd(I(2), F(0.5))), "Float 2.5");
    // A refused operand must leave the list exactly as it was.
    EXPECT_EQ(show(py_iadd(list, I(1))), R"(Type("unsupported operand for +"))");
    EXPECT_EQ(py_repr(alias), "[1, 4, 1, 4]");
}

// captured holds the values bound by new_function, here 10, and args holds the call's arguments.
// With one argument the result is 10·args[0]. With two Ints the result is 10·(args[0]+args[1]), so
// f(2, 3) gives 10·5 = 50. If args[0] is not an Int, only the second argument is multiplied.
PyResult scaled_sum(std::span<const PyValue> captured, std::span<const PyValue> args) {
    const PyValue y = arg_or_none(args, 1);  // a missing argument reads as None
    if (y.is(PyKind::None)) return py_mul(captured[0], args[0]);
    return py_mul(captured[0], args[0].is(PyKind::Int) ? I(args[0].as_int() + y.as_int()) : y);
}

// The arguments must reach the function unchanged, in count and order, which is why both arities
// are tested.
TEST(Builtins, CallPassesTheArgumentsAsGiven) {
    const PyValue f = new_function(&scaled_sum, {I(10)});
    EXPECT_EQ(show(py_call(f, std::array{I(2)})), "Int 20");
    EXPECT_EQ(show(py_call(f, std::array{I(2), I(3)})), "Int 50");
    EXPECT_EQ(show(py_call(I(1), std::array{I(2)})), R"(Type("object is not callable"))");
}

}  // namespace
}  // namespace ov
