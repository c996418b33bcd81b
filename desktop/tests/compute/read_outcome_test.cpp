/*
 * Tests read_outcome, which turns an answer's JSON text into a ComputeOutcome using the form and,
 * when given, the capability's catalogue data. The fixture replaces value_to_text with a fake that
 * returns "words", or nothing for the string "wordless", and restores the defaults afterwards. The
 * cases cover solved answers with their labelled value rows, assumptions and headline; the
 * single-value row used when there is no values list; and unsolved or unreadable answers, which
 * give no rows, headline or explanation.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue_records.h"
#include "shell/compute/run_request.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

// Value words as the figures library gives them are not this test's subject: a marker shows
// where they were asked for.
class ReadOutcome : public testing::Test {
  protected:
    void SetUp() override {
        ShellServices s = default_services();
        s.value_to_text = [](const JsonValue& v) -> std::optional<std::string> {
            if (v.is_string() && v.as_string() == "wordless") return std::nullopt;
            return "words";
        };
        install_services(s);
    }
    void TearDown() override { install_services(default_services()); }
};

// The form labels Q, so this label must win over the catalogue's description of the same output.
CapabilityForm form_with_rows() {
    CapabilityForm form;
    form.key = "k";
    InputRow q;
    q.symbol = "Q";
    q.label = "flow from the form";
    form.rows.push_back(q);
    return form;
}

// Catalogue outputs are name, description and unit; S has no form row, so its description becomes
// the label.
CapData description() {
    CapData cap;
    cap.outputs = {{"Q", "flow from the catalogue", "m^3/s"}, {"S", "substrate", ""}};
    return cap;
}

TEST_F(ReadOutcome, SolvedAnswersGiveLabelledRows) {
    const CapabilityForm form = form_with_rows();
    const CapData cap = description();
    // The values list mixes a number, a boolean, a null, a string the fake cannot word, an array
    // and a non-array item "junk"; assumptions mix strings with the number 3.
    const ComputeOutcome out = read_outcome(
        R"({"outcome":"SOLVED","message":"","value":1.5,"unit":"m^3/s","values":[["Q",1.50,"m^3/s"],)"
        R"(["S",true,"1"],["T",null,""],["U","wordless","kg"],["V",[1,2],""],"junk"],)"
        R"("assumptions":["a",3,"b"],"name":"Flow","equation":"Q = v A"})",
        form, &cap);
    EXPECT_TRUE(out.solved);
    EXPECT_EQ(out.outcome, "SOLVED");
    EXPECT_EQ(out.headline, "Flow: Q = v A");
    // The number 3 among the assumptions is dropped; only the strings remain.
    EXPECT_EQ(out.assumptions, (std::vector<std::string>{"a", "b"}));
    // Fields run name, label, words, raw JSON and unit. Q keeps its raw "1.50", and S's unit "1"
    // becomes empty. A boolean shows its own word, not the fake's. A null or junk item shows
    // "none", and "wordless" falls back to its quoted JSON.
    const std::vector<OutcomeValue> rows = {
        {"Q", "flow from the form", "words", "1.50", "m^3/s"},
        {"S", "substrate", "true", "true", ""},
        {"T", "", "none", "null", ""},
        {"U", "", "\"wordless\"", "wordless", "kg"},
        {"V", "", "words", "[1,2]", ""},
        {"", "", "none", "null", ""},
    };
    EXPECT_EQ(out.values, rows);
}

TEST_F(ReadOutcome, TheSingleValueAndTheHeadline) {
    struct Case {
        const char* name;
        const char* answer;
        std::optional<std::string> form_target;
        const char* row_name;  // nullptr: no row
        const char* headline;
    };
    // The row is named after the answer's target, else the form's target, else "value"; a null
    // value gives no row. An equation equal to the name, or absent, leaves the name alone as the
    // headline, while an empty name still gets ": ".
    const Case cases[] = {
        {"named after the answer's target",
         R"({"outcome":"SOLVED","value":2,"unit":"1","target":"x","name":"N","equation":"N"})", "F",
         "x", "N"},
        {"else the form's target", R"({"outcome":"SOLVED","value":2,"name":"","equation":"E"})",
         "F", "F", ": E"},
        {"else value", R"({"outcome":"SOLVED","value":2,"name":"N"})", std::nullopt, "value", "N"},
        {"neither values nor value", R"({"outcome":"SOLVED","value":null,"name":"N"})",
         std::nullopt, nullptr, "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapabilityForm form;
        form.target = c.form_target;
        const ComputeOutcome out = read_outcome(c.answer, form, nullptr);
        EXPECT_EQ(out.headline, c.headline);
        if (c.row_name) {
            ASSERT_EQ(out.values.size(), 1u);
            EXPECT_EQ(out.values[0].name, c.row_name);
            EXPECT_EQ(out.values[0].unit, "");
        } else {
            EXPECT_TRUE(out.values.empty());
        }
    }
}

TEST_F(ReadOutcome, UnsolvedAndUnreadableAnswers) {
    struct Case {
        const char* answer;
        const char* outcome;
        const char* message;
    };
    // NEEDS_INPUT keeps its message but not its values. A non-string outcome becomes
    // INTERNAL_ERROR, and a non-string message becomes empty. Empty text or a top-level array
    // gives INTERNAL_ERROR with no message.
    const Case cases[] = {
        {R"({"outcome":"NEEDS_INPUT","message":"Q is missing.","values":[["Q",1,""]]})",
         "NEEDS_INPUT", "Q is missing."},
        {R"({"outcome":3,"message":"m"})", "INTERNAL_ERROR", "m"},
        {R"({"outcome":"","message":7})", "", ""},
        {"", "INTERNAL_ERROR", ""},
        {"[1]", "INTERNAL_ERROR", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const ComputeOutcome out = read_outcome(c.answer, CapabilityForm{}, nullptr);
        EXPECT_FALSE(out.solved);
        EXPECT_EQ(out.outcome, c.outcome);
        EXPECT_EQ(out.message, c.message);
        EXPECT_TRUE(out.values.empty());
        EXPECT_EQ(out.headline, "");
        EXPECT_FALSE(out.explanation);
    }
}

}  // namespace
}  // namespace ov::shell
