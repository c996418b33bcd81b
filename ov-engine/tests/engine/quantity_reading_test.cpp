/*
 * Tests the two value readers and the refusal text they lead to: read_plain_number for inputs with
 * no unit, read_quantity_value for a number followed by a unit, and cannot_read_value for the
 * message given when neither reads. Each reader test runs a table of cases, each under its own
 * trace name, so a failing row is named.
 */
#include "engine/quantity_reading.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/input_values.h"
#include "pack/model.h"

namespace ov {
namespace {

using test::integer;
using test::json;
using test::real;
using test::text;

// A plain number drops outer white space and a space or no-break space inside, and takes one a/b
// fraction. It refuses a zero denominator, a unit, an underscore and the bare words inf and nan.
// true and false read as 1 and 0.
TEST(ReadPlainNumber, ReadsBareNumbersFractionsAndBooleans) {
    struct Case {
        const char* name;
        InputValue value;
        std::optional<double> expected;
    };
    // INFINITY is what both an overflowing exponent (1e400) and a fraction whose numerator is the
    // word inf give.
    const double inf = INFINITY;
    const Case cases[] = {
        {"spaces around", text(" 2.5 "), 2.5},
        {"space inside", text("1 000"), 1000.0},
        {"no-break space inside", text("1\u00A0000"), 1000.0},
        {"fraction", text("3/4"), 0.75},
        {"zero denominator", text("3/0"), std::nullopt},
        {"fraction of words", text("inf/2"), inf},
        {"bad denominator", text("1/x"), std::nullopt},
        {"two slashes", text("1/2/3"), std::nullopt},
        {"exponent", text("2e3"), 2000.0},
        {"signed", text("-2.5E-1"), -0.25},
        {"lone exponent", text("e3"), std::nullopt},
        {"empty", text(""), std::nullopt},
        {"white space only", text("  "), std::nullopt},
        {"the word inf", text("inf"), std::nullopt},
        {"the word nan", text("nan"), std::nullopt},
        {"number and unit", text("5 m"), std::nullopt},
        {"underscore", text("1_000"), std::nullopt},
        {"overflow", text("1e400"), inf},
        {"integer", integer(7), 7.0},
        {"float", real(0.5), 0.5},
        {"true", json("true"), 1.0},
        {"false", json("false"), 0.0},
        {"null", json("null"), std::nullopt},
        {"list", json("[1]"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_plain_number(c.value), c.expected);
    }
}

// NaN never equals itself, so it cannot sit in the EXPECT_EQ table; it is reached only through the
// fraction form, as the bare word nan is refused.
TEST(ReadPlainNumber, NaNReadsThroughTheFractionForm) {
    auto x = read_plain_number(text("nan/2"));
    ASSERT_TRUE(x);
    EXPECT_TRUE(std::isnan(*x));
}

// The number ends where its digits end, so a space ends it: "3 e5" reads 3 with unit "e5", and "12
// 000 m" reads 12 with unit "000 m". An e not followed by digits stays in the unit.
TEST(ReadQuantityValue, SplitsTheNumberFromItsUnit) {
    struct Case {
        const char* name;
        InputValue value;
        std::optional<double> number;
        const char* unit;
    };
    const Case cases[] = {
        {"plus sign", text("+3 kg"), 3.0, "kg"},
        {"e after a space is the unit", text("3 e5"), 3.0, "e5"},
        {"exponent", text("3e5 kg"), 300000.0, "kg"},
        {"leading point", text("-.5 m"), -0.5, "m"},
        {"no space", text("3mg/L"), 3.0, "mg/L"},
        {"with space", text("3 mg/L"), 3.0, "mg/L"},
        {"negative exponent", text("-2.5e-3 m"), -0.0025, "m"},
        {"bare", text(".5"), 0.5, "kg/m^3"},
        {"trailing point", text("5."), 5.0, "kg/m^3"},
        {"e without digits", text("2 e"), 2.0, "e"},
        {"e then sign without digits", text("2e-x"), 2.0, "e-x"},
        {"digit groups", text("12 000 m"), 12.0, "000 m"},
        {"white space around", text("\t4 \u00A0m/s\u00A0 "), 4.0, "m/s"},
        {"overflow", text("1e400 kg"), INFINITY, "kg"},
        {"integer", integer(3), 3.0, "kg/m^3"},
        {"float", real(2.5), 2.5, "kg/m^3"},
        {"letters", text("abc"), std::nullopt, ""},
        {"lone point", text("."), std::nullopt, ""},
        {"sign only", text("- 3"), std::nullopt, ""},
        {"empty", text(" "), std::nullopt, ""},
        {"true", json("true"), std::nullopt, ""},
        {"null", json("null"), std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // kg/m^3 is the unit given to the reader; rows with no written unit, such as ".5" and
        // integer(3), come back with it.
        auto q = read_quantity_value(c.value, "kg/m^3");
        // A row whose presence differs stops here, so *c.number below is read only when the row
        // expects a number.
        ASSERT_EQ(q.has_value(), c.number.has_value());
        if (!q) continue;
        EXPECT_EQ(q->number, *c.number);
        EXPECT_EQ(q->unit, c.unit);
    }
}

// The kind name's underscore turns to a space in the message, and the example is 3 of the kind's
// unit.
TEST(CannotReadValue, NamesTheValueAndAnExampleUnit) {
    Kind kind{"mass_concentration", "kg/m^3", {}, false};
    Answer a = cannot_read_value("Ks", text("abc"), kind);
    EXPECT_EQ(a.outcome, "INVALID_INPUT");
    EXPECT_EQ(a.message,
              "cannot read Ks='abc': give a number and a unit of mass concentration (e.g. '3 "
              "kg/m^3').");
    EXPECT_FALSE(a.solved_for);
    // A value holding a single quote is shown in double quotes; only the first 20 characters, up
    // to the closing quote, are compared.
    EXPECT_EQ(cannot_read_value("x", text("it's"), kind).message.substr(0, 20),
              "cannot read x=\"it's\"");
}

}  // namespace
}  // namespace ov
