/*
 * Tests run_request, the engine's JSON entry solve_request_json, explanation_context and
 * fill_templates. The fixture swaps remember_last_answer for a recorder that writes into
 * `remembered`. It swaps fill_explanation for a fake that refuses "unfillable" and otherwise
 * appends the context's JSON. The list is cleared and the defaults restored around each test. A
 * solved box-model run sends its rows in order with units and hands the same request text to the
 * slot, with nonzero work. A NEEDS_INPUT answer reaches the slot as well. Text that is not JSON is
 * refused before the slot is called. Inputs may also arrive as an array of pairs.
 */
#include "shell/compute/run_request.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/answer.h"
#include "json/json_write.h"
#include "model/loaded_model.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/solve_request_json.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

// What the runner asked the last-answer slot to keep.
struct Remembered {
    // The request as written JSON, the answer's outcome and the work count passed to the slot.
    std::string request;
    std::string outcome;
    std::uint64_t work;
};
// A global, because the recorder must be captureless to convert to the service's function pointer.
std::vector<Remembered> remembered;

class RunRequest : public testing::Test {
  protected:
    void SetUp() override {
        remembered.clear();
        ShellServices s = default_services();
        s.remember_last_answer = [](const JsonValue& request, const Answer& answer,
                                    std::uint64_t work) {
            remembered.push_back({write_json(request), answer.outcome, work});
        };
        s.fill_explanation = [](std::string_view t,
                                const JsonValue& context) -> std::optional<std::string> {
            if (t == "unfillable") return std::nullopt;
            return std::string(t) + " " + write_json(context);
        };
        install_services(s);
    }
    void TearDown() override { install_services(default_services()); }
};

// The unit goes into both text and hint, so request_text appends it to the value.
InputRow row(std::string symbol, std::string value, std::string unit, std::string type = "number") {
    InputRow r;
    r.symbol = std::move(symbol);
    r.value_text = std::move(value);
    r.unit_text = unit;
    r.unit_hint = std::move(unit);
    r.input_type = std::move(type);
    return r;
}

CapabilityForm box_model_form() {
    CapabilityForm form;
    form.key = "enveng_box_model";
    form.model_id = "environmental_engineering";
    form.rows = {row("q", "4e-09", "kg/(m^2*s)"),
                 row("L", "15000", "m"),
                 row("u", "3", "m/s"),
                 row("Hm", "600", "m"),
                 row("Cb", "2e-08", "kg/m^3"),
                 row("C0", "2e-08", "kg/m^3"),
                 row("t", "7200", "s")};
    return form;
}

TEST_F(RunRequest, SolvesTheBoxModelAndRemembersItsAnswer) {
    const CapabilityForm form = box_model_form();
    // Every row has a value and a real unit, so each is sent as "value unit" in form order, with a
    // null target.
    const RunResult run = run_request(model_entry(), form);
    EXPECT_EQ(
        run.request_text,
        R"j({"key":"enveng_box_model","inputs":{"q":"4e-09 kg/(m^2*s)","L":"15000 m","u":"3 m/s",)j"
        R"("Hm":"600 m","Cb":"2e-08 kg/m^3","C0":"2e-08 kg/m^3","t":"7200 s"},"target":null})");
    const ComputeOutcome& out = run.outcome;
    ASSERT_TRUE(out.solved) << out.outcome << " " << out.message;
    EXPECT_GE(out.elapsed_ms, 0.0);
    ASSERT_EQ(out.values.size(), 3u);
    EXPECT_EQ(out.values[0].name, "C");
    EXPECT_EQ(out.values[0].unit, "kg/m^3");
    EXPECT_EQ(out.values[1].name, "C_ss");
    EXPECT_EQ(out.values[2].name, "C_ugm3");
    EXPECT_EQ(out.values[2].unit, "");
    EXPECT_FALSE(out.headline.empty());
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].request, run.request_text);
    EXPECT_EQ(remembered[0].outcome, "SOLVED");
    // The slot must get exactly the request run_request sent, plus some nonzero work.
    EXPECT_GT(remembered[0].work, 0u);
}

TEST_F(RunRequest, AnAnswerThatIsNotSolvedIsPassedToTheSlotToo) {
    CapabilityForm form = box_model_form();
    // Blanking L drops it from the request, so the engine answers NEEDS_INPUT and the outcome
    // carries no values.
    form.rows[1].value_text = "";
    const RunResult run = run_request(model_entry(), form);
    EXPECT_FALSE(run.outcome.solved);
    EXPECT_EQ(run.outcome.outcome, "NEEDS_INPUT");
    EXPECT_FALSE(run.outcome.message.empty());
    EXPECT_TRUE(run.outcome.values.empty());
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0].outcome, "NEEDS_INPUT");
}

TEST_F(RunRequest, ARequestThatIsNotJsonSolvesNothing) {
    // Truncated JSON is answered with UNRECOGNIZED_FORMAT, and the slot is never called.
    const std::string answer = solve_request_json(enveng::loaded_model(), "{\"key\":");
    EXPECT_EQ(
        answer.rfind(R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )", 0), 0u)
        << answer;
    EXPECT_TRUE(remembered.empty());
}

TEST_F(RunRequest, InputsAsAnArrayOfPairs) {
    // Pairs may give a value as a number, as p does here; the lone [3] has no name. The test
    // checks only that some outcome is written and the slot is called once.
    const std::string answer = solve_request_json(
        enveng::loaded_model(),
        R"({"key":"enveng_wind_power_law","inputs":[["u1","5 m/s"],["z1","10 m"],["z2","50 m"],["p",0.15],[3]]})");
    // The item without a name gives an empty name, which the engine refuses by name.
    EXPECT_NE(answer.find("\"outcome\":"), std::string::npos);
    ASSERT_EQ(remembered.size(), 1u);
}

TEST_F(RunRequest, TheExplanationComesFromTheFirstTemplateThatFills) {
    CapabilityForm form;
    // Q's value " 3 " is trimmed and typed to the number 3, and "TRUE" on a boolean row becomes
    // true; n is blank and leaves no entry. Outputs keep their units, "1" included.
    form.rows = {row("Q", " 3 ", "m^3/s"), row("on", "TRUE", "", "boolean"), row("n", "", "")};
    const JsonValue context =
        explanation_context(form, R"({"outcome":"SOLVED","values":[["V",2.5,"m/s"],["R",1,"1"]]})");
    EXPECT_EQ(write_json(context),
              R"({"inputs":{"Q":{"value":3,"unit":"m^3/s"},"on":{"value":true,"unit":""}},)"
              R"("outputs":{"V":{"value":2.5,"unit":"m/s"},"R":{"value":1,"unit":"1"}}})");
    struct Case {
        const char* name;
        Explain templates;
        std::optional<std::string> filled;
    };
    // The fake returns the template, a space, then the context's JSON, giving "std {}" here. An
    // empty template is skipped without reaching the fake, which would have returned " {}". A
    // refused template falls through to the next one, and if none fills, the result is nothing.
    const Case cases[] = {
        {"standard first", {"std", "short"}, "std {}"},
        {"an empty standard is skipped", {"", "short"}, "short {}"},
        {"an unfillable standard is skipped", {"unfillable", "short"}, "short {}"},
        {"none fills", {std::nullopt, "unfillable"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fill_templates(c.templates, JsonValue{JsonObject()}), c.filled);
    }
}

}  // namespace
}  // namespace ov::shell
