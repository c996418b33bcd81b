// The inputs of a re-solve: texts written the way a user types them.
#include "figures/resolve_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "json/json_read.h"

namespace ov::figures {
namespace {

TEST(NumberAndUnit, ReadsANumberAndTheRestAsItsUnit) {
    struct Case {
        const char* text;
        std::optional<double> number;
        const char* unit;
    };
    // The number may start with a plus, a minus or the Unicode minus sign. An exponent is read
    // only when digits follow it, so "4e" gives 4 with the unit "e". Spaces around the text,
    // including a trailing no-break space, are trimmed, and the unit may touch the number. A unit
    // starting with "/" or "(", a second dot, overflow to infinity, or a bare sign makes the whole
    // text refused.
    const Case cases[] = {
        {"12.5 kg/d", 12.5, "kg/d"},
        {"\u22123 m", -3, "m"},
        {"2e-3 g/L", 0.002, "g/L"},
        {"4e", 4, "e"},
        {".5", 0.5, ""},
        {"  +7\u00a0", 7, ""},
        {"3kg", 3, "kg"},
        {"5 /s", std::nullopt, ""},
        {"2 (m)", std::nullopt, ""},
        {"abc", std::nullopt, ""},
        {"1.2.3 m", std::nullopt, ""},
        {"1e999 m", std::nullopt, ""},
        {"-", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<NumberAndUnit> read = number_and_unit(c.text);
        // The presence of a result is compared first, so a refused text ends the row before
        // *c.number is read.
        ASSERT_EQ(read.has_value(), c.number.has_value());
        if (!read) continue;
        EXPECT_EQ(read->number, *c.number);
        EXPECT_EQ(read->unit, c.unit);
    }
}

TEST(SweepValueText, EachKindOfSweepInput) {
    SweepInput in_text;
    in_text.name = "pipe";
    in_text.text = "pipe 3 of 8";
    // Bytes 5 to 6 mark the "3" in "pipe 3 of 8", and that digit is the part replaced by each
    // value.
    in_text.digits_begin = 5;
    in_text.digits_end = 6;
    in_text.integer = true;
    SweepInput matrix;
    matrix.kind = SweepInput::Kind::Entry;
    matrix.entries = {1, 2, 3, 4};
    matrix.matrix_columns = 2;
    matrix.index = 3;
    SweepInput vector;
    vector.kind = SweepInput::Kind::Entry;
    vector.entries = {1, 2, 3};
    vector.index = 1;
    SweepInput integer;
    integer.integer = true;
    SweepInput number;
    number.unit = "m3/s";
    SweepInput bare;
    struct Case {
        const char* name;
        // Rows hold references to the local inputs above, so the table must not outlive them.
        const SweepInput& input;
        double x;
        const char* text;
    };
    // Expected texts for each kind of input. An integer in a text is rounded (4.5 becomes 5),
    // saturates at the int64 maximum for 1e300, and becomes 0 for NaN. Matrix rows are joined by
    // "; " and vector entries by ", ", with each entry given one decimal. Integer halves are
    // rounded away from zero. A unit follows after a space, and 1e16 is written in exponent form.
    const Case cases[] = {
        {"number inside a text", in_text, 4.5, "pipe 5 of 8"},
        {"huge number inside a text saturates", in_text, 1e300, "pipe 9223372036854775807 of 8"},
        {"NaN inside a text counts as 0", in_text, NAN, "pipe 0 of 8"},
        {"matrix entry", matrix, 4.5, "1.0 2.0; 3.0 4.5"},
        {"vector entry", vector, 2.5, "1.0, 2.5, 3.0"},
        {"integer half up", integer, 2.5, "3"},
        {"integer half down", integer, -2.5, "-3"},
        {"number with unit", number, 0.1, "0.1 m3/s"},
        {"number without unit", bare, 1e16, "1e+16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sweep_value_text(c.input, c.x), c.text);
    }
    RequestInputs inputs{{"a", InputValue::make_integer(1)}, {"pipe", InputValue::make_text("x")}};
    // Only the input named like in_text ("pipe") is replaced. The new text is built from
    // in_text.text, not from the input's current "x", and "a" stays equal to the original.
    const RequestInputs changed = inputs_with_value(inputs, in_text, 7);
    EXPECT_EQ(changed[0].second, inputs[0].second);
    EXPECT_EQ(changed[1].second.as_text(), "pipe 7 of 8");
    // A replacement by name puts a text even where the old value was an integer.
    EXPECT_EQ(inputs_with_text(inputs, "a", "q")[0].second.as_text(), "q");
}

TEST(InputTextForm, TextFormsOfRawValues) {
    EXPECT_EQ(input_text_form(InputValue::make_text("3 m")), "3 m");
    EXPECT_EQ(input_text_form(InputValue::make_integer(-12)), "-12");
    // A float keeps its ".0" and a JSON boolean is written as false. Arrays and null have no text
    // form.
    EXPECT_EQ(input_text_form(InputValue::make_float(2.0)), "2.0");
    EXPECT_EQ(input_text_form(InputValue::make_json(JsonValue(false))), "false");
    EXPECT_EQ(input_text_form(InputValue::make_json(read_json("[1, 2]").value())), std::nullopt);
    EXPECT_EQ(input_text_form(InputValue::make_json(JsonValue())), std::nullopt);
}

TEST(KeepsSweepInput, NodeNumbersOfANetworkAreNotSwept) {
    std::vector<InputDesc> descs(3);
    descs[0].name = "n";
    descs[0].type = "number";
    descs[1].name = "t";
    descs[1].type = "text";
    const std::vector<std::string> nodes = {"1", "2", "3"};
    auto input = [](const char* name, double v) {
        SweepInput in;
        in.name = name;
        in.value = v;
        return in;
    };
    // The number input n holding 2 matches the node name "2", so it is not swept. The values 2.5
    // and 7 match no node. The text input, and an input with no declaration, are kept even when
    // they hold 2.
    EXPECT_FALSE(keeps_sweep_input(nodes, descs, input("n", 2)));
    EXPECT_TRUE(keeps_sweep_input(nodes, descs, input("n", 2.5)));
    EXPECT_TRUE(keeps_sweep_input(nodes, descs, input("n", 7)));
    EXPECT_TRUE(keeps_sweep_input(nodes, descs, input("t", 2)));
    EXPECT_TRUE(keeps_sweep_input(nodes, descs, input("undeclared", 2)));
}

}  // namespace
}  // namespace ov::figures
