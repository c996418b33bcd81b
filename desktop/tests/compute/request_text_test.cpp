/*
 * Tests request_text, which writes a form as the engine's JSON request, and typed_input_value,
 * which types a field's text for the explanation templates. request_text keeps row order, trims
 * value and unit, and leaves out blank values and the target row. It appends the unit only when
 * the hint is neither empty nor "1" and the unit text is not blank. Every input goes as a string.
 * typed_input_value reads booleans only for type boolean and normalises numbers; text that does
 * not parse, or that overflows, stays a string.
 */
#include <gtest/gtest.h>

#include "json/json_write.h"
#include "shell/compute/run_request.h"
#include "shell/compute/typed_input_value.h"

namespace ov::shell {
namespace {

InputRow hinted_row(std::string symbol, std::string value, std::string unit, std::string hint) {
    InputRow r;
    r.symbol = std::move(symbol);
    r.value_text = std::move(value);
    r.unit_text = std::move(unit);
    r.unit_hint = std::move(hint);
    // Every row is typed "number", so type plays no part in request_text here.
    r.input_type = "number";
    return r;
}

TEST(RequestText, SendsFilledFieldsAsStringsInRowOrder) {
    struct Case {
        const char* name;
        std::vector<InputRow> rows;
        std::optional<std::string> target;
        const char* text;
    };
    const Case cases[] = {
        {"value and unit",
         {hinted_row("Ks", "0.06", "kg/m^3", "kg/m^3"), hinted_row("Y", "0.5", "", "")},
         std::nullopt,
         R"({"key":"k","inputs":{"Ks":"0.06 kg/m^3","Y":"0.5"},"target":null})"},
        {"trimmed, blank rows left out",
         {hinted_row("a", "  3 ", "\u00a0m ", "m"), hinted_row("b", " \t", "m", "m"),
          hinted_row("c", "", "", "")},
         std::nullopt,
         R"({"key":"k","inputs":{"a":"3 m"},"target":null})"},
        {"no unit hint or a unitless one sends the value alone",
         {hinted_row("a", "2", "kg", ""), hinted_row("b", "3", "%", "1"),
          hinted_row("c", "4", " ", "m")},
         std::nullopt,
         R"({"key":"k","inputs":{"a":"2","b":"3","c":"4"},"target":null})"},
        {"the target row is never sent",
         {hinted_row("F", "9", "N", "N"), hinted_row("m", "2", "kg", "kg")},
         "F",
         R"({"key":"k","inputs":{"m":"2 kg"},"target":"F"})"},
        {"every field blank",
         {hinted_row("a", "", "m", "m")},
         std::nullopt,
         R"({"key":"k","inputs":{},"target":null})"},
        {"texts of every type travel as typed",
         {hinted_row("L", "85, 85", "", ""), hinted_row("cls", "d", "", ""),
          hinted_row("on", "TRUE", "", "")},
         std::nullopt,
         R"({"key":"k","inputs":{"L":"85, 85","cls":"d","on":"TRUE"},"target":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapabilityForm form;
        form.key = "k";
        form.rows = c.rows;
        form.target = c.target;
        EXPECT_EQ(request_text(form), c.text);
    }
}

TEST(TypedInputValue, TypesAFieldTextForTheTemplates) {
    struct Case {
        const char* text;
        const char* type;
        const char* json;
    };
    // Booleans are read case-insensitively, but only for type boolean, and "yes" is not one.
    // Numbers come out normalised: 007 becomes 7, .5 becomes 0.5, -1e3 becomes -1000.0. An integer
    // of 30 digits keeps every digit.
    const Case cases[] = {
        {"TRUE", "boolean", "true"},
        {"False", "boolean", "false"},
        {"yes", "boolean", "\"yes\""},
        {"true", "text", "\"true\""},
        {"007", "number", "7"},
        {"+5", "number", "5"},
        {"-00", "number", "-0"},
        {"000", "integer", "0"},
        {"123456789012345678901234567890", "integer", "123456789012345678901234567890"},
        {".5", "number", "0.5"},
        {"2.50", "number", "2.5"},
        {"-1e3", "number", "-1000.0"},
        {"1e400", "number", "\"1e400\""},
        {"1-2", "number", "\"1-2\""},
        {"-", "number", "\"-\""},
        {"e5", "number", "\"e5\""},
        {"1,2", "vector", "\"1,2\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(write_json(typed_input_value(c.text, c.type)), c.json);
    }
}

}  // namespace
}  // namespace ov::shell
