/*
 * Tests how answers are built from a capability's outputs and written as JSON. The fixture sets up
 * one kind and a capability with two outputs, and values() turns a raw output list into answer
 * values. The cases cover key order, the residual tolerance, non-finite primaries, units,
 * invalid-input messages, the lean answer that leaves its fixed texts with the capability, and the
 * JSON tree form.
 */
#include "engine/answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "json/json_write.h"
#include "pack/model.h"

namespace ov {
namespace {

class AnswerTest : public ::testing::Test {
  protected:
    AnswerTest() {
        // The only kind in the model. The "ratio" output uses kind "number", which has no unit.
        model.kinds["mass_concentration"] = Kind{"mass_concentration", "kg/m^3", {}, false};
        cap.key = "enveng_mix";
        cap.name = "Mixing";
        cap.method = "C = m / V";
        cap.primary = "C";
        cap.assumptions = {"complete mixing", "steady state"};
        cap.outputs = {{"ratio", "number", "dilution ratio", nullptr},
                       {"C", "mass_concentration", "mixed concentration", nullptr}};
    }

    // There are three outputs. "ratio" is the number text "2.50", which is written back verbatim,
    // and "C" is the primary under test. "extra" is not among cap.outputs and shows up in the
    // answer with an empty unit.
    std::vector<AnswerValue> values(JsonValue primary) {
        return outputs_to_answer_values(
            {{"ratio", JsonValue::number_text("2.50")}, {"C", std::move(primary)}, {"extra", "x"}},
            cap, model);
    }

    Model model;
    Capability cap;
    // Echoed into the answer's "si" member in this order.
    SiList si{{"m", 2.0}, {"V", 0.5}};
};

TEST_F(AnswerTest, SolvedAnswerCarriesEveryKeyInOrder) {
    // "value" holds the primary as a double (0.004), while "values" keeps the text 4e-3.
    Answer a = solved_answer(model, cap, values(JsonValue::number_text("4e-3")), 0.0, si);
    EXPECT_EQ(answer_to_json(a),
              R"({"outcome":"SOLVED","message":"","value":0.004,"unit":"kg/m^3","solved_for":"C",)"
              R"("si":[["m",2.0],["V",0.5]],"values":[["ratio",2.50,""],["C",4e-3,"kg/m^3"],)"
              R"(["extra","x",""]],"target":"C","phrase":"dilution ratio",)"
              R"("assumptions":["complete mixing","steady state"],"name":"Mixing",)"
              R"("equation":"C = m / V"})");
}

TEST_F(AnswerTest, ResidualAtTheToleranceStillPasses) {
    struct Case {
        const char* name;
        double residual;
        bool solved;
    };
    // The tolerance is inclusive: a residual of exactly 1e-9 passes and anything just above it
    // fails. NaN and infinity fail as well.
    const Case cases[] = {
        {"zero", 0.0, true},
        {"exactly 1e-9", 1e-9, true},
        {"just above", 1.0000001e-9, false},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
        {"infinite", std::numeric_limits<double>::infinity(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer a = solved_answer(model, cap, values(JsonValue(0.25)), c.residual, si);
        if (c.solved) {
            EXPECT_EQ(a.outcome, "SOLVED");
            EXPECT_EQ(a.value, 0.25);
            EXPECT_EQ(a.values.size(), 3u);
            continue;
        }
        // A failed check gives INTERNAL_ERROR. The value is null, but the unit, solved_for, si and
        // the capability's texts are kept, and the "values" member is left out.
        EXPECT_EQ(answer_to_json(a),
                  R"({"outcome":"INTERNAL_ERROR","message":"I computed a value but it did not )"
                  R"(pass the checks, so I am not showing it.","value":null,"unit":"kg/m^3",)"
                  R"("solved_for":"C","si":[["m",2.0],["V",0.5]],"target":"C",)"
                  R"("phrase":"dilution ratio","assumptions":["complete mixing","steady state"],)"
                  R"("name":"Mixing","equation":"C = m / V"})");
    }
}

TEST_F(AnswerTest, PrimaryThatIsNotAFiniteNumberIsNotASuccess) {
    // 1e999 and -1e999 lie beyond the double range, and null is no number at all.
    const JsonValue primaries[] = {JsonValue::number_text("1e999"),
                                   JsonValue::number_text("-1e999"), JsonValue(nullptr)};
    for (const JsonValue& p : primaries) {
        Answer a = solved_answer(model, cap, values(p), 0.0, si);
        EXPECT_EQ(a.outcome, "INVALID_INPUT");
        EXPECT_EQ(a.message, "Mixing: C is not a finite number for these inputs.");
        EXPECT_EQ(a.solved_for, "C");
        EXPECT_EQ(a.si, si);
        // An invalid answer carries si but drops every output value.
        EXPECT_TRUE(a.values.empty());
        // An error answer has no fixed texts to leave.
        EXPECT_EQ(solved_answer_leaving_texts(model, cap, values(p), 0.0, si).texts_from, nullptr);
    }
}

TEST_F(AnswerTest, TextPrimaryOrMissingPrimaryLeavesValueNull) {
    Answer text = solved_answer(model, cap, values("A-B"), 0.0, si);
    EXPECT_EQ(text.outcome, "SOLVED");
    // A text primary is still SOLVED, but it leaves value empty.
    EXPECT_FALSE(text.value);
    // With no outputs and no si, the JSON leaves out the si and values members altogether.
    Answer missing = solved_answer(model, cap, {}, 0.0, {});
    EXPECT_EQ(missing.outcome, "SOLVED");
    EXPECT_EQ(answer_to_json(missing),
              R"({"outcome":"SOLVED","message":"","value":null,"unit":"kg/m^3","solved_for":"C",)"
              R"("target":"C","phrase":"dilution ratio",)"
              R"("assumptions":["complete mixing","steady state"],"name":"Mixing",)"
              R"("equation":"C = m / V"})");
}

TEST_F(AnswerTest, NumberKindGivesAnEmptyUnitAndErrorAnswersANullOne) {
    // The value comes from the "ratio" output's text 2.50, not from the 1.0 passed for C. The
    // number kind gives an empty unit.
    cap.primary = "ratio";
    Answer a = solved_answer(model, cap, values(JsonValue(1.0)), 0.0, {});
    EXPECT_EQ(a.unit, "");
    EXPECT_EQ(a.value, 2.5);
    // An error answer writes only outcome, message, a null value and a null unit, with quotes
    // escaped.
    EXPECT_EQ(answer_to_json(error_answer(kNeedsInput, "x \"needs\" y")),
              R"({"outcome":"NEEDS_INPUT","message":"x \"needs\" y","value":null,"unit":null})");
}

TEST_F(AnswerTest, InvalidInputAlwaysEndsWithOneAddedFullStop) {
    EXPECT_EQ(invalid_input_answer(cap, {}, "V must be positive").message,
              "Mixing: V must be positive.");
    // No existing full stop is checked for: "done." becomes "done.." and an empty text becomes
    // "Mixing: .".
    EXPECT_EQ(invalid_input_answer(cap, {}, "done.").message, "Mixing: done..");
    EXPECT_EQ(invalid_input_answer(cap, {}, "").message, "Mixing: .");
    // An empty primary gives solved_for "" and a null unit, while si is still written.
    cap.primary = "";
    Answer a = invalid_input_answer(cap, si, "bad");
    EXPECT_EQ(answer_to_json(a),
              R"({"outcome":"INVALID_INPUT","message":"Mixing: bad.","value":null,"unit":null,)"
              R"("solved_for":"","si":[["m",2.0],["V",0.5]]})");
}

TEST_F(AnswerTest, NonFiniteSiValuesAreWrittenAsNull) {
    Answer a = error_answer(kInvalidInput, "m");
    // Infinity is written as null. 1e16 comes out in exponent form as 1e+16, while 2.0 and 0.5
    // elsewhere keep a decimal point.
    a.si = {{"x", std::numeric_limits<double>::infinity()}, {"y", 1e16}};
    EXPECT_EQ(answer_to_json(a),
              R"({"outcome":"INVALID_INPUT","message":"m","value":null,"unit":null,)"
              R"("si":[["x",null],["y",1e+16]]})");
}

TEST_F(AnswerTest, FixedTextsLeftWithTheCapabilityAreWrittenAsTheAnswerHoldingThem) {
    struct Case {
        const char* label;
        std::string meaning;
        std::vector<std::string> assumptions;
        std::string name;
        std::string method;
    };
    // The texts exercise JSON escaping of quotes, backslashes, control bytes, non-ASCII and
    // malformed UTF-8, plus empty texts. The lean answer must write the same bytes as the full one
    // for each.
    const Case cases[] = {
        {"plain", "mixed concentration", {"complete mixing"}, "Mixing", "C = m / V"},
        {"quotes and backslashes", "the \"mixed\" value", {"a \\ b", "\"\""}, "Mix \\",
         "C\\V"},
        {"controls", "line\none\ttab\x01\x1f", {"\r\b\f"}, "N\x7f", "a\nb"},
        {"non-ASCII", "C\u2080 in \u00b5g/m\u00b3", {"\u00e9t\u00e9", "\U0001F600"}, "\u00c9",
         "\u221a x"},
        {"malformed UTF-8", "bad \xff byte", {"\xc3", "\xe2\x82"}, "\x80x", "\xed\xa0\x80"},
        {"empty texts", "", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        cap.outputs.front().meaning = c.meaning;
        cap.assumptions = c.assumptions;
        cap.name = c.name;
        cap.method = c.method;
        const Answer holding =
            solved_answer(model, cap, values(JsonValue::number_text("4e-3")), 0.0, si);
        const LeanAnswer leaving = solved_answer_leaving_texts(
            model, cap, values(JsonValue::number_text("4e-3")), 0.0, si);
        // The lean answer points at cap and holds no name of its own; its fixed texts are read
        // from the capability when it is written.
        ASSERT_EQ(leaving.texts_from, &cap);
        EXPECT_TRUE(leaving.answer.name.empty());
        // Twice: the second time from the fragment kept by the first.
        for (int round = 0; round < 2; ++round) {
            std::string written;
            append_answer_json(written, leaving);
            EXPECT_EQ(written, answer_to_json(holding));
        }
        // with_fixed_texts turns the lean answer back into a full one that writes identically.
        EXPECT_EQ(answer_to_json(with_fixed_texts(leaving)), answer_to_json(holding));
    }
}

TEST(AnswerToJsonValue, IsTheAnswerJsonReadBack) {
    const double inf = std::numeric_limits<double>::infinity();
    // Covers every member, including non-finite si values and a nested array holding a number
    // text.
    Answer full;
    full.outcome = "SOLVED";
    full.value = 2.5;
    full.unit = "m";
    full.solved_for = "x";
    full.si = {{"a", 1.0}, {"b", inf}, {"c", std::nan("")}};
    full.values = {{"x", JsonValue(2.5), "m"},
                   {"s", JsonValue("text"), ""},
                   {"l", JsonValue::array({JsonValue::number_text("1.50"), nullptr}), ""}};
    full.target = "x";
    full.phrase = "a phrase";
    full.assumptions = {"one", "two"};
    full.name = "Name";
    full.equation = "x = a";
    // An infinite value alongside a malformed byte in the message.
    Answer not_finite = error_answer(kInvalidInput, "bad \xff byte");
    not_finite.value = inf;
    for (const Answer& a : {full, not_finite, error_answer(kNeedsInput, "needs")}) {
        SCOPED_TRACE(answer_to_json(a));
        // The tree form, written by write_json, must match answer_to_json byte for byte.
        EXPECT_EQ(write_json(answer_to_json_value(a)), answer_to_json(a));
    }
    const JsonValue tree = answer_to_json_value(full);
    // Non-finite si values become null in the tree as well.
    EXPECT_EQ(write_json(*tree.find("si")), R"([["a",1.0],["b",null],["c",null]])");
    // The number text keeps its trailing zero, "1.50", inside the tree.
    EXPECT_EQ(tree.find("values")->item(2)->item(1)->item(0)->number_text(), "1.50");
}

TEST(UnitOfKind, NumberAndUnknownKindsHaveNoUnit) {
    Model model;
    model.kinds["length"] = Kind{"length", "m", {}, false};
    EXPECT_EQ(unit_of_kind(model, "length"), "m");
    // The kind "number" and a kind missing from the model both give an empty unit.
    EXPECT_EQ(unit_of_kind(model, "number"), "");
    EXPECT_EQ(unit_of_kind(model, "speed"), "");
}

}  // namespace
}  // namespace ov
