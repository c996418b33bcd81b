// Every structured example of the built-in pack reads as a complete request: each value is one
// the engine's input reading accepts for its declaration, and every required input is given.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/quantity_reading.h"
#include "engine/read_input.h"
#include "engine/request.h"
#include "json/json_read.h"
#include "model/embedded_pack.h"
#include "model/worked_example.h"
#include "pack/load_pack.h"

namespace {

// Why the engine would refuse `value` for `spec`, or an empty text.
std::string reading_problem(const ov::Model& m, const ov::Capability& cap,
                            const ov::InputSpec& spec, const ov::InputValue& value) {
    ov::Checked<ov::TypedInput> read = ov::read_input_value(spec, m.kinds, cap.native, value);
    return read ? "" : read.message();
}

const ov::InputSpec* find_input(const ov::Capability& cap, std::string_view symbol) {
    for (const ov::InputSpec& in : cap.inputs)
        if (in.symbol == symbol) return &in;
    return nullptr;
}

TEST(StructuredExamples, ReadAsCompleteRequests) {
    ov::Checked<ov::Model> loaded = ov::load_pack(enveng::embedded_pack());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const ov::Model& m = *loaded;
    for (const ov::Capability& cap : m.procedures) {
        SCOPED_TRACE(cap.structured_example);
        std::optional<enveng::WorkedExample> call =
            enveng::read_worked_example(cap.structured_example);
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->key, cap.key);
        for (const auto& [name, value] : call->inputs) {
            const ov::InputSpec* spec = find_input(cap, name);
            ASSERT_NE(spec, nullptr) << name << " is not an input";
            EXPECT_EQ(reading_problem(m, cap, *spec, value), "") << name;
            // The example gives quantities in the kind's own SI unit.
            if (const ov::Kind* kind = ov::find_kind(m, spec->kind.text());
                kind && value.is_text()) {
                EXPECT_EQ(ov::read_quantity_value(value, kind->unit)->unit, kind->unit) << name;
            }
        }
        for (const ov::InputSpec& in : cap.inputs) {
            bool given = false;
            for (const auto& [name, value] : call->inputs) given = given || name == in.symbol;
            EXPECT_TRUE(given || !in.required) << in.symbol << " is required";
        }
    }
}

}  // namespace

namespace {

// The stated inputs of every SOLVED form are what a complete reading hands to solve.
TEST(StatedInputs, EveryDocumentedReadingIsComplete) {
    ov::Checked<ov::Model> loaded = ov::load_pack(enveng::embedded_pack());
    ASSERT_TRUE(loaded.ok()) << loaded.message();
    const ov::Model& m = *loaded;
    std::size_t solved = 0;
    for (const ov::JsonValue& form : m.forms) {
        if (form.find("outcome")->as_string() != "SOLVED") continue;
        ++solved;
        SCOPED_TRACE(form.find("q")->as_string());
        const ov::Capability* cap = ov::find_procedure(m, form.find("key")->as_string());
        ASSERT_NE(cap, nullptr);
        const ov::JsonValue& inputs = *form.find("inputs");
        for (const ov::JsonMember& given : inputs.as_object()) {
            const ov::InputSpec* spec = find_input(*cap, given.key);
            ASSERT_NE(spec, nullptr) << given.key << " is not an input";
            EXPECT_EQ(reading_problem(m, *cap, *spec, ov::input_value_from_json(given.value)), "")
                << given.key;
        }
        for (const ov::InputSpec& in : cap->inputs)
            EXPECT_TRUE(!in.required || inputs.find(in.symbol)) << in.symbol << " is required";
    }
    EXPECT_EQ(solved, 214u);
}

}  // namespace
