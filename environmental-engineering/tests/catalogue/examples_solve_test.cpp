// Every worked example of the built-in catalogue, sent as the capability form sends it (the value
// text and the unit of the input's kind), goes through solve with the loaded model. A capability
// whose procedure is written answers SOLVED, with the outputs of the pack's own worked example
// (whose inputs are the same values to six digits); one whose procedure is still to come reaches
// the dispatcher unrefused and answers INTERNAL_ERROR.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/answer.h"
#include "engine/solve.h"
#include "harness/source_files.h"
#include "json/json_read.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "model/worked_example.h"
#include "pack/model.h"

namespace {

bool procedure_written(const std::string& key) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    return row != nullptr && row->procedure != nullptr;
}

// The request inputs of the catalogue example: each value with the SI unit its form row shows.
ov::RequestInputs example_inputs(const ov::Capability& cap, const ov::JsonValue& example) {
    ov::RequestInputs inputs;
    for (const ov::JsonMember& given : example.as_object()) {
        std::string text = given.value.item(0)->as_string();
        for (const ov::InputSpec& in : cap.inputs) {
            if (in.symbol != given.key) continue;
            const ov::Kind* kind = ov::find_kind(enveng::loaded_model(), in.kind.text());
            if (kind != nullptr && !kind->unit.empty() && kind->unit != "1")
                text += " " + kind->unit;
        }
        inputs.emplace_back(given.key, ov::InputValue::make_text(std::move(text)));
    }
    return inputs;
}

// Numbers agree to the six digits the pack's example carries; texts and booleans exactly.
void expect_same_values(const ov::Answer& got, const ov::Answer& worked) {
    ASSERT_EQ(got.values.size(), worked.values.size());
    for (std::size_t i = 0; i < got.values.size(); ++i) {
        const ov::AnswerValue& a = got.values[i];
        const ov::AnswerValue& b = worked.values[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(a.name, b.name);
        if (a.value.is_number() && b.value.is_number()) {
            const double x = a.value.as_double(), y = b.value.as_double();
            EXPECT_LE(std::fabs(x - y), 2e-5 * std::max(std::fabs(x), std::fabs(y)) + 1e-300)
                << x << " vs " << y;
        } else {
            EXPECT_EQ(a.value, b.value);
        }
    }
}

TEST(CatalogueExamples, SolveThroughTheLoadedModel) {
    ov::Checked<ov::JsonValue> doc =
        ov::read_json(harness::read_source_file("data/model-catalogue.json"));
    ASSERT_TRUE(doc) << doc.message();
    const ov::JsonValue& caps = *doc->find("caps");
    ASSERT_EQ(caps.size(), 99u);
    const ov::Model& model = enveng::loaded_model();
    for (const ov::JsonMember& m : caps.as_object()) {
        SCOPED_TRACE(m.key);
        const ov::Capability* cap = ov::find_procedure(model, m.key);
        ASSERT_NE(cap, nullptr);
        const ov::Answer answer =
            ov::solve(model, m.key, example_inputs(*cap, *m.value.find("example")));
        if (!procedure_written(m.key)) {
            EXPECT_EQ(answer.outcome, "INTERNAL_ERROR") << ov::answer_to_json(answer);
            continue;
        }
        ASSERT_EQ(answer.outcome, "SOLVED") << ov::answer_to_json(answer);
        std::optional<enveng::WorkedExample> worked =
            enveng::read_worked_example(cap->structured_example);
        ASSERT_TRUE(worked.has_value()) << cap->structured_example;
        expect_same_values(answer, ov::solve(model, worked->key, worked->inputs));
    }
}

}  // namespace
