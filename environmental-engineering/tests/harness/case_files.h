#pragma once
// Long case tables kept as data beside their tests: a JSON file of the source tree holding an
// array of cases, each
//   {"name": "...", "key": "enveng_...", "inputs": {...}, "outputs": [["C", 3.66e-07], ...]}
// for solved_cases, or
//   {"name": "...", "key": "enveng_...", "inputs": {...}, "outcome": "...", "message": "..."}
// for refused_cases, with an optional "note" that says why the case is there. The inputs are the
// request's "inputs" object as a client writes it; an expected number keeps its written text, so
// it reads as the same double as the literal would. A file that does not read fails the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/procedure_cases.h"
#include "harness/source_files.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace harness {

// The cases of the file, or nothing with a failure of the test.
inline std::vector<ov::JsonValue> case_objects(const std::string& relative) {
    const ov::Checked<ov::JsonValue> doc = ov::read_json(read_source_file(relative));
    if (!doc || !doc->is_array()) {
        ADD_FAILURE() << relative << " is not a JSON array of cases"
                      << (doc ? std::string() : ": " + doc.message());
        return {};
    }
    std::vector<ov::JsonValue> cases(doc->as_array().begin(), doc->as_array().end());
    if (cases.empty()) ADD_FAILURE() << relative << " holds no case";
    return cases;
}

inline std::string text_of(const ov::JsonValue& object, const char* member) {
    const ov::JsonValue* v = object.find(member);
    return v && v->is_string() ? v->as_string() : std::string();
}

inline std::string inputs_of(const ov::JsonValue& object) {
    const ov::JsonValue* v = object.find("inputs");
    return v ? ov::write_json(*v) : std::string("null");
}

inline std::vector<SolvedCase> solved_cases(const std::string& relative) {
    std::vector<SolvedCase> cases;
    for (const ov::JsonValue& c : case_objects(relative)) {
        SolvedCase solved{text_of(c, "name"), text_of(c, "key"), inputs_of(c), {}};
        const ov::JsonValue* outputs = c.find("outputs");
        if (outputs == nullptr || !outputs->is_array()) {
            ADD_FAILURE() << relative << ": " << solved.name << " has no outputs";
            continue;
        }
        for (const ov::JsonValue& pair : outputs->as_array()) {
            const ov::JsonValue* symbol = pair.item(0);
            const ov::JsonValue* value = pair.item(1);
            if (!symbol || !symbol->is_string() || !value) {
                ADD_FAILURE() << relative << ": " << solved.name << " has a bad output";
                continue;
            }
            if (value->is_number()) {
                solved.outputs.emplace_back(symbol->as_string(), value->as_double());
            } else {
                solved.outputs.emplace_back(symbol->as_string(), value->as_string().c_str());
            }
        }
        cases.push_back(std::move(solved));
    }
    return cases;
}

inline std::vector<RefusedCase> refused_cases(const std::string& relative) {
    std::vector<RefusedCase> cases;
    for (const ov::JsonValue& c : case_objects(relative)) {
        cases.push_back({text_of(c, "name"), text_of(c, "key"), inputs_of(c), text_of(c, "outcome"),
                         text_of(c, "message")});
    }
    return cases;
}

}  // namespace harness
