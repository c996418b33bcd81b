// Every documented question of the built-in pack, asked through `ov-cli ask`, gives the outcome
// the pack records for it; an answered one names the recorded capability, reads the recorded
// inputs and carries the answer `solve` gives them. A capability whose procedure is still to
// come answers INTERNAL_ERROR there; once its procedure is written the same check asks SOLVED.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/answer.h"
#include "engine/request.h"
#include "engine/solve.h"
#include "harness/run_ov_cli.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"

namespace {

bool procedure_written(const std::string& key) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    return row != nullptr && row->procedure != nullptr;
}

// Inputs read against inputs recorded: the same names in the same order, numbers by value
// (the pack records 0 where the reader may read 0.0), everything else as it is.
bool same_inputs(const ov::JsonValue& read, const ov::JsonValue& recorded) {
    if (!read.is_object() || !recorded.is_object() || read.size() != recorded.size()) return false;
    for (std::size_t i = 0; i < read.size(); ++i) {
        const ov::JsonMember& a = read.as_object().member(i);
        const ov::JsonMember& b = recorded.as_object().member(i);
        if (a.key != b.key) return false;
        if (a.value.is_number() && b.value.is_number()) {
            if (a.value.as_double() != b.value.as_double()) return false;
        } else if (!(a.value == b.value)) {
            return false;
        }
    }
    return true;
}

TEST(DocumentedQuestions, EveryOneGivesItsRecordedOutcomeThroughOvCli) {
    const ov::Model& model = enveng::loaded_model();
    ASSERT_EQ(model.forms.size(), 415u);
    std::string input;
    for (const ov::JsonValue& form : model.forms) input += form.find("q")->as_string() + '\n';
    const harness::CliRun run = harness::run_ov_cli("ask", input);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), model.forms.size());

    for (std::size_t i = 0; i < model.forms.size(); ++i) {
        const ov::JsonValue& form = model.forms[i];
        SCOPED_TRACE(form.find("q")->as_string() + "\n -> " + run.lines[i]);
        const ov::Checked<ov::JsonValue> read = ov::read_json(run.lines[i]);
        ASSERT_TRUE(read.ok());
        const ov::JsonValue& reply = read.value();
        const std::string& recorded = form.find("outcome")->as_string();
        const std::string& outcome = reply.find("outcome")->as_string();
        if (recorded != "SOLVED") {
            EXPECT_EQ(outcome, recorded);
            continue;
        }
        const std::string& key = form.find("key")->as_string();
        EXPECT_EQ(reply.find("capability")->as_string(), key);
        EXPECT_TRUE(same_inputs(*reply.find("inputs"), *form.find("inputs")));

        ov::RequestInputs inputs;
        for (const ov::JsonMember& given : form.find("inputs")->as_object())
            inputs.emplace_back(given.key, ov::input_value_from_json(given.value));
        const ov::Answer answer = ov::solve(model, key, inputs);
        EXPECT_EQ(answer.outcome, procedure_written(key) ? "SOLVED" : "INTERNAL_ERROR");
        EXPECT_EQ(outcome, answer.outcome);
        const ov::JsonValue* answer_json = reply.find("answer");
        ASSERT_NE(answer_json, nullptr);
        EXPECT_EQ(ov::write_json(*answer_json), ov::answer_to_json(answer));
    }
}

}  // namespace
