#pragma once
// A table of solved cases sent through `ov-cli solve`, one request line each, as a client sends
// them: every answer line is SOLVED and carries exactly the table's outputs, numbers and texts
// alike, in the table's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "harness/procedure_cases.h"
#include "json/json_read.h"

namespace harness {

inline void expect_solved_through_cli(std::span<const SolvedCase> cases) {
    std::vector<std::string> lines;
    for (const SolvedCase& c : cases) {
        // One request per line: the inputs' own line breaks are white space in JSON.
        std::string line = request_line(c.key, c.inputs);
        std::replace(line.begin(), line.end(), '\n', ' ');
        lines.push_back(std::move(line));
    }
    const std::vector<std::string> replies = ov_cli_solve(lines);
    ASSERT_EQ(replies.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SolvedCase& c = cases[i];
        SCOPED_TRACE(c.name);
        const ov::Checked<ov::JsonValue> reply = ov::read_json(replies[i]);
        ASSERT_TRUE(reply.ok()) << replies[i];
        ASSERT_EQ(reply->find("outcome")->as_string(), "SOLVED") << replies[i];
        const ov::JsonArray& values = reply->find("values")->as_array();
        ASSERT_EQ(values.size(), c.outputs.size()) << replies[i];
        for (std::size_t j = 0; j < values.size(); ++j) {
            const ov::JsonArray& entry = values[j].as_array();
            const Output& want = c.outputs[j];
            EXPECT_EQ(entry[0].as_string(), want.symbol);
            if (const double* number = std::get_if<double>(&want.value)) {
                ASSERT_TRUE(entry[1].is_number()) << replies[i];
                EXPECT_EQ(entry[1].as_double(), *number) << want.symbol;
            } else {
                ASSERT_TRUE(entry[1].is_string()) << replies[i];
                EXPECT_EQ(entry[1].as_string(), std::get<std::string>(want.value));
            }
        }
    }
}

}  // namespace harness
