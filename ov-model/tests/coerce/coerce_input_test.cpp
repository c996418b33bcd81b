/*
 * Checks coerce_input, which turns a raw InputValue (text, a 64-bit integer, a float or parsed
 * JSON) into the TypedInput form that an InputSpec's type declares, or refuses it with one
 * message. It also checks coerce_number and split_list_text directly. Each TEST builds a spec
 * through spec(), lists its Cases and runs each one through check(), which compares either the
 * coerced value or the whole message. Several tests then change the spec's symbol, bounds or
 * length limits in place, so the checks after that point run against the changed spec.
 */
#include "coerce/coerce_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "coerce/input_value.h"
#include "harness/input_values.h"
#include "json/json_read.h"
#include "pack/model.h"

namespace ov {
namespace {

using test::integer;
using test::json;
using test::real;
using test::text;

// Only the symbol and type are set, so choices, bounds and length limits keep InputSpec's
// defaults. Every expected message therefore starts with "x: " until a test sets another symbol.
InputSpec spec(std::string type) {
    InputSpec s;
    s.symbol = "x";
    s.type = std::move(type);
    return s;
}

// What a case expects: a value, a message, or a plain type mismatch (neither), which reads
// "{symbol}: expected a {type}, got {value}".
struct Case {
    const char* name;
    InputValue value;
    std::optional<TypedInput> expected;
    std::string message;
};

// An ASSERT_* here returns only from check, so one failing case does not stop the loop over the
// rest of a table.
void check(const InputSpec& s, const Case& c) {
    SCOPED_TRACE(c.name);
    Checked<TypedInput> r = coerce_input(s, c.value);
    if (c.expected) {
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(*r, *c.expected);
        return;
    }
    ASSERT_FALSE(r.ok());
    // For a vector spec given integer(5), this reads "x: expected a vector, got 5". It uses the
    // type's declared text and the value's display form.
    const std::string mismatch =
        s.symbol + ": expected a " + s.type.text() + ", got " + display_input_value(c.value);
    EXPECT_EQ(r.message(), c.message.empty() ? mismatch : c.message);
}

// These helpers only shorten the expected values in the tables.
TypedInput txt(std::string s) {
    return TypedInput::make_text(std::move(s));
}
TypedInput vec(std::vector<double> xs) {
    return TypedInput::make_vector(std::move(xs));
}
TypedInput mat(MatrixRows rows) {
    return TypedInput::make_matrix(std::move(rows));
}
TypedInput edges(std::vector<Edge> es) {
    return TypedInput::make_edges(std::move(es));
}

// Text is kept exactly, outer spaces included, and a JSON string is accepted. Refusals read
// "expected text" without the article, so each case spells out its message rather than relying on
// the generic "expected a text".
TEST(CoerceInput, Text) {
    const InputSpec s = spec("text");
    const Case cases[] = {
        {"kept as written", text(" hi "), txt(" hi "), ""},
        {"integer", integer(5), std::nullopt, "x: expected text, got 5"},
        {"float", real(2.5), std::nullopt, "x: expected text, got 2.5"},
        {"null", json("null"), std::nullopt, "x: expected text, got None"},
        {"list", json("[1, 2]"), std::nullopt, "x: expected text, got [1, 2]"},
        {"JSON string", InputValue::make_json(JsonValue("s")), txt("s"), ""},
    };
    for (const Case& c : cases) check(s, c);
}

// A match ignores case and outer spaces but not inner spacing, and it yields the declared
// spelling: "a b" gives "A b", while "a  b" fails. Other values match by their displayed text, so
// integer 1 gives "1" and JSON null gives "None". real(1.0) is shown as "1.0" and matches nothing.
TEST(CoerceInput, Choice) {
    InputSpec s = spec("choice");
    s.choices = {"rural", "urban", "A b", "1", "2.5", "True", "None"};
    const Case cases[] = {
        {"case and space", text(" RURAL "), txt("rural"), ""},
        {"mixed case", text("Rural"), txt("rural"), ""},
        {"declared spelling", text("a b"), txt("A b"), ""},
        {"inner spaces count", text("a  b"), std::nullopt,
         "x: one of rural, urban, A b, 1, 2.5, True, None; got 'a  b'"},
        {"integer by its text", integer(1), txt("1"), ""},
        {"JSON number", json("1"), txt("1"), ""},
        {"float text", real(2.5), txt("2.5"), ""},
        {"1.0 is not 1", real(1.0), std::nullopt,
         "x: one of rural, urban, A b, 1, 2.5, True, None; got 1.0"},
        {"true", json("true"), txt("True"), ""},
        {"null", json("null"), txt("None"), ""},
    };
    for (const Case& c : cases) check(s, c);
    // The refusal joins the choices with ", " and quotes a text value.
    s.choices = {"rural", "urban"};
    check(s, {"unknown", text("urb"), std::nullopt, "x: one of rural, urban; got 'urb'"});
    check(s, {"number", integer(1), std::nullopt, "x: one of rural, urban; got 1"});
    // With no choices nothing matches, and the list in the message is empty.
    s.choices = {};
    check(s, {"no choices", text("a"), std::nullopt, "x: one of ; got 'a'"});
}

// Text is matched in any case with outer spaces trimmed, so "tRuE" and " true " give true. The
// integers 0 and 1, JSON booleans and the JSON integer 0 are accepted. The integer 2, a float 1.0,
// a JSON number written "1.0" and a JSON string "true" are refused, even though the plain text
// "true" passes.
TEST(CoerceInput, Boolean) {
    const InputSpec s = spec("boolean");
    const TypedInput yes = TypedInput::make_boolean(true);
    const TypedInput no = TypedInput::make_boolean(false);
    const Case cases[] = {
        {"Yes", text("Yes"), yes, ""},
        {"tRuE", text("tRuE"), yes, ""},
        {"spaced", text(" true "), yes, ""},
        {"1", text("1"), yes, ""},
        {"integer 1", integer(1), yes, ""},
        {"JSON true", json("true"), yes, ""},
        {"no", text("no"), no, ""},
        {"0", text("0"), no, ""},
        {"integer 0", integer(0), no, ""},
        {"JSON integer 0", InputValue::make_json(JsonValue(0)), no, ""},
        {"on", text("on"), std::nullopt, "x: expected true or false, got 'on'"},
        {"t", text("t"), std::nullopt, "x: expected true or false, got 't'"},
        {"empty", text(""), std::nullopt, "x: expected true or false, got ''"},
        {"2", integer(2), std::nullopt, "x: expected true or false, got 2"},
        {"1.0", real(1.0), std::nullopt, "x: expected true or false, got 1.0"},
        {"JSON string", InputValue::make_json(JsonValue("true")), std::nullopt,
         "x: expected true or false, got 'true'"},
        {"JSON 1.0", InputValue::make_json(JsonValue::number_text("1.0")), std::nullopt,
         "x: expected true or false, got 1.0"},
        {"null", json("null"), std::nullopt, "x: expected true or false, got None"},
    };
    for (const Case& c : cases) check(s, c);
}

// Text may carry outer spaces, a plus, U+2212 as minus, leading zeros, commas or underscores
// between digits, a fraction or an exponent, as long as the value is whole: "2.5e1" gives 25,
// while "5.5" fails. "9007199254740993" comes out exact although a double could not hold it.
// "1e-400" gives 0, and "1e16" is refused both as text and as a float.
TEST(CoerceInput, Integer) {
    InputSpec s = spec("integer");
    auto n = [](std::int64_t i) { return TypedInput::make_integer(i); };
    const Case cases[] = {
        {"5", text("5"), n(5), ""},
        {"spaced", text(" 5 "), n(5), ""},
        {"plus", text("+5"), n(5), ""},
        {"5.0", text("5.0"), n(5), ""},
        {"1e3", text("1e3"), n(1000), ""},
        {"2.5e1", text("2.5e1"), n(25), ""},
        {"leading zeros", text("007"), n(7), ""},
        {"commas", text("1,000"), n(1000), ""},
        {"underscores", text("1_000"), n(1000), ""},
        {"minus sign", text("\u22125"), n(-5), ""},
        {"exact beyond 2^53", text("9007199254740993"), n(9007199254740993), ""},
        {"tiny", text("1e-400"), n(0), ""},
        {"integer", integer(-9223372036854775807 - 1), n(INT64_MIN), ""},
        {"JSON integer", InputValue::make_json(JsonValue(12)), n(12), ""},
        {"float whole", real(3.0), n(3), ""},
        {"5.5", text("5.5"), std::nullopt, "x: expected a whole number written exactly, got '5.5'"},
        {"1e16 text", text("1e16"), std::nullopt,
         "x: expected a whole number written exactly, got '1e16'"},
        {"1e16 float", real(1e16), std::nullopt,
         "x: expected a whole number written exactly, got 1e+16"},
        {"too big", text("9223372036854775808"), std::nullopt,
         "x: expected a whole number written exactly, got '9223372036854775808'"},
        {"too small", text("-9223372036854775809"), std::nullopt,
         "x: expected a whole number written exactly, got '-9223372036854775809'"},
        {"nan", text("nan"), std::nullopt, "x: 'nan' is not a finite number"},
        {"inf", text("inf"), std::nullopt, "x: 'inf' is not a finite number"},
        {"float nan", real(NAN), std::nullopt, "x: nan is not a finite number"},
        {"abc", text("abc"), std::nullopt, "x: 'abc' is not a number"},
        {"empty", text(""), std::nullopt, "x: '' is not a number"},
        {"plus alone", text("+"), std::nullopt, "x: '+' is not a number"},
        {"hex", text("0x10"), std::nullopt, "x: '0x10' is not a number"},
        {"true", json("true"), std::nullopt, "x: expected a whole number, got True"},
        {"null", json("null"), std::nullopt, "x: None is not a number"},
        {"list", json("[1]"), std::nullopt, "x: [1] is not a number"},
    };
    for (const Case& c : cases) check(s, c);

    // From here on the symbol is N and the bounds are 2 and 200. Each InputBound holds a value
    // plus the declared text that messages quote.
    s.symbol = "N";
    s.min = InputBound{2, "2"};
    s.max = InputBound{200, "200"};
    check(s, {"below", integer(1), std::nullopt, "N: must be at least 2, got 1"});
    check(s, {"above", text("201"), std::nullopt, "N: must be at most 200, got 201"});
    // The value is read exactly, but the bound message shows it in the short float form
    // 9.0072e+15.
    check(s, {"far above", text("9007199254740993"), std::nullopt,
              "N: must be at most 200, got 9.0072e+15"});
    // The upper bound itself passes.
    check(s, {"at the bounds", integer(200), n(200), ""});
}

// Text first loses one outer bracket pair, then splits at commas, spaces, semicolons, tabs and
// line breaks, dropping empty pieces. The thin space in "1 000" also separates, giving 1 and 0.
// Any other brackets stay on their pieces, so the bad piece is named, as '(1' or '2]'. A JSON list
// may hold numbers or numeric strings, a JSON object gives its keys, and 1e400 arrives as nan.
TEST(CoerceInput, Vector) {
    InputSpec s = spec("vector");
    const Case cases[] = {
        {"commas", text("1, 2, 3"), vec({1, 2, 3}), ""},
        {"brackets", text("[1, 2, 3]"), vec({1, 2, 3}), ""},
        {"spaces", text("1 2 3"), vec({1, 2, 3}), ""},
        {"semicolons", text("1;2;3"), vec({1, 2, 3}), ""},
        {"tab", text("1\t2"), vec({1, 2}), ""},
        {"line break", text("1\n2"), vec({1, 2}), ""},
        {"empty piece", text("1,,2"), vec({1, 2}), ""},
        {"trailing comma", text("1,2,3,"), vec({1, 2, 3}), ""},
        {"thousands", text("1\u2009000"), vec({1, 0}), ""},
        {"empty", text(""), vec({}), ""},
        {"empty brackets", text("[]"), vec({}), ""},
        {"parentheses", text("(1, 2)"), std::nullopt, "x: '(1' is not a number"},
        {"open bracket", text("[1, 2"), std::nullopt, "x: '[1' is not a number"},
        {"close bracket", text("1, 2]"), std::nullopt, "x: '2]' is not a number"},
        {"nested", text("[[1,2]]"), std::nullopt, "x: '[1' is not a number"},
        {"not finite", text("nan, inf"), std::nullopt, "x: 'nan' is not a finite number"},
        {"number", integer(5), std::nullopt, ""},
        {"JSON string", InputValue::make_json(JsonValue("1,2")), std::nullopt, ""},
        {"JSON strings", json(R"(["1", " 2 "])"), vec({1, 2}), ""},
        {"JSON numbers", json("[1, 2.5, 1e400]"), std::nullopt, "x: nan is not a finite number"},
        {"JSON boolean", json("[true]"), std::nullopt, "x: expected a number, got True"},
        {"JSON object keys", json(R"({"1": 0, "2": 0})"), vec({1, 2}), ""},
    };
    for (const Case& c : cases) check(s, c);
    // min_length stays set for the checks below. "1,2,a" has three pieces, so the length holds and
    // the unreadable entry is reported.
    s.min_length = 3;
    check(s, {"too few", text("1,2"), std::nullopt, "x: needs at least 3 entries, got 2"});
    check(s, {"bad entry first", text("1,2,a"), std::nullopt, "x: 'a' is not a number"});
    // With both limits at 3, four entries give the at-most message.
    s.max_length = 3;
    check(s, {"too many", text("1 2 3 4"), std::nullopt, "x: allows at most 3 entries, got 4"});
}

// Semicolons end rows and spaces or commas separate entries, but a line break only separates
// entries, so "1 2\n3 4" is one row of four. Bracketed rows are read even with a space between
// them or with the outer bracket left open. A semicolon between bracketed rows leaves "2]" as an
// entry. A JSON string row is read one character per entry, so "12" gives 1 and 2, while "1 2"
// fails on ' '.
TEST(CoerceInput, Matrix) {
    const InputSpec s = spec("matrix");
    const TypedInput square = mat({{1, 2}, {3, 4}});
    const std::string not_rectangular = "x: expected a rectangular matrix (rows of equal length)";
    const Case cases[] = {
        {"semicolons", text("1 2; 3 4"), square, ""},
        {"commas", text("1,2;3,4"), square, ""},
        {"nested", text("[[1, 2], [3, 4]]"), square, ""},
        {"space between rows", text("[[1,2] [3,4]]"), square, ""},
        {"unclosed", text("[[1,2],[3,4]"), square, ""},
        {"trailing semicolon", text("1 2;"), mat({{1, 2}}), ""},
        {"leading semicolon", text(";1 2"), mat({{1, 2}}), ""},
        {"line break is no row", text("1 2\n3 4"), mat({{1, 2, 3, 4}}), ""},
        {"ragged", text("1 2; 3"), std::nullopt, not_rectangular},
        {"empty", text(""), std::nullopt, not_rectangular},
        {"empty brackets", text("[]"), std::nullopt, not_rectangular},
        {"empty nested", text("[[ ]]"), std::nullopt, not_rectangular},
        {"semicolon between brackets", text("[[1, 2]; [3, 4]]"), std::nullopt,
         "x: '2]' is not a number"},
        {"JSON", json("[[1, 2], [3, 4]]"), square, ""},
        {"JSON empty", json("[]"), std::nullopt, not_rectangular},
        {"JSON empty row", json("[[]]"), std::nullopt, not_rectangular},
        {"JSON strings of digits", json(R"(["12", "34"])"), square, ""},
        {"JSON string with a space", json(R"(["1 2"])"), std::nullopt, "x: ' ' is not a number"},
        {"JSON flat list", json("[1, 2]"), std::nullopt, ""},
        {"number", real(1.0), std::nullopt, ""},
    };
    for (const Case& c : cases) check(s, c);
}

// Names come from each entry's displayed form, so null gives "None" and 1 gives "1"; empty or
// blank names are refused. A string edge is split into characters, so "AB" is A to B. In "A-B",
// '-' becomes the second node and 'B' the weight, which then fails. Weights may be numbers or
// numeric text, given on every edge or on none.
TEST(CoerceInput, EdgesGivenAsLists) {
    InputSpec s = spec("edges");
    const Case cases[] = {
        {"pairs", json(R"([["A","B"],["B","C"]])"),
         edges({{"A", "B", std::nullopt}, {"B", "C", std::nullopt}}), ""},
        {"weights", json(R"([["A","B",4],["B","C","5"]])"), edges({{"A", "B", 4}, {"B", "C", 5}}),
         ""},
        {"one entry", json(R"([["A"]])"), std::nullopt,
         "x: each edge is (u, v) or (u, v, weight); got ['A']"},
        {"four entries", json(R"([["A","B",4,5]])"), std::nullopt,
         "x: each edge is (u, v) or (u, v, weight); got ['A', 'B', 4, 5]"},
        {"empty name", json(R"([["","B"]])"), std::nullopt,
         "x: an edge needs two node names; got ['', 'B']"},
        {"blank name", json(R"([[" ","B"]])"), std::nullopt,
         "x: an edge needs two node names; got [' ', 'B']"},
        {"null name", json(R"([[null,"B"]])"), edges({{"None", "B", std::nullopt}}), ""},
        {"number names", json("[[1,2]]"), edges({{"1", "2", std::nullopt}}), ""},
        {"string of two characters", json(R"(["AB"])"), edges({{"A", "B", std::nullopt}}), ""},
        {"string of three characters", json(R"(["A-B"])"), std::nullopt, "x: 'B' is not a number"},
        {"mixed weights", json(R"([["A","B",1],["B","C"]])"), std::nullopt,
         "x: give a weight for every edge or for none"},
        {"weight not finite", json(R"([["A","B","1e999"]])"), std::nullopt,
         "x: '1e999' is not a finite number"},
        {"edge that is a number", json("[5]"), std::nullopt, ""},
        {"JSON string", InputValue::make_json(JsonValue("A-B")), std::nullopt, ""},
        {"number", integer(5), std::nullopt, ""},
    };
    for (const Case& c : cases) check(s, c);
    // max_length counts edges.
    s.max_length = 1;
    check(s, {"too many", json(R"([["A","B"],["B","C"]])"), std::nullopt,
              "x: allows at most 1 entries, got 2"});
}

// Pieces are split at commas and semicolons, and empty ones are skipped. The cases fix how a piece
// is read: "A-B 4" is A to B weighing 4, "A-B x" is A-B to x, and "A-B 4 5" is A-B to 4 weighing
// 5. An en dash works like a dash. In "A-B 1,5" the comma splits off "5", which cannot be read on
// its own.
TEST(CoerceInput, EdgesWrittenAsText) {
    InputSpec s = spec("edges");
    // Stands both for an absent weight and for an expected failure.
    const auto none = std::nullopt;
    // Every cannot-read message ends with this hint.
    const std::string write = "; write 'A-B 4' or 'A B 4'";
    const Case cases[] = {
        {"dash form", text("A-B 4, B-C 2"), edges({{"A", "B", 4}, {"B", "C", 2}}), ""},
        {"both forms", text("A-B 4; B C 2.5"), edges({{"A", "B", 4}, {"B", "C", 2.5}}), ""},
        {"en dash", text("A\u2013B 1e3"), edges({{"A", "B", 1000}}), ""},
        {"minus sign weight", text("A-B \u22122"), edges({{"A", "B", -2}}), ""},
        {"spaced", text("  A - B   4  "), edges({{"A", "B", 4}}), ""},
        {"empty piece", text("A-B 4,,B-C 5"), edges({{"A", "B", 4}, {"B", "C", 5}}), ""},
        {"trailing separator", text("A-B, "), edges({{"A", "B", none}}), ""},
        {"space form wins a word", text("A-B x"), edges({{"A-B", "x", none}}), ""},
        {"three words and a weight", text("A-B 4 5"), edges({{"A-B", "4", 5}}), ""},
        {"numbers as nodes", text("1-2 3"), edges({{"1", "2", 3}}), ""},
        {"Greek letters", text("\u03B1-\u03B2 2"), edges({{"\u03B1", "\u03B2", 2}}), ""},
        {"empty", text(""), edges({}), ""},
        {"one word", text("A"), none, "x: cannot read the edge 'A'" + write},
        {"three words", text("A B C"), none, "x: cannot read the edge 'A B C'" + write},
        {"comma in a weight", text("A-B 1,5"), none, "x: cannot read the edge '5'" + write},
        {"unreadable piece before a bad weight", text("A-B 1.2.3, C"), none,
         "x: cannot read the edge 'C'" + write},
        {"mixed weights", text("A-B 4, B-C"), none, "x: give a weight for every edge or for none"},
        {"bad weight", text("A-B 1.2.3"), none, "x: '1.2.3' is not a number"},
        {"weight not finite", text("A-B 1e999"), none, "x: '1e999' is not a finite number"},
    };
    for (const Case& c : cases) check(s, c);
    // One edge against a minimum of 2 is refused.
    s.min_length = 2;
    check(s, {"too few", text("A-B"), none, "x: needs at least 2 entries, got 1"});
}

// Each of "number", the empty type and "Number" is refused here, with the type quoted as written.
TEST(CoerceInput, UnknownTypesNameTheTypeAsWritten) {
    for (const char* type : {"number", "", "Number"}) {
        SCOPED_TRACE(type);
        Checked<TypedInput> r = coerce_input(spec(type), integer(1));
        EXPECT_EQ(r.message(), std::string("x: unknown input type '") + type + "'");
    }
}

// coerce_number reads any raw form as a double and prefixes its messages with the name it is
// given, "y" here. A JSON number "2.50" gives 2.5, and "1e400" reaches the finiteness check as
// nan. JSON false gets "expected a number", while JSON null gets "is not a number".
TEST(CoerceNumber, ReadsEveryRawForm) {
    struct NumberCase {
        const char* name;
        InputValue value;
        std::optional<double> expected;
        const char* message;
    };
    const NumberCase cases[] = {
        {"integer", integer(3), 3.0, ""},
        {"float", real(0.5), 0.5, ""},
        {"text with commas", text("1,234.5"), 1234.5, ""},
        {"minus sign", text("\u22122.5"), -2.5, ""},
        {"underscores", text("1_000"), 1000.0, ""},
        {"JSON number", InputValue::make_json(JsonValue::number_text("2.50")), 2.5, ""},
        {"JSON number too large", InputValue::make_json(JsonValue::number_text("1e400")),
         std::nullopt, "y: nan is not a finite number"},
        {"false", json("false"), std::nullopt, "y: expected a number, got False"},
        {"null", json("null"), std::nullopt, "y: None is not a number"},
        {"words", text("abc"), std::nullopt, "y: 'abc' is not a number"},
        {"nan text", text("nan"), std::nullopt, "y: 'nan' is not a finite number"},
        {"infinite float", real(-INFINITY), std::nullopt, "y: -inf is not a finite number"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        Checked<double> r = coerce_number(c.value, "y");
        if (c.expected) {
            ASSERT_TRUE(r.ok()) << r.message();
            EXPECT_EQ(*r, *c.expected);
        } else {
            EXPECT_EQ(r.message(), c.message);
        }
    }
}

// Only one outer bracket pair is removed, so "[[1]]" leaves "[1]" and a lone "[" stays. A no-break
// space separates like a space, outer spaces add no empty pieces, and empty text gives no pieces
// at all.
TEST(SplitListText, StripsOneBracketPairAndSplitsAtSeparators) {
    using V = std::vector<std::string>;
    EXPECT_EQ(split_list_text("[1, 2, 3]"), (V{"1", "2", "3"}));
    EXPECT_EQ(split_list_text("[[1]]"), (V{"[1]"}));
    EXPECT_EQ(split_list_text(" a;b\u00A0c "), (V{"a", "b", "c"}));
    EXPECT_EQ(split_list_text("["), (V{"["}));
    EXPECT_EQ(split_list_text(""), V{});
}

}  // namespace
}  // namespace ov
