// The reply of one reading and its pieces: the message of an incomplete reading, the inputs
// object, the engine's answer JSON inside the reply and the small builders.
#include "reader/ask/reply.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/ask_model.h"
#include "json/json_write.h"
#include "reader/ask/capability_entry.h"
#include "reader/ask/json_texts.h"

namespace {

ov::Reading reading(std::string key) {
    ov::Reading r;
    r.key = std::move(key);
    return r;
}

// The problems are joined by "; " in a fixed order: the needs as "it needs: V, Q", then the count
// of unplaced values, then each doubt. An incomplete reading gets outcome NEEDS_INPUT, one "needs"
// entry per need, and no "answer" key.
TEST(AssembleAnswer, WhatAnIncompleteReadingLacks) {
    struct Case {
        const char* name;
        std::vector<std::string> needs;
        std::uint64_t unread;
        std::vector<std::string> doubts;
        const char* problems;
    };
    const Case cases[] = {
        {"two needs and an unplaced value",
         {"V", "Q"},
         1,
         {},
         "it needs: V, Q; 1 stated value(s) could not be placed"},
        {"one doubt",
         {},
         0,
         {"the question does not say which quantity it asks for"},
         "the question does not say which quantity it asks for"},
        {"all of them",
         {"Q"},
         2,
         {"a", "b"},
         "it needs: Q; 2 stated value(s) could not be placed; a; b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ask_model names this key "Hydraulic detention time", which is the name the expected
        // message quotes.
        ov::Reading r = reading("enveng_detention_time");
        r.needs = c.needs;
        r.unread = c.unread;
        r.doubts = c.doubts;
        // "reader" is copied into the reply's "reading" field, and the empty list gives no
        // alternatives.
        const ov::JsonValue reply = ov::assemble_answer(reader_test::ask_model(), r, "reader", {});
        EXPECT_EQ(reply.find("message")->as_string(),
                  std::string("This looks like Hydraulic detention time, but the question could "
                              "not be read completely (") +
                      c.problems + "). Check the inputs and solve it from the form.");
        EXPECT_EQ(reply.find("outcome")->as_string(), "NEEDS_INPUT");
        EXPECT_EQ(reply.find("needs")->size(), c.needs.size());
        EXPECT_EQ(reply.find("answer"), nullptr);
    }
}

// The repeated Q keeps its first position but takes the later value, so inputs print as Q then V
// with Q = 2 m^3/s. The answer's 500 s is 1000 / 2, and theta_h 0.1388... equals 500 / 3600. An
// alternative key missing from the model still appears, with an empty name.
TEST(AssembleAnswer, InputsRequestAndAnswer) {
    ov::Reading r = reading("enveng_detention_time");
    r.inputs = {{"Q", ov::InputValue::make_text("1 m^3/s")},
                {"V", ov::InputValue::make_text("1000 m^3")},
                {"Q", ov::InputValue::make_text("2 m^3/s")}};  // the later value, in place
    r.target = "theta_h";
    const ov::JsonValue reply = ov::assemble_answer(
        reader_test::ask_model(), r, "form",
        ov::alternatives_json(reader_test::ask_model(), {"enveng_fill_time", "no_such_key"}));
    // The reply's keys come in a fixed order: capability, name, kind, inputs, target, request,
    // reading, alternatives, outcome, message, answer. The request's target stays null while the
    // reply's target is theta_h.
    EXPECT_EQ(ov::write_json(reply),
              R"({"capability":"enveng_detention_time","name":"Hydraulic detention time",)"
              R"("kind":"procedure","inputs":{"Q":"2 m^3/s","V":"1000 m^3"},"target":"theta_h",)"
              R"("request":{"key":"enveng_detention_time","inputs":{"Q":"2 m^3/s","V":"1000 m^3"},)"
              R"("target":null},"reading":"form","alternatives":[{"capability":"enveng_fill_time",)"
              R"("name":"Tank filling time"},{"capability":"no_such_key","name":""}],)"
              R"("outcome":"SOLVED","message":"Hydraulic detention time.","answer":{"outcome":)"
              R"("SOLVED","message":"","value":500.0,"unit":"s","solved_for":"theta","si":[["Q",)"
              R"(2.0],["V",1000.0]],"values":[["theta",500.0,"s"],["theta_h",)"
              R"(0.1388888888888889,""]],"target":"theta","phrase":"detention time V/Q","name":)"
              R"("Hydraulic detention time"}})");
}

// A key the model lacks gives an empty name and kind and outcome INVALID_INPUT. The reply's
// message is the one from the nested answer.
TEST(AssembleAnswer, AKeyTheModelLacks) {
    const ov::JsonValue reply =
        ov::assemble_answer(reader_test::ask_model(), reading("no_such_key"), "reader", {});
    EXPECT_EQ(reply.find("name")->as_string(), "");
    EXPECT_EQ(reply.find("kind")->as_string(), "");
    EXPECT_EQ(reply.find("outcome")->as_string(), "INVALID_INPUT");
    EXPECT_EQ(reply.find("message")->as_string(),
              reply.find("answer")->find("message")->as_string());
}

// The reply always has five keys in this order, with a null capability and target and an empty
// inputs object.
TEST(OutcomeReply, FiveKeys) {
    EXPECT_EQ(
        ov::write_json(ov::outcome_reply("OUT_OF_SCOPE", "m")),
        R"({"outcome":"OUT_OF_SCOPE","capability":null,"inputs":{},"target":null,"message":"m"})");
}

// The "answer" member is removed and returned while the other members keep their order. A second
// call finds nothing and leaves the object as it was.
TEST(TakeAnswerEntry, KeepsTheOrderOfTheOtherKeys) {
    ov::JsonValue reply = ov::JsonValue::object({{"a", 1}, {"answer", 2}, {"b", 3}, {"c", 4}});
    const std::optional<ov::JsonValue> taken = ov::take_answer_entry(reply);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(ov::write_json(*taken), "2");
    EXPECT_EQ(ov::write_json(reply), R"({"a":1,"b":3,"c":4})");
    EXPECT_FALSE(ov::take_answer_entry(reply).has_value());
    EXPECT_EQ(ov::write_json(reply), R"({"a":1,"b":3,"c":4})");
}

// Lookup checks the formulas before the procedures and matches the key exactly, letter case
// included. An unknown key gives an empty kind.
TEST(CapabilityEntry, FormulasFirstThenProceduresByExactKey) {
    ov::Model m = reader_test::ask_model();
    ov::Relation& f = m.formulas.emplace_back();
    f.key = "enveng_fill_time";  // a formula is found before a procedure of the same key
    f.name = "Filling formula";
    EXPECT_EQ(ov::capability_entry(m, "enveng_fill_time").kind, "formula");
    EXPECT_EQ(ov::capability_entry(m, "enveng_fill_time").name, "Filling formula");
    EXPECT_EQ(ov::capability_entry(m, "enveng_detention_time").kind, "procedure");
    EXPECT_EQ(ov::capability_entry(m, "Enveng_detention_time").kind, "");
}

// Quotes inside array texts are escaped, and an absent optional text is written as null rather
// than being left out.
TEST(JsonTexts, ArraysAndOptionalTexts) {
    EXPECT_EQ(ov::write_json(ov::json_text_array({"a", "\"b\""})), R"(["a","\"b\""])");
    ov::JsonValue object = ov::JsonValue::object();
    ov::put_optional_text(object, "t", std::nullopt);
    ov::put_optional_text(object, "u", "m");
    EXPECT_EQ(ov::write_json(object), R"({"t":null,"u":"m"})");
}

}  // namespace
