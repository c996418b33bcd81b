// Every structured example of the built-in pack reads as a complete request: each value is one
// the engine's input reading accepts for its declaration, and every required input is given.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/quantity_reading.h"
#include "engine/request.h"
#include "json/json_read.h"
#include "lib/embedded_pack.h"
#include "pack/load_pack.h"
#include "units/parse_unit.h"

namespace {

struct ExampleCall {
    std::string key;
    std::vector<std::pair<std::string, ov::InputValue>> inputs;
};

// "solve('key', a='3 m', b=0.5, c=[1.0, 2.0], d='rural')": quoted values are texts, the others
// JSON numbers or arrays as a request would carry them.
std::optional<ExampleCall> read_example(std::string_view text) {
    const std::string_view head = "solve('";
    if (text.substr(0, head.size()) != head || text.back() != ')') return std::nullopt;
    text = text.substr(head.size(), text.size() - head.size() - 1);
    ExampleCall call;
    std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos) return std::nullopt;
    call.key = std::string(text.substr(0, quote));
    text.remove_prefix(quote + 1);
    while (!text.empty()) {
        if (text.substr(0, 2) != ", ") return std::nullopt;
        text.remove_prefix(2);
        std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::string name(text.substr(0, equals));
        text.remove_prefix(equals + 1);
        std::size_t end;
        if (text.front() == '\'') {
            end = text.find('\'', 1);
            if (end == std::string_view::npos) return std::nullopt;
            call.inputs.emplace_back(
                name, ov::InputValue::make_text(std::string(text.substr(1, end - 1))));
            ++end;
        } else {
            end = text.front() == '[' ? text.find(']') + 1 : text.find(", ");
            if (end == std::string_view::npos) end = text.size();
            ov::JsonReadResult json = ov::read_json(text.substr(0, end));
            if (!json.ok()) return std::nullopt;
            call.inputs.emplace_back(name, ov::input_value_from_json(json.value));
        }
        text.remove_prefix(end);
    }
    return call;
}

// Why the engine would refuse `value` for `spec`, or an empty text.
std::string reading_problem(const ov::Model& m, const ov::InputSpec& spec,
                            const ov::InputValue& value) {
    if (spec.type == "choice") {
        if (!value.is_text()) return "a choice that is not a text";
        for (const std::string& c : spec.choices)
            if (c == value.as_text()) return {};
        return "not a declared choice";
    }
    if (spec.type == "integer") {
        if (!value.is_integer()) return "not a whole number";
        double n = static_cast<double>(value.as_integer());
        if ((spec.min && n < spec.min->value) || (spec.max && n > spec.max->value))
            return "out of bounds";
        return {};
    }
    if (spec.type == "vector") {
        if (!value.is_json() || !value.as_json().is_array()) return "not a list";
        for (const ov::JsonValue& item : value.as_json().as_array())
            if (!item.is_number() || !std::isfinite(item.as_double()))
                return "a list entry that is not a number";
        std::size_t n = value.as_json().size();
        if ((spec.min_length && n < *spec.min_length) || (spec.max_length && n > *spec.max_length))
            return "a list of the wrong length";
        return {};
    }
    if (spec.type == "text") return value.is_text() ? "" : "not a text";
    if (spec.type != "number") return "an unexpected type " + spec.type;
    const ov::Kind* kind = ov::find_kind(m, spec.kind);
    if (kind == nullptr) return ov::read_plain_number(value) ? "" : "not a bare number";
    std::optional<ov::QuantityText> q = ov::read_quantity_value(value, kind->unit);
    if (!q) return "not a number with a unit";
    ov::UnitResult unit = ov::parse_unit(q->unit);
    if (!unit.unit) return "the unit '" + q->unit + "' does not read";
    if (!(unit.unit->dim == kind->dim)) return "the unit '" + q->unit + "' is of another kind";
    if (q->unit != kind->unit) return "a unit other than the kind's SI unit";
    return {};
}

TEST(StructuredExamples, ReadAsCompleteRequests) {
    ov::PackLoad loaded = ov::load_pack(enveng::embedded_pack());
    ASSERT_TRUE(loaded.model.has_value()) << loaded.error;
    const ov::Model& m = *loaded.model;
    for (const ov::Capability& cap : m.procedures) {
        SCOPED_TRACE(cap.structured_example);
        std::optional<ExampleCall> call = read_example(cap.structured_example);
        ASSERT_TRUE(call.has_value());
        EXPECT_EQ(call->key, cap.key);
        for (const auto& [name, value] : call->inputs) {
            const ov::InputSpec* spec = nullptr;
            for (const ov::InputSpec& in : cap.inputs)
                if (in.symbol == name) spec = &in;
            ASSERT_NE(spec, nullptr) << name << " is not an input";
            EXPECT_EQ(reading_problem(m, *spec, value), "") << name;
        }
        for (const ov::InputSpec& in : cap.inputs) {
            bool given = false;
            for (const auto& [name, value] : call->inputs) given = given || name == in.symbol;
            EXPECT_TRUE(given || !in.required) << in.symbol << " is required";
        }
    }
}

}  // namespace
