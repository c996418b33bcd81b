/*
 * Tests read_input_value, which turns one raw input into a typed input according to its spec's
 * declared kind and type. The reading helper flattens each result into one string, so a single
 * table can compare SI numbers, tag numbers and refusal messages alike.
 */
#include "engine/read_input.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/input_values.h"
#include "pack/model.h"

namespace ov {
namespace {

using test::integer;
using test::text;

// What the engine makes of one value: the SI number, the typed input's tag, or the refusal.
std::string reading(const InputSpec& spec, const InputValue& value, bool native = true) {
    // Only these two kinds exist here, so any other kind name, such as number or area, is read as
    // a bare number. Their dimension vectors differ, which is what makes "3 K" refused for a
    // length.
    StringMap<Kind> kinds;
    kinds["length"] = Kind{"length", "m", whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};
    kinds["temperature"] = Kind{"temperature", "K", whole_dim({0, 0, 0, 0, 1, 0, 0, 0}), false};
    Checked<TypedInput> r = read_input_value(spec, kinds, native, value);
    if (!r) return "! " + r.message();
    // std::to_string prints six decimals, so 2.5 km appears as "2500.000000".
    if (r->tag() == TypedInput::Tag::Number) return std::to_string(r->as_number());
    // Tags other than Number are compared by their integer value: in the table below, choice is 2
    // and vector is 4.
    return "tag " + std::to_string(static_cast<int>(r->tag()));
}

InputSpec spec(const char* kind, const char* type) {
    InputSpec s;
    s.symbol = "x";
    s.kind = kind;
    s.type = type;
    // Every spec carries these choices, but only the choice type uses them; " Urban " matches
    // urban after trimming and ignoring case.
    s.choices = {"rural", "urban"};
    return s;
}

// A vector reads only when native is true and is otherwise refused as unsupported; the choice row
// shows that a choice reads with native false.
TEST(ReadInputValue, OneRuleForEveryDeclaredType) {
    struct Case {
        const char* name;
        InputSpec spec;
        InputValue value;
        bool native;
        std::string expected;
    };
    const Case cases[] = {
        {"quantity in SI", spec("length", "number"), text("2.5 km"), true, "2500.000000"},
        {"offset unit", spec("temperature", ""), text("25 \u00B0C"), true, "298.150000"},
        {"bare number", spec("number", "number"), text("1 000"), true, "1000.000000"},
        {"a kind the model lacks is bare", spec("area", "number"), integer(4), true, "4.000000"},
        {"not a number", spec("number", "number"), text("abc"), true, "! x='abc' is not a number."},
        {"no unit of the kind", spec("length", "number"), text("abc"), true,
         "! cannot read x='abc': give a number and a unit of length (e.g. '3 m')."},
        {"unit of another kind", spec("length", "number"), text("3 K"), true,
         "! x is a length: its unit must be like m, not 'K'."},
        {"choice", spec("number", "choice"), text(" Urban "), false, "tag 2"},
        {"refused choice", spec("number", "choice"), text("city"), true,
         "! x: one of rural, urban; got 'city'."},
        {"vector of a native capability", spec("number", "vector"), text("1, 2"), true, "tag 4"},
        {"value the type never takes", spec("number", "vector"), integer(5), true,
         "! x: expected a vector, got 5."},
        {"vector of a capability that is not native", spec("number", "vector"), text("1, 2"), false,
         "! x: a vector input is not supported by this build."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reading(c.spec, c.value, c.native), c.expected);
    }
}

}  // namespace
}  // namespace ov
