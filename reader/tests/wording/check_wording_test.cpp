// The reader's path for formula capabilities, on a small model of relations: lexicon notes,
// the asked label, placement of stated quantities, implied values and doubts.
#include "reader/wording/check_wording.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "fixtures/relations_model.h"
#include "json/json_write.h"
#include "reader/ask/ask_question.h"
#include "reader/form_match.h"
#include "reader/index_cache.h"

namespace {

using Texts = std::vector<std::string>;

// Every formula of the index as a candidate, in model order, with falling scores.
std::vector<ov::CapabilityScore> all_formulas(const ov::QuestionIndex& index) {
    std::vector<ov::CapabilityScore> candidates;
    float score = 10.0f;
    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        if (index.capabilities[i].kind == "formula") candidates.push_back({i, score--});
    }
    return candidates;
}

ov::WordingCheck check(const std::string& question) {
    const ov::Model& m = reader_test::relations_model();
    const auto index = ov::question_index(m);
    return ov::check_wording(m, *index, ov::tokenize_question(question), all_formulas(*index));
}

std::string reading_text(const ov::Reading& r) {
    std::string out = r.key + " target " + r.target.value_or("-") + ":";
    for (const auto& [name, value] : r.inputs)
        out += " " + name + "=" + ov::write_json(ov::input_value_to_json(value));
    for (const std::string& need : r.needs) out += " needs " + need;
    return out;
}

TEST(CheckWording, ReadingsOfFormulaCapabilities) {
    struct Case {
        const char* question;
        Texts readings;  // reading_text of each reading, in candidate order
        Texts notes;
    };
    const Case cases[] = {
        // The implied initial speed of "from rest"; the first implied entry wins the quantity.
        {"A car goes from rest at 2 m/s^2 for 5 s. What is the final speed?",
         {R"(f_speed target v: v0="0.0 m/s" a="2 m/s^2" t="5 s")"},
         {}},
        // A stated initial speed keeps its place; the implied value finds no other quantity.
        {"From rest, what is the final speed after 5 s at 2 m/s^2 with an initial speed of 3 m/s?",
         {R"(f_speed target v: v0="3 m/s" a="2 m/s^2" t="5 s")"},
         {}},
        // "how far": the asked words begin with how, and the label "how far" is found.
        // The other capabilities with a length cannot place the time and the speed.
        {"How far does it go in 10 s at 3 m/s?",
         {R"(f_distance target d: v="3 m/s" t="10 s")"},
         {}},
        // The same under an excluded situation.
        {"It accelerates. How far does it go in 10 s at 3 m/s?", {}, {}},
        // Two lengths for two length quantities, no telling word: no place, no reading.
        {"What is the area for 3 m and 4 m?", {}, {}},
        // Equal positive cells: each row has a rival within the margin 1.25.
        {"What is the area for widths of 3 m, widths of 4 m?", {}, {}},
        {"What is the area for a first width of 3 m and a second width of 4 m?",
         {R"(f_widths target A: w1="3 m" w2="4 m")"},
         {}},
        // A dimension the capability does not have: no reading for it.
        {"What is the distance with 3 kg?", {}, {}},
        // Two labels of the same length with another kind: no asked label.
        {"What is the stopping distance time?", {}, {"the asked quantity is not named"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::WordingCheck w = check(c.question);
        Texts readings;
        for (const ov::Reading& r : w.readings) readings.push_back(reading_text(r));
        EXPECT_EQ(readings, c.readings);
        EXPECT_EQ(w.notes, c.notes);
    }
}

TEST(CheckWording, NotesFromTheLexicon) {
    struct Case {
        const char* question;
        Texts notes;
    };
    const Case cases[] = {
        // A one-word sign entry of six bytes or more also matches the start of a word.
        {"It decelerates. What is the final speed?",
         {"the wording 'decelerat' is not read by this reader"}},
        // A shorter refine entry matches whole words only.
        {"It climbed. What is the final speed?", {}},
        {"It climbs. What is the final speed?",
         {"the wording 'climbs' is not read by this reader"}},
        // A phrase listed in two sections gives one note per listing.
        {"It brakes at 5 s. What is the final speed?",
         {"the wording 'brakes at' is not read by this reader",
          "the wording 'brakes at' is not read by this reader"}},
        // A list gives a note and no stated quantity; a stated flow rate states "flow", whose
        // wording sets the state of a quantity.
        {"(1, 2) and 3 m^3/s: what is the final speed?",
         {"a list of values", "the wording sets which state a stated quantity belongs to"}},
        // A dimensionless number never states a kind's situation.
        {"With a ratio of 3, what is the final speed?", {}},
        {"What is it?", {"the asked quantity is not named"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(check(c.question).notes, c.notes);
    }
}

const ov::Reading* reading_of(const ov::WordingCheck& w, const std::string& key) {
    for (const ov::Reading& r : w.readings) {
        if (r.key == key) return &r;
    }
    return nullptr;
}

TEST(CheckWording, DoubtsOfAFormulaReading) {
    // Required situation not stated; the notes so far are copied; an asked word the target's
    // terms do not hold.
    const ov::WordingCheck w = check("It decelerates. What is the drop height of the stone?");
    ASSERT_NE(reading_of(w, "f_fall"), nullptr);
    const ov::Reading& fall = *reading_of(w, "f_fall");
    EXPECT_EQ(reading_text(fall), "f_fall target h:");  // g has a default that applies
    EXPECT_EQ(fall.doubts, (Texts{"the situation 'non earth' is not stated",
                                  "the wording 'decelerat' is not read by this reader"}));
    EXPECT_EQ(fall.score, 10.0f - 2.0f);  // f_fall is the third formula
    EXPECT_EQ(fall.bind_score, 0.0f);

    // On the moon the default of g does not apply: it is needed; and the asked "stone" is not
    // a word of the target.
    const ov::WordingCheck moon = check("What is the stone drop height on the moon?");
    ASSERT_NE(reading_of(moon, "f_fall"), nullptr);
    EXPECT_EQ(reading_text(*reading_of(moon, "f_fall")), "f_fall target h: needs g");
    EXPECT_EQ(reading_of(moon, "f_fall")->doubts,
              (Texts{"the asked 'stone' is not part of drop height"}));
}

TEST(CheckWording, ImpliedValueThatIsNotANumber) {
    const ov::WordingCheck w = check("It is pushed. What is the final speed after 5 s at 2 m/s^2?");
    ASSERT_EQ(w.readings.size(), 1u);
    EXPECT_EQ(reading_text(w.readings[0]), R"(f_speed target v: v0="nan m/s" a="2 m/s^2" t="5 s")");
}

TEST(AskQuestionWithFormulas, AFormulaReadingOrTheNotes) {
    const ov::Model& m = reader_test::relations_model();
    const ov::JsonValue read =
        ov::ask_question(m, "What is the distance travelled in 10 s at 3 m/s?");
    EXPECT_EQ(read.find("capability")->as_string(), "f_distance");
    EXPECT_EQ(read.find("kind")->as_string(), "formula");
    EXPECT_EQ(read.find("request")->find("target")->as_string(), "d");

    // A complete formula reading leaves only formula readings: the score lines show no procedure.
    setenv("OV_ASK_DEBUG", "1", 1);
    testing::internal::CaptureStderr();
    ov::ask_question(m, "What is the distance travelled by the pump in 10 s at 3 m/s?");
    const std::string with_formula = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    ov::ask_question(m, "What is the distance travelled by the pump?");
    const std::string without = testing::internal::GetCapturedStderr();
    unsetenv("OV_ASK_DEBUG");
    EXPECT_EQ(with_formula.find("p_pump"), std::string::npos) << with_formula;
    EXPECT_NE(with_formula.find("f_distance"), std::string::npos) << with_formula;
    EXPECT_NE(without.find("p_pump"), std::string::npos) << without;

    // A procedure's reading carries the wording notes.
    const ov::JsonValue pump =
        ov::ask_question(m, "It decelerates. What is the pump flow with P = 3?");
    EXPECT_EQ(pump.find("capability")->as_string(), "p_pump");
    EXPECT_EQ(pump.find("outcome")->as_string(), "NEEDS_INPUT");
    EXPECT_EQ(pump.find("message")->as_string(),
              "This looks like Pump flow, but the question could not be read completely (the "
              "wording 'decelerat' is not read by this reader). Check the inputs and solve it "
              "from the form.");

    const ov::JsonValue none = ov::ask_question(m, "What is the stopping distance time?");
    EXPECT_EQ(none.find("outcome")->as_string(), "OUT_OF_SCOPE");
    EXPECT_EQ(none.find("message")->as_string(),
              "No capability of this model reads this question (the asked quantity is not "
              "named). Search the capabilities, or use a documented example.");
    EXPECT_GT(none.find("alternatives")->size(), 0u);
}

}  // namespace
