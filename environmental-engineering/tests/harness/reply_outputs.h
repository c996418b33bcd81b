#pragma once
// Solved cases sent through `ov-cli solve`, one request line each, as a client sends them: an
// answer line is SOLVED and carries exactly the case's outputs, numbers and texts alike, in the
// case's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/procedure_cases.h"
#include "json/json_read.h"

namespace harness {

// One answer line of `ov-cli solve`: SOLVED, with exactly the case's outputs.
inline void expect_reply_outputs(const std::string& reply, const SolvedCase& c) {
    const ov::Checked<ov::JsonValue> answer = ov::read_json(reply);
    ASSERT_TRUE(answer.ok()) << reply;
    ASSERT_EQ(answer->find("outcome")->as_string(), "SOLVED") << reply;
    const ov::JsonArray& values = answer->find("values")->as_array();
    ASSERT_EQ(values.size(), c.outputs.size()) << reply;
    for (std::size_t j = 0; j < values.size(); ++j) {
        const ov::JsonArray& entry = values[j].as_array();
        const Output& want = c.outputs[j];
        EXPECT_EQ(entry[0].as_string(), want.symbol);
        if (const double* number = std::get_if<double>(&want.value)) {
            ASSERT_TRUE(entry[1].is_number()) << reply;
            EXPECT_EQ(entry[1].as_double(), *number) << want.symbol;
        } else {
            ASSERT_TRUE(entry[1].is_string()) << reply;
            EXPECT_EQ(entry[1].as_string(), std::get<std::string>(want.value));
        }
    }
}

// One request line per case: its inputs' own line breaks are white space in JSON.
inline std::string one_line_request(const std::string& key, const std::string& inputs) {
    std::string line = request_line(key, inputs);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

}  // namespace harness
