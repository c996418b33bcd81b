// The reader's choice among ordered readings, on hand-built readings of the small model.
#include "reader/ask/decide_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ask_model.h"
#include "json/json_write.h"
#include "reader/ask/ask_question.h"

namespace {

const char* kDetention = "enveng_detention_time";
const char* kFill = "enveng_fill_time";

// A reading with V and Q given and nothing needed; only the key and score vary between cases.
ov::Reading complete(std::string key, float score) {
    ov::Reading r;
    r.key = std::move(key);
    r.inputs = {{"V", ov::InputValue::make_text("1000 m^3")},
                {"Q", ov::InputValue::make_text("2 m^3/s")}};
    r.score = score;
    return r;
}

// A reading that needs Q and has no inputs.
ov::Reading incomplete(std::string key, float score) {
    ov::Reading r;
    r.key = std::move(key);
    r.needs = {"Q"};
    r.score = score;
    return r;
}

// Keys in the object's order, so the member order of a reply can be compared.
std::vector<std::string> keys_of(const ov::JsonValue& reply) {
    std::vector<std::string> keys;
    for (const ov::JsonMember& m : reply.as_object()) keys.push_back(m.key);
    return keys;
}

// The empty text when the reply has no alternatives, which is what the cases without alternatives
// expect.
std::string alternatives(const ov::JsonValue& reply) {
    const ov::JsonValue* a = reply.find("alternatives");
    return a ? ov::write_json(*a) : "";
}

TEST(DecideReadings, Rules) {
    struct Case {
        const char* name;
        std::vector<ov::Reading> readings;
        const char* outcome;
        const char* capability;
        const char* message;  // "" when the case does not fix it here
        const char* alternatives;
    };
    // Alternatives name other capabilities only: in the first case the second detention reading is
    // not listed.
    const char* fill_alt = R"([{"capability":"enveng_fill_time","name":"Tank filling time"}])";
    const char* detention_alt =
        R"([{"capability":"enveng_detention_time","name":"Hydraulic detention time"}])";
    // The cases pin the thresholds. An incomplete reading of another capability makes the reply
    // AMBIGUOUS when its score is at least 1.5 times the complete one (15 against 10), but not at
    // 14.9. A higher incomplete reading of the same capability is passed over. Two complete
    // readings are rivals at 10 against 9 (a ratio of 1.11, within 1.2), but not at 10 against 8
    // (1.25).
    const Case cases[] = {
        {"no complete reading: the top one, other keys as alternatives",
         {incomplete(kDetention, 9), incomplete(kDetention, 8), incomplete(kFill, 7)},
         "NEEDS_INPUT",
         kDetention,
         "This looks like Hydraulic detention time, but the question could not be read "
         "completely (it needs: Q). Check the inputs and solve it from the form.",
         fill_alt},
        {"the only complete reading",
         {complete(kDetention, 10)},
         "SOLVED",
         kDetention,
         "Hydraulic detention time.",
         ""},
        {"an incomplete reading less than 1.5 times ahead",
         {incomplete(kFill, 14.9f), complete(kDetention, 10)},
         "SOLVED",
         kDetention,
         "Hydraulic detention time.",
         ""},
        {"an incomplete reading exactly 1.5 times ahead",
         {incomplete(kFill, 15), complete(kDetention, 10)},
         "AMBIGUOUS",
         kFill,
         "This could be Tank filling time or Hydraulic detention time: choose one.",
         detention_alt},
        {"an incomplete reading of the same capability ahead",
         {incomplete(kDetention, 30), complete(kDetention, 10)},
         "SOLVED",
         kDetention,
         "Hydraulic detention time.",
         ""},
        {"a rival within 1.2",
         {complete(kDetention, 10), complete(kFill, 9)},
         "AMBIGUOUS",
         kDetention,
         "This question can be read by several capabilities (enveng_detention_time, "
         "enveng_fill_time): choose one.",
         fill_alt},
        {"no rival beyond 1.2 without a shared target",
         {complete(kDetention, 10), complete(kFill, 8)},
         "SOLVED",
         kDetention,
         "Hydraulic detention time.",
         ""},
    };
    // Readings are passed in descending score order, as decide_readings receives them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::JsonValue reply = ov::decide_readings(reader_test::ask_model(), c.readings);
        EXPECT_EQ(reply.find("outcome")->as_string(), c.outcome);
        EXPECT_EQ(reply.find("capability")->as_string(), c.capability);
        EXPECT_EQ(reply.find("message")->as_string(), c.message);
        EXPECT_EQ(alternatives(reply), c.alternatives);
        // An answer appears exactly when the outcome is SOLVED.
        EXPECT_EQ(reply.find("answer") != nullptr, std::string(c.outcome) == "SOLVED");
    }
}

TEST(DecideReadings, AtMostFourAlternatives) {
    std::vector<ov::Reading> readings = {incomplete(kDetention, 9)};
    // Six lower readings of keys the model lacks: only k0 to k3 are listed, in the order given,
    // each with an empty name.
    for (int i = 0; i < 6; ++i) readings.push_back(incomplete("k" + std::to_string(i), 8));
    const ov::JsonValue reply = ov::decide_readings(reader_test::ask_model(), readings);
    EXPECT_EQ(alternatives(reply),
              R"([{"capability":"k0","name":""},{"capability":"k1","name":""},)"
              R"({"capability":"k2","name":""},{"capability":"k3","name":""}])");
}

// Refusals and documented-form replies begin with "outcome", decided readings with "capability".
// "needs" comes just before "message", and "alternatives" follows "reading".
TEST(ReplyKeyOrders, EveryCase) {
    const ov::Model& m = reader_test::ask_model();
    using Keys = std::vector<std::string>;
    struct Case {
        const char* name;
        ov::JsonValue reply;
        Keys keys;
    };
    const Keys refusal = {"outcome", "capability", "inputs", "target", "message"};
    const Case cases[] = {
        {"refusal", ov::ask_question(m, " "), refusal},
        {"documented question without key",
         ov::ask_question(m, "Detention time: Q = 2 m^3/s"),
         {"outcome", "capability", "inputs", "target", "message", "reading"}},
        {"documented questions that disagree",
         ov::ask_question(m, "Tank time: V = 1000 m^3, Q = 2 m^3/s"),
         {"outcome", "capability", "inputs", "target", "message", "alternatives", "reading"}},
        {"complete reading answered",
         ov::decide_readings(m, {complete(kDetention, 1)}),
         {"capability", "name", "kind", "inputs", "target", "request", "reading", "outcome",
          "message", "answer"}},
        {"no complete reading",
         ov::decide_readings(m, {incomplete(kDetention, 1)}),
         {"capability", "name", "kind", "inputs", "target", "request", "reading", "outcome",
          "needs", "message"}},
        {"no complete reading, with alternatives",
         ov::decide_readings(m, {incomplete(kDetention, 2), incomplete(kFill, 1)}),
         {"capability", "name", "kind", "inputs", "target", "request", "reading", "alternatives",
          "outcome", "needs", "message"}},
        {"a much better incomplete reading",
         ov::decide_readings(m, {incomplete(kFill, 20), complete(kDetention, 1)}),
         {"capability", "name", "kind", "inputs", "target", "request", "reading", "alternatives",
          "outcome", "needs", "message"}},
        {"rival readings",
         ov::decide_readings(m, {complete(kDetention, 10), complete(kFill, 10)}),
         {"capability", "name", "kind", "inputs", "target", "request", "reading", "alternatives",
          "outcome", "message"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keys_of(c.reply), c.keys);
    }
}

}  // namespace
