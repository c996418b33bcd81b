// Every worked example of the built-in pack, and every documented reading of a question that the
// pack says is answered, goes through solve with the loaded model. The engine's input reading
// never refuses them: a capability with a procedure in the dispatch table answers SOLVED, one
// without INTERNAL_ERROR.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../harness/procedure_cases.h"
#include "engine/answer.h"
#include "engine/request.h"
#include "engine/solve.h"
#include "harness/worked_examples.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "model/worked_example.h"
#include "pack/model.h"

namespace {

// A row with a procedure should answer SOLVED; a missing row, or one with a null procedure, should
// answer INTERNAL_ERROR.
std::string expected_outcome(const std::string& key) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    return row != nullptr && row->procedure != nullptr ? "SOLVED" : "INTERNAL_ERROR";
}

using harness::worked_examples;

TEST(WorkedExamples, SolveThroughTheLoadedModel) {
    const std::vector<enveng::WorkedExample> calls = worked_examples();
    // 99 examples are expected, matching the procedure count of the built-in pack.
    ASSERT_EQ(calls.size(), 99u);
    for (const enveng::WorkedExample& call : calls) {
        const ov::Answer answer = ov::solve(enveng::loaded_model(), call.key, call.inputs);
        EXPECT_EQ(answer.outcome, expected_outcome(call.key)) << ov::answer_to_json(answer);
    }
}

TEST(WorkedExamples, OvCliAnswersEveryExample) {
    const std::vector<enveng::WorkedExample> calls = worked_examples();
    std::vector<std::string> lines;
    for (const enveng::WorkedExample& call : calls)
        lines.push_back(enveng::worked_example_request(call));
    // All request lines go to the command-line tool in one batch; replies are matched to calls by
    // position, so the counts must agree first.
    const std::vector<std::string> replies = harness::ov_cli_solve(lines);
    ASSERT_EQ(replies.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const ov::Checked<ov::JsonValue> reply = ov::read_json(replies[i]);
        ASSERT_TRUE(reply.ok()) << replies[i];
        EXPECT_EQ(reply.value().find("outcome")->as_string(), expected_outcome(calls[i].key))
            << lines[i] << " -> " << replies[i];
    }
}

TEST(DocumentedReadings, EverySolvedFormSolves) {
    const ov::Model& m = enveng::loaded_model();
    // Forms with any other outcome are skipped, since they carry no stated inputs.
    for (const ov::JsonValue& form : m.forms) {
        if (form.find("outcome")->as_string() != "SOLVED") continue;
        const std::string& key = form.find("key")->as_string();
        ov::RequestInputs inputs;
        for (const ov::JsonMember& given : form.find("inputs")->as_object())
            inputs.emplace_back(given.key, ov::input_value_from_json(given.value));
        const ov::Answer answer = ov::solve(m, key, inputs);
        EXPECT_EQ(answer.outcome, expected_outcome(key))
            << form.find("q")->as_string() << " -> " << ov::answer_to_json(answer);
    }
}

}  // namespace
