#pragma once
// The harness for procedure tests: capabilities solved through the engine's `solve` with the
// built-in pack, checked against tables of expected outputs or refusals.
//
//   const harness::SolvedCase cases[] = {
//       {"worked example", "enveng_wind_power_law",
//        R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p": 0.15})",
//        {{"u2", 5.65015017849}}},
//   };
//   for (const auto& c : cases) harness::expect_solved(c);
//
//   const harness::RefusedCase refusals[] = {
//       {"p of 1", "enveng_wind_power_law", R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p":
//       1})",
//        "INVALID_INPUT", "Wind speed at height (power law): the exponent p must lie between 0
//        and 1."},
//   };
//
// Inputs are written as the request JSON's "inputs" object, numbers with their units as texts,
// exactly as a client sends them. Expected numbers are the 12-significant-digit values that the
// procedures' output normalisation produces, written as literals; they are compared for equality
// with the answer's values (the nearest double to a 12-digit literal is exactly what the
// normalisation gives). Text outputs are compared as texts.
//
// Checks that the engine's coercion already guards (a class "C", a float N) are reached only by
// calling the procedure itself: `call_procedure` and `DirectRefusal`.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/answer.h"
#include "engine/request.h"
#include "engine/solve.h"
#include "harness/run_ov_cli.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "num/format_number.h"
#include "py/text.h"
#include "py/value.h"

namespace harness {


// One expected output: its symbol and a number (to 12 significant digits) or a text.
struct Output {
    Output(std::string symbol, double number) : symbol(std::move(symbol)), value(number) {}
    Output(std::string symbol, const char* text)
        : symbol(std::move(symbol)), value(std::string(text)) {}

    std::string symbol;
    std::variant<double, std::string> value;
};


struct SolvedCase {
    std::string name;
    std::string key;
    std::string inputs;           // the request's "inputs" object as JSON text
    std::vector<Output> outputs;  // every output, in the procedure's order
};

struct RefusedCase {
    std::string name;
    std::string key;
    std::string inputs;
    std::string outcome;  // "INVALID_INPUT", "NEEDS_INPUT", "INTERNAL_ERROR", ...
    std::string message;  // the whole message the user sees
};

// What the user sees when a computation ends in an internal error.
inline constexpr char kInternalError[] =
    "Internal error: this is a defect in the engine, not a property of your question. Please "
    "report it with the question.";

// The answer to {"key": key, "inputs": inputs} through the engine's request reader and solve.
inline ov::Answer solve_json(const std::string& key, const std::string& inputs) {
    const std::string text = R"({"key": ")" + key + R"(", "inputs": )" + inputs + "}";
    const ov::Checked<ov::Request> read = ov::read_request(text);
    EXPECT_TRUE(read.ok()) << "not a request: " << text;
    if (!read) return {};
    return ov::solve(enveng::loaded_model(), read->key, read->inputs, read->target);
}

// The value a number output carries, printed as the answer's 12 digits would show it.
inline std::string twelve_digits(double x) {
    return ov::format_number(x, 12);
}

inline void expect_outputs(const ov::Answer& answer, const std::vector<Output>& expected) {
    ASSERT_EQ(answer.values.size(), expected.size()) << ov::answer_to_json(answer);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ov::AnswerValue& got = answer.values[i];
        const Output& want = expected[i];
        EXPECT_EQ(got.name, want.symbol);
        if (const double* number = std::get_if<double>(&want.value)) {
            ASSERT_TRUE(got.value.is_number()) << want.symbol << ": " << ov::answer_to_json(answer);
            EXPECT_EQ(got.value.as_double(), *number)
                << want.symbol << ": got " << twelve_digits(got.value.as_double()) << ", want "
                << twelve_digits(*number);
        } else {
            ASSERT_TRUE(got.value.is_string()) << want.symbol << ": " << ov::answer_to_json(answer);
            EXPECT_EQ(got.value.as_string(), std::get<std::string>(want.value)) << want.symbol;
        }
    }
}

inline void expect_solved(const SolvedCase& c) {
    SCOPED_TRACE(c.name);
    const ov::Answer answer = solve_json(c.key, c.inputs);
    ASSERT_EQ(answer.outcome, ov::kSolved) << answer.message;
    expect_outputs(answer, c.outputs);
}

inline void expect_refused(const RefusedCase& c) {
    SCOPED_TRACE(c.name);
    const ov::Answer answer = solve_json(c.key, c.inputs);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.message, c.message);
}

// Two requests for one capability that differ only in the units of their inputs: the same SI
// inputs (to 12 significant digits: a unit factor such as that of "um" can move the last bit)
// and exactly the same outputs.
struct SameAnswerCase {
    std::string key;
    std::string inputs;
    std::string in_other_units;
};

inline void expect_same_answer(const std::string& key, const std::string& inputs,
                               const std::string& same_in_other_units) {
    SCOPED_TRACE(same_in_other_units);
    const ov::Answer a = solve_json(key, inputs);
    const ov::Answer b = solve_json(key, same_in_other_units);
    ASSERT_EQ(a.outcome, ov::kSolved) << a.message;
    ASSERT_EQ(b.outcome, ov::kSolved) << b.message;
    ASSERT_EQ(a.si.size(), b.si.size());
    for (std::size_t i = 0; i < a.si.size(); ++i) {
        EXPECT_EQ(a.si[i].first, b.si[i].first);
        EXPECT_EQ(twelve_digits(a.si[i].second), twelve_digits(b.si[i].second)) << a.si[i].first;
    }
    ASSERT_EQ(a.values.size(), b.values.size());
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        EXPECT_EQ(a.values[i].name, b.values[i].name);
        EXPECT_TRUE(a.values[i].value == b.values[i].value) << a.values[i].name;
    }
}

inline void expect_same_answer(const SameAnswerCase& c) {
    expect_same_answer(c.key, c.inputs, c.in_other_units);
}

// A procedure called directly, without the engine: its row's procedure with these values.
inline ov::PyResult call_procedure(std::string_view key, const ov::PyValues& args) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    if (!row || !row->procedure) return ov::PyError::Other("no procedure for this key");
    if (row->inputs.size() != args.size()) return ov::PyError::Other("wrong number of arguments");
    return row->procedure(args);
}

struct DirectRefusal {
    std::string name;
    std::string key;
    ov::PyValues args;
    std::string message;  // the procedure's own Value error
};

inline void expect_direct_refusal(const DirectRefusal& c) {
    SCOPED_TRACE(c.name);
    const ov::PyResult result = call_procedure(c.key, c.args);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind(), ov::PyErrorKind::Value) << result.error().message();
    EXPECT_EQ(result.error().message(), c.message);
}

// A procedure called directly that returns: the repr of what it returns.
struct DirectResult {
    std::string name;
    std::string key;
    ov::PyValues args;
    std::string repr;  // "{'A': 8e-323, 'v0': inf, ...}"
};

inline void expect_direct_result(const DirectResult& c) {
    SCOPED_TRACE(c.name);
    const ov::PyResult result = call_procedure(c.key, c.args);
    ASSERT_TRUE(result.ok()) << result.error().message();
    EXPECT_EQ(ov::py_repr(result.value()), c.repr);
}

// Floats and texts as procedure arguments.
inline ov::PyValues floats(std::initializer_list<double> values) {
    ov::PyValues out;
    for (double v : values) out.push_back(ov::new_float(v));
    return out;
}
// A List of Floats, as a procedure receives a vector input.
inline ov::PyValue float_list(std::initializer_list<double> values) {
    return ov::new_list(floats(values));
}
// A result's error message, or "(value)".
inline std::string error_of(const ov::PyResult& r) {
    return r.ok() ? "(value)" : r.error().message();
}
inline ov::PyValues with(ov::PyValues values, std::initializer_list<const char*> texts) {
    for (const char* t : texts) values.push_back(ov::new_str(t));
    return values;
}

inline std::string request_line(const std::string& key, const std::string& inputs) {
    return R"({"key": ")" + key + R"(", "inputs": )" + inputs + "}";
}

}  // namespace harness
