#pragma once
// Documented question entries for the form tests, written as the model data writes them, with
// checks made from the question by changing one piece of its text at a time.
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "json/json_read.h"
#include "json/json_value.h"
#include "reader/question_form.h"

namespace reader_test {

// A check: the question with the first `from` replaced by `to`, and the inputs with the members
// of `inputs` (a JSON object text) set.
struct Change {
    std::string from;
    std::string to;
    std::string inputs;
};

inline ov::JsonValue json(const std::string& text) {
    ov::Checked<ov::JsonValue> r = ov::read_json(text);
    if (!r.ok()) throw std::runtime_error("bad fixture JSON: " + r.message() + ": " + text);
    return r.value();
}

enum class Checks { None, Empty, Listed };

inline ov::JsonValue solved_entry(const std::string& q, const std::string& key,
                                  const std::string& inputs, const std::vector<Change>& changes,
                                  Checks checks = Checks::Listed) {
    ov::JsonValue entry = ov::JsonValue::object(
        {{"q", q}, {"outcome", "SOLVED"}, {"key", key}, {"inputs", json(inputs)}});
    if (checks == Checks::None) return entry;
    ov::JsonValue list = ov::JsonValue::array();
    for (const Change& c : changes) {
        std::string changed = q;
        const std::size_t at = changed.find(c.from);
        if (at == std::string::npos)
            throw std::runtime_error("fixture change not found: " + c.from);
        changed.replace(at, c.from.size(), c.to);
        ov::JsonValue changed_inputs = json(inputs);
        const ov::JsonValue changes_made = json(c.inputs);
        for (const ov::JsonMember& m : changes_made.as_object()) changed_inputs.set(m.key, m.value);
        list.push_back(ov::JsonValue::object({{"q", changed}, {"inputs", changed_inputs}}));
    }
    entry.set("checks", list);
    return entry;
}

inline const char* kSludgeQuestion =
    "Activated sludge complete-mix design: Y = 0.5, k = 5 1/d, Ks = 60 mg/L, kd = 0.06 1/d, "
    "SRT = 10 d, HRT = 6 h, S0 = 250 mg/L";

// The activated-sludge question with one check per stated value, inputs in the pack's key order.
inline ov::JsonValue sludge_entry() {
    return solved_entry(
        kSludgeQuestion, "enveng_activated_sludge_cstr_design",
        R"({"HRT": "6 h", "Ks": "60 mg/L", "S0": "250 mg/L", "SRT": "10 day", "Y": 0.5,
            "k": "5 1/day", "kd": "0.06 1/day"})",
        {{"Y = 0.5", "Y = 0.6", R"({"Y": 0.6})"},
         {"k = 5 ", "k = 6 ", R"({"k": "6 1/day"})"},
         {"Ks = 60", "Ks = 70", R"({"Ks": "70 mg/L"})"},
         {"kd = 0.06", "kd = 0.07", R"({"kd": "0.07 1/day"})"},
         {"SRT = 10", "SRT = 20", R"({"SRT": "20 day"})"},
         {"HRT = 6", "HRT = 7", R"({"HRT": "7 h"})"},
         {"S0 = 250", "S0 = 260", R"({"S0": "260 mg/L"})"}});
}

}  // namespace reader_test
