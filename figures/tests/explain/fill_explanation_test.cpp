// Explanation templates filled from the values of one computation.
#include "figures/explain/fill_explanation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "figures/explain/value_to_text.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// A context that fails to parse is reported against its text, but `value()` is still called on the
// result.
JsonValue json(const char* text) {
    const Checked<JsonValue> r = read_json(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.value();
}

// {val:N} reads the outputs and falls back to the inputs, {out:N} reads only the outputs and
// {in:N} only the inputs. A unit of "1", an empty unit, a null unit or no unit shows the value
// alone. A non-text unit is appended as its text form. A placeholder that cannot be filled makes
// the whole result nullopt. Brace forms that are not placeholders stay in the text unchanged.
TEST(FillExplanation, PlaceholdersAndTheirEdges) {
    struct Case {
        const char* name;
        const char* text;
        const char* context;
        std::optional<std::string> filled;
    };
    const char* q_out = R"({"outputs": {"Q": {"value": 3, "unit": "m^3/s"}}})";
    const Case cases[] = {
        {"value and unit", "Flow is {val:Q}.", q_out, "Flow is 3 m^3/s."},
        {"unit 1", "Flow is {val:Q}.", R"({"outputs": {"Q": {"value": 3, "unit": "1"}}})",
         "Flow is 3."},
        {"empty unit", "Flow is {val:Q}.", R"({"outputs": {"Q": {"value": 3, "unit": ""}}})",
         "Flow is 3."},
        {"null unit", "Flow is {val:Q}.", R"({"outputs": {"Q": {"value": 3, "unit": null}}})",
         "Flow is 3."},
        {"no unit member", "Flow is {val:Q}.", R"({"outputs": {"Q": {"value": 3}}})", "Flow is 3."},
        {"unit that is not a text", "{val:Q}", R"({"outputs": {"Q": {"value": 3, "unit": [1]}}})",
         "3 [1]"},
        {"unit alone", "in {unit:Q}", q_out, "in m^3/s"},
        {"unit 1 alone spoils", "{unit:Q}", R"({"outputs": {"Q": {"value": 3, "unit": "1"}}})",
         std::nullopt},
        {"unit absent alone spoils", "{unit:Q}", R"({"outputs": {"Q": {"value": 3}}})",
         std::nullopt},
        {"val falls back to an input", "{val:Q}", R"({"inputs": {"Q": {"value": 2, "unit": "m"}}})",
         "2 m"},
        {"val prefers the output", "{val:Q}",
         R"({"inputs": {"Q": {"value": 2, "unit": "m"}}, "outputs": {"Q": {"value": 5, "unit": "s"}}})",
         "5 s"},
        {"out never reads inputs", "{out:Q}", R"({"inputs": {"Q": {"value": 2}}})", std::nullopt},
        {"in never reads outputs", "{in:Q}", q_out, std::nullopt},
        {"not placeholders", "{In:Q} {in:2x} {in:} {note} {in:Q", q_out,
         "{In:Q} {in:2x} {in:} {note} {in:Q"},
        {"name with digits", "{val:Q_2}", R"({"outputs": {"Q_2": {"value": 1}}})", "1"},
        {"colon searched past the brace", "{x} and {in:a}", R"({"inputs": {"a": {"value": 1}}})",
         "{x} and 1"},
        {"entry that is not an object", "{val:Q}", R"({"outputs": {"Q": 3}})", std::nullopt},
        {"value without words", "{val:Q}", R"({"outputs": {"Q": {"value": [1, null]}}})",
         std::nullopt},
        {"context not an object", "plain text", "[1]", "plain text"},
        {"one bad placeholder spoils all", "{val:Q} and {val:R}", q_out, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fill_explanation(c.text, json(c.context)), c.filled);
    }
}

// Booleans read yes and no, and numbers keep six significant digits without trailing zeros or -0.
// An array fails if any element fails. An object with exactly numeric re and im reads as "a ± bi",
// where an im of -0.0 gives "- 0i". Any other object is shown in braces, with its members in
// order.
TEST(ValueToText, EveryKindOfValue) {
    struct Case {
        const char* value;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"null", std::nullopt},
        {"true", "yes"},
        {"false", "no"},
        {"1.23456789", "1.23457"},
        {"12345678901234567890", "12345678901234567890"},
        {"-0", "0"},
        {"2.50", "2.5"},
        {"1e3", "1000"},
        {"\"a\"", "a"},
        {"[1, true, \"a\"]", "[1, yes, a]"},
        {"[1, null]", std::nullopt},
        {R"({"re": 1, "im": -2})", "1 - 2i"},
        {R"({"im": -0.0, "re": 1})", "1 - 0i"},
        {R"({"re": 1, "im": "x"})", std::nullopt},
        {R"({"re": 1, "im": 2, "k": 3})", "{re: 1, im: 2, k: 3}"},
        {R"({"a": {"b": [2]}})", "{a: {b: [2]}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(value_to_text(json(c.value)), c.text);
    }
}

}  // namespace
}  // namespace ov::figures
