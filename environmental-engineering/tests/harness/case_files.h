#pragma once
// Case tables kept as data beside their tests: a JSON file of the source tree holding an object
// of named tables (and a "note" that says what the file holds). A table is an array of cases, or
// an object
//   {"note": "why the table is there", "through": ["solve", "ov-cli"], "cases": [...]}
// whose "through" names the ways its cases take: solve (the default) or the test driver, one
// request line each in one run. Through the test driver, a case's answer line holds its
// "outputs", or is its "line", or starts with "line_starts_with" and holds each text of
// "line_contains".
// What a case checks follows from its members:
//   {"name", "key", "inputs": {...}, "outputs": [["C", 3.66e-07], ...]}    solved through solve
//   {"name", "key", "inputs": {...}, "outcome": "...", "message": "..."}   refused through solve;
//       with "debug_line", also the one line the refusal writes under OV_DEBUG
//   {"key", "inputs": {...}, "in_other_units": {...}}                      the same answer
//   {"name", "key", "args": [...], "message": "..."}                       the procedure's own
//       Value error, called directly
//   {"name", "key", "args": [...], "returns": "{'A': inf}"}                what it returns, called
//       directly, as its repr
//   {"name", "key", "args": [...], "steps": 18}                            the work steps of one
//       direct call
// and an optional "note" that says why the case is there. The inputs are the request's "inputs"
// object as a client writes it; an expected number keeps its written text, so it reads as the same
// double as the literal would. The arguments of a direct call are the values the dispatcher
// passes: a number written with a point or an exponent is a Float, a whole number an Int, null is
// None, an array a List, and {"float": "nan"} (or "inf", "-inf") a Float that JSON cannot write.
// A file, table or case that does not read fails the test. How the cases are checked is in
// harness/case_checks.h; harness/case_tables.h makes each table a test.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "harness/procedure_cases.h"
#include "harness/source_files.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace harness {

// The table's array of cases, whether the table is the array itself or an object holding it.
inline const ov::JsonValue* cases_of_table(const ov::JsonValue* table) {
    if (table != nullptr && table->is_object()) table = table->find("cases");
    return table != nullptr && table->is_array() ? table : nullptr;
}

// The file's JSON, or nothing with a failure of the test.
inline std::optional<ov::JsonValue> case_file(const std::string& relative) {
    ov::Checked<ov::JsonValue> doc = ov::read_json(read_source_file(relative));
    if (!doc) {
        ADD_FAILURE() << relative << " is not JSON: " << doc.message();
        return std::nullopt;
    }
    return std::move(*doc);
}

// The cases of the file's table; nothing, with a failure of the test, when they do not read.
inline std::vector<ov::JsonValue> case_objects(const std::string& relative,
                                               const std::string& table) {
    const std::optional<ov::JsonValue> doc = case_file(relative);
    if (!doc) return {};
    const ov::JsonValue* cases = cases_of_table(doc->is_object() ? doc->find(table) : nullptr);
    if (cases == nullptr) {
        ADD_FAILURE() << relative << ", table " << table << " is not a JSON array of cases";
        return {};
    }
    std::vector<ov::JsonValue> out(cases->as_array().begin(), cases->as_array().end());
    if (out.empty()) ADD_FAILURE() << relative << ", table " << table << " holds no case";
    return out;
}

inline std::string text_of(const ov::JsonValue& object, const char* member) {
    const ov::JsonValue* v = object.find(member);
    return v && v->is_string() ? v->as_string() : std::string();
}

inline std::string json_of(const ov::JsonValue& object, const char* member) {
    const ov::JsonValue* v = object.find(member);
    return v ? ov::write_json(*v) : std::string("null");
}

inline std::string inputs_of(const ov::JsonValue& object) {
    return json_of(object, "inputs");
}

inline SolvedCase solved_case_of(const ov::JsonValue& c) {
    SolvedCase solved{text_of(c, "name"), text_of(c, "key"), inputs_of(c), {}};
    const ov::JsonValue* outputs = c.find("outputs");
    if (outputs == nullptr || !outputs->is_array()) {
        ADD_FAILURE() << solved.name << " has no outputs";
        return solved;
    }
    for (const ov::JsonValue& pair : outputs->as_array()) {
        const ov::JsonValue* symbol = pair.item(0);
        const ov::JsonValue* value = pair.item(1);
        if (!symbol || !symbol->is_string() || !value ||
            !(value->is_number() || value->is_string())) {
            ADD_FAILURE() << solved.name << " has a bad output";
            continue;
        }
        if (value->is_number()) {
            solved.outputs.emplace_back(symbol->as_string(), value->as_double());
        } else {
            solved.outputs.emplace_back(symbol->as_string(), value->as_string().c_str());
        }
    }
    return solved;
}

inline RefusedCase refused_case_of(const ov::JsonValue& c) {
    return {text_of(c, "name"), text_of(c, "key"), inputs_of(c), text_of(c, "outcome"),
            text_of(c, "message")};
}

// One argument of a direct call, as the header says.
inline ov::PyValue argument_of(const ov::JsonValue& v) {
    if (v.is_null()) return ov::new_none();
    if (v.is_bool()) return ov::new_bool(v.as_bool());
    if (v.is_string()) return ov::new_str(v.as_string());
    if (v.is_array()) {
        ov::PyValues items;
        for (const ov::JsonValue& item : v.as_array()) items.push_back(argument_of(item));
        return ov::new_list(std::move(items));
    }
    if (v.is_object()) {
        const std::string special = text_of(v, "float");
        if (special == "nan") return ov::new_float(std::numeric_limits<double>::quiet_NaN());
        if (special == "inf") return ov::new_float(std::numeric_limits<double>::infinity());
        if (special == "-inf") return ov::new_float(-std::numeric_limits<double>::infinity());
        ADD_FAILURE() << "not an argument: " << ov::write_json(v);
        return ov::new_none();
    }
    const std::string& text = v.number_text();
    if (text.find_first_of(".eE") != std::string::npos) return ov::new_float(v.as_double());
    if (const auto whole = v.as_int64()) return ov::new_int(*whole);
    ADD_FAILURE() << "not an argument: " << text;
    return ov::new_none();
}

// The values of the member's array (the arguments of a direct call unless named otherwise).
inline ov::PyValues arguments_of(const ov::JsonValue& c, const char* member = "args") {
    ov::PyValues args;
    const ov::JsonValue* list = c.find(member);
    if (list == nullptr || !list->is_array()) {
        ADD_FAILURE() << text_of(c, "name") << " has no list " << member;
        return args;
    }
    for (const ov::JsonValue& v : list->as_array()) args.push_back(argument_of(v));
    return args;
}

inline std::vector<SolvedCase> solved_cases(const std::string& relative, const std::string& table) {
    std::vector<SolvedCase> cases;
    for (const ov::JsonValue& c : case_objects(relative, table)) cases.push_back(solved_case_of(c));
    return cases;
}

// The texts a member holds: one text, or an array of texts.
inline std::vector<std::string> texts_of(const ov::JsonValue& object, const char* member) {
    std::vector<std::string> out;
    const ov::JsonValue* v = object.find(member);
    if (v && v->is_string()) out.push_back(v->as_string());
    if (v && v->is_array()) {
        for (const ov::JsonValue& item : v->as_array())
            out.push_back(item.is_string() ? item.as_string() : "");
    }
    return out;
}

}  // namespace harness
