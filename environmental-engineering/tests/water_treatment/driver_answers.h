#pragma once
// Solved cases sent through `ov-cli solve` as one batch of request lines: each answer line must be
// SOLVED with exactly the case's outputs, read back from the Answer JSON's "values".
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "harness/procedure_cases.h"
#include "json/json_read.h"

namespace water_treatment_tests {

inline void expect_solved_through_driver(std::span<const harness::SolvedCase> cases) {
    std::vector<std::string> lines;
    for (const harness::SolvedCase& c : cases) {
        // One request per line: the inputs' own line breaks are only JSON white space.
        std::string inputs = c.inputs;
        std::replace(inputs.begin(), inputs.end(), '\n', ' ');
        lines.push_back(harness::request_line(c.key, inputs));
    }
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const harness::SolvedCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const ov::JsonReadResult answer = ov::read_json(answers[i]);
        ASSERT_TRUE(answer.ok()) << answers[i];
        ASSERT_EQ(answer.value.find("outcome")->as_string(), "SOLVED") << answers[i];
        const ov::JsonArray& values = answer.value.find("values")->as_array();
        ASSERT_EQ(values.size(), c.outputs.size()) << answers[i];
        for (std::size_t k = 0; k < values.size(); ++k) {
            const ov::JsonArray& entry = values[k].as_array();  // [symbol, value, unit]
            const harness::Output& want = c.outputs[k];
            EXPECT_EQ(entry.at(0).as_string(), want.symbol);
            if (const double* number = std::get_if<double>(&want.value)) {
                ASSERT_TRUE(entry.at(1).is_number()) << answers[i];
                EXPECT_EQ(entry.at(1).as_double(), *number) << want.symbol << " in " << answers[i];
            } else {
                EXPECT_EQ(entry.at(1).as_string(), std::get<std::string>(want.value))
                    << want.symbol;
            }
        }
    }
}

}  // namespace water_treatment_tests
