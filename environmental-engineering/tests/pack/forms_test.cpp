// The derived parts of the pack: questions by rule, the stated inputs of SOLVED forms in the
// engine's spelling, the checks, and the pack's text form for them.
#include <gtest/gtest.h>

#include "fixture_sources.h"
#include "json/json_read.h"
#include "packgen/changed_number.h"
#include "packgen/question_checks.h"
#include "packgen/stated_value.h"

namespace {

// Four kinds, each with its SI unit, eight whole-number dimension exponents and a false difference
// flag; the derivation and check calls in this file see only these kinds.
packgen::KindTable fixture_kinds() {
    packgen::KindTable kinds;
    kinds["length"] = {"m", ov::whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};
    kinds["time"] = {"s", ov::whole_dim({0, 0, 1, 0, 0, 0, 0, 0}), false};
    kinds["first_order_rate_constant"] = {"1/s", ov::whole_dim({0, 0, -1, 0, 0, 0, 0, 0}), false};
    kinds["area"] = {"m^2", ov::whole_dim({0, 2, 0, 0, 0, 0, 0, 0}), false};
    return kinds;
}

// A declaration named "x" of the given kind and type; every one carries the choices "rural" and
// "urban", which matter only to the choice-typed cases.
packgen::InputDecl input(const char* kind, const char* type = "number") {
    packgen::InputDecl in;
    in.symbol = "x";
    in.kind = kind;
    in.type = type;
    in.choices = {"rural", "urban"};
    return in;
}

TEST(PackForms, StatedValuesAreWrittenAsTheEngineReadsThem) {
    struct Case {
        const char* written;
        const char* kind;
        const char* type;
        bool is_number;
        const char* stated;
    };
    // Each case gives the written text, the kind and type, whether the stated value is a JSON
    // number, and its stated text; for example "2%" of kind number becomes the number 0.02, while
    // "10 d" of kind time stays a text spelled "10 day".
    const Case cases[] = {
        {"36 km", "length", "number", false, "36 km"},
        {"10 d", "time", "number", false, "10 day"},
        {"0.06 1/d", "first_order_rate_constant", "number", false, "0.06 1/day"},
        {"3 days", "time", "number", false, "3 day"},
        {"2 h", "time", "number", false, "2 h"},
        {"298", "length", "number", false, "298"},
        {"0.5", "number", "number", true, "0.5"},
        {"2%", "number", "number", true, "0.02"},
        {"37.6%", "number", "number", true, "0.376"},
        {"0.14 ppm", "number", "number", true, "0.14"},
        {"85 dB", "number", "number", true, "85"},
        {"1.8e-05", "number", "number", true, "1.8e-05"},
        {"5.", "number", "number", true, "5.0"},
        {"12", "number", "integer", true, "12"},
        {"Urban", "number", "choice", false, "urban"},
        {"[1, 2, 3]", "number", "vector", false, "[1, 2, 3]"},
    };
    packgen::KindTable kinds = fixture_kinds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        ov::Checked<packgen::StatedValue> v =
            packgen::derive_stated_value(input(c.kind, c.type), kinds, c.written);
        ASSERT_TRUE(v.ok()) << v.message();
        EXPECT_EQ(v->is_number, c.is_number);
        EXPECT_EQ(v->text, c.stated);
        // The derived value must also pass the engine's own reading for the same declaration, so
        // derivation and engine cannot disagree on a stated input.
        ov::Checked<ov::TypedInput> read =
            packgen::engine_reading(input(c.kind, c.type), kinds, *v);
        EXPECT_TRUE(read.ok()) << read.message();
    }
    // These must be refused: a unit with no number, an expression, a non-whole integer, a choice
    // outside rural and urban, and a list without brackets; only the written text, kind and type
    // matter here.
    const Case refused[] = {
        {"km", "length", "number", false, ""},      {"5 + 3", "number", "number", false, ""},
        {"2.5", "number", "integer", false, ""},    {"suburban", "number", "choice", false, ""},
        {"1, 2, 3", "number", "vector", false, ""},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.written);
        EXPECT_FALSE(packgen::derive_stated_value(input(c.kind, c.type), kinds, c.written).ok());
    }
}

TEST(PackForms, ChangedNumbersFollowTheRule) {
    const std::pair<const char*, const char*> cases[] = {
        // A whole number rises by one, also in exponent form and past a run of nines.
        {"250", "251"},
        {"0", "1"},
        {"10000000", "10000001"},
        {"999", "1000"},
        {"2e-05", "3e-05"},
        // d decimals: 1.37 x + 0.1 with d + 1 decimals, rounded from the double's exact value.
        {"0.23", "0.415"},
        {"8.5", "11.75"},
        {"0.8", "1.20"},
        {"0.008", "0.1110"},
        {"1.3e-05", "1.88e-05"},
        {"298.15", "408.566"},
        {"288.15", "394.865"},  // 394.8655 is held a little below the tie
        {"31.9988", "43.93836"},
    };
    // Worked through the rule: "0.23" has two decimals, so 1.37 × 0.23 + 0.1 = 0.4151 is written
    // with three decimals as 0.415; "0.8" gives 1.196, written with two decimals as 1.20, keeping
    // the trailing zero.
    for (auto [from, to] : cases) {
        SCOPED_TRACE(from);
        EXPECT_EQ(packgen::changed_number(from), std::optional<std::string>(to));
    }
    // A text that is not a number, and a whole number of twenty digits, both yield nothing.
    EXPECT_EQ(packgen::changed_number("x"), std::nullopt);
    EXPECT_EQ(packgen::changed_number("99999999999999999999"), std::nullopt);

    // A bare number whose rise by one the reader would take for the same value rises in its
    // leading digit; smaller ones, and decimals, follow the plain rule.
    const std::pair<const char*, const char*> bare[] = {
        {"1000000", "2000000"}, {"9000000", "10000000"}, {"250000", "250001"}, {"0.5", "0.79"}};
    // "0.5" follows the decimal rule: 1.37 × 0.5 + 0.1 = 0.785 gives 0.79 at two decimals; 250000
    // simply rises by one.
    for (auto [from, to] : bare) {
        SCOPED_TRACE(from);
        EXPECT_EQ(packgen::changed_bare_number(from), std::optional<std::string>(to));
    }
}

// The shared declaration under another symbol, so that several inputs can sit in one capability.
packgen::InputDecl named(const char* symbol, const char* kind) {
    packgen::InputDecl in = input(kind);
    in.symbol = symbol;
    return in;
}

// StatedValue is the aggregate {is_number, text}, matching v->is_number and v->text above.
packgen::StatedValue stated_number(const char* text) {
    return {true, text};
}
packgen::StatedValue stated_text(const char* text) {
    return {false, text};
}

TEST(PackForms, UnitNumbersAndStatedFormsGetTheirOwnChecks) {
    packgen::CapabilityDecl cap;
    cap.inputs = {named("k", "first_order_rate_constant"), named("A", "area"), named("n", "number"),
                  named("r", "number")};
    const char* question = "Decay: k = 0.23 1/d, A = 2 m^2, n = 50000, r = 2";
    // n stated as a text and r as a number with a point, as a form may state them.
    const packgen::StatedInputs inputs = {{"k", stated_text("0.23 1/day")},
                                          {"A", stated_text("2 m^2")},
                                          {"n", stated_text("50000")},
                                          {"r", stated_number("2.0")}};
    ov::Checked<std::vector<packgen::QuestionCheck>> checks =
        packgen::question_checks(cap, fixture_kinds(), question, inputs);
    ASSERT_TRUE(checks.ok()) << checks.message();
    struct Expected {
        const char* q;
        const char* symbol;
        packgen::StatedValue value;
    };
    // Checks come in question order: k gets two, one for its number and one for the "1" in the
    // unit "1/d", then A, n and r get one each; 0.23 becomes 0.415 by the rule above and 50000
    // rises by one.
    const Expected expected[] = {
        {"Decay: k = 0.415 1/d, A = 2 m^2, n = 50000, r = 2", "k", stated_text("0.415 1/day")},
        {"Decay: k = 0.23 2/d, A = 2 m^2, n = 50000, r = 2", "k", stated_text("0.23 2/day")},
        {"Decay: k = 0.23 1/d, A = 3 m^2, n = 50000, r = 2", "A", stated_text("3 m^2")},
        {"Decay: k = 0.23 1/d, A = 2 m^2, n = 50001, r = 2", "n", stated_text("50001")},
        {"Decay: k = 0.23 1/d, A = 2 m^2, n = 50000, r = 3", "r", stated_number("3.0")},
    };
    ASSERT_EQ(checks->size(), std::size(expected));
    for (std::size_t i = 0; i < checks->size(); ++i) {
        const packgen::QuestionCheck& got = (*checks)[i];
        SCOPED_TRACE(expected[i].q);
        EXPECT_EQ(got.q, expected[i].q);
        EXPECT_EQ(got.changed, expected[i].symbol);
        // Both k checks point at statement 0; from the third check on, check i points at statement
        // i - 1, so A, n and r are statements 1, 2 and 3.
        EXPECT_EQ(got.statement, i < 2 ? 0u : i - 1);
        // The same inputs in the same order, only the changed one different.
        ASSERT_EQ(got.inputs.size(), inputs.size());
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            const std::string& symbol = inputs[j].first;
            SCOPED_TRACE(symbol);
            EXPECT_EQ(got.inputs[j].first, symbol);
            bool changed = symbol == expected[i].symbol;
            // Only the changed input takes its new value; r keeps its number form, so "2.0"
            // becomes "3.0".
            EXPECT_EQ(got.inputs[j].second, changed ? expected[i].value : inputs[j].second);
        }
    }

    // A form value that its statement does not give cannot be followed.
    packgen::StatedInputs other = inputs;
    // r is the fourth input; stating it as 2.5 while the question reads 2 must make the whole call
    // fail, with a message that names both texts.
    other[3].second = stated_number("2.5");
    ov::Checked<std::vector<packgen::QuestionCheck>> refused =
        packgen::question_checks(cap, fixture_kinds(), question, other);
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.message().find("the form states r as '2.5' where its statement reads '2'"),
              std::string::npos)
        << refused.message();
}

// The forms of the fixture as the pack writes them.
ov::JsonValue fixture_forms() {
    // Figure checks are off, because the two-capability fixture cannot pass them; EXPECT is used
    // rather than ASSERT because a gtest ASSERT cannot sit in a function that returns a value.
    packgen::GenerateOptions options;
    options.check_figures = false;
    packgen::Generated g = packgen::generate_pack(pack_test::fixture_sources(), options);
    EXPECT_TRUE(g.errors.empty());
    ov::Checked<ov::JsonValue> doc = ov::read_json(g.pack);
    EXPECT_TRUE(doc.ok());
    return *doc.value().find("forms");
}

TEST(PackForms, QuestionsFollowTheRule) {
    ov::JsonValue forms = fixture_forms();
    // Each capability yields its two templates as SOLVED, one NEEDS_INPUT form with the first
    // input dropped, and one UNRECOGNIZED_FORMAT form with ", zz = 1" appended; the SO2 capability
    // then adds its two extra questions.
    ASSERT_EQ(forms.size(), 10u);  // 4 of the mixed fixture, then 6 of the SO2 capability
    const std::pair<const char*, const char*> expected[] = {
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.5], T = 10 d", "SOLVED"},
        {"Fixture mix: L = 5 m, N = 1, cls = B, v = [4, 5, 6]", "SOLVED"},
        {"Fixture mix: N = 3, cls = a, v = [1, 2.5], T = 10 d", "NEEDS_INPUT"},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.5], T = 10 d, zz = 1",
         "UNRECOGNIZED_FORMAT"},
        {"SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 0.02, eta = 0.9", "SOLVED"},
        {"SO2 emission from fuel sulfur: m_fuel = 9 t/h, S = 0.008, eta = 0", "SOLVED"},
        {"SO2 emission from fuel sulfur: S = 0.02, eta = 0.9", "NEEDS_INPUT"},
        {"SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 0.02, eta = 0.9, zz = 1",
         "UNRECOGNIZED_FORMAT"},
        {"SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 2%, eta = 90%", "SOLVED"},
        {"SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 0, eta = 0.9", "INVALID_INPUT"},
    };
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const ov::JsonValue& form = *forms.item(i);
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(form.find("q")->as_string(), expected[i].first);
        EXPECT_EQ(form.find("outcome")->as_string(), expected[i].second);
        bool solved = std::string(expected[i].second) == "SOLVED";
        // Forms that are not SOLVED hold only q and outcome; SOLVED forms add key, inputs and
        // checks.
        EXPECT_EQ(form.size(), solved ? 5u : 2u);  // checks, inputs, key, outcome, q
    }
}

TEST(PackForms, SolvedFormsStateTheirInputsAndOneCheckPerNumber) {
    ov::JsonValue forms = fixture_forms();
    const ov::JsonValue& mix = *forms.item(0);
    EXPECT_EQ(mix.find("key")->as_string(), "enveng_fixture_mix");
    // N is a JSON integer, T's "10 d" is spelled "10 day", cls keeps its choice text, and the
    // vector stays as its bracketed text.
    EXPECT_EQ(*mix.find("inputs"),
              ov::JsonValue::object(
                  {{"L", "2 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}}));
    // In question order: each number once, each list element once; the choice gets none.
    const std::pair<const char*, ov::JsonValue> checks[] = {
        {"Fixture mix: L = 3 km, N = 3, cls = a, v = [1, 2.5], T = 10 d",
         ov::JsonValue::object(
             {{"L", "3 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
        {"Fixture mix: L = 2 km, N = 4, cls = a, v = [1, 2.5], T = 10 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 4}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [2, 2.5], T = 10 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[2, 2.5]"}})},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 3.53], T = 10 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 3.53]"}})},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.5], T = 11 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 3}, {"T", "11 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
    };
    // L goes from 2 to 3, N from 3 to 4, and T from 10 to 11; in v, 1 becomes 2, and 2.5 becomes
    // 3.53, since 1.37 × 2.5 + 0.1 = 3.525 at two decimals.
    const ov::JsonValue& got = *mix.find("checks");
    ASSERT_EQ(got.size(), std::size(checks));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(checks[i].first);
        EXPECT_EQ(got.item(i)->find("q")->as_string(), checks[i].first);
        EXPECT_EQ(*got.item(i)->find("inputs"), checks[i].second);
    }

    // Form 8 is the first extra SO2 question; its percentages are stated as the number texts 0.02
    // and 0.9, which keeps their exact digits.
    const ov::JsonValue& percent = *forms.item(8);
    EXPECT_EQ(*percent.find("inputs"),
              ov::JsonValue::object({{"S", ov::JsonValue::number_text("0.02")},
                                     {"eta", ov::JsonValue::number_text("0.9")},
                                     {"m_fuel", "36 t/h"}}));
    // The third check changes eta: the written 90 is a whole number and rises to 91%, so its
    // stated value becomes 0.91.
    const ov::JsonValue& eta_check = *percent.find("checks")->item(2);
    EXPECT_EQ(eta_check.find("q")->as_string(),
              "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 2%, eta = 91%");
    EXPECT_EQ(eta_check.find("inputs")->find("eta")->number_text(), "0.91");
}

TEST(PackForms, ProceduresCarryEveryMember) {
    packgen::GenerateOptions options;
    options.check_figures = false;
    packgen::Generated g = packgen::generate_pack(pack_test::fixture_sources(), options);
    ASSERT_TRUE(g.errors.empty());
    // Sorted keys, ", " and ": ", choices and required always written, bounds as integers.
    EXPECT_NE(
        g.pack.find("{\"choices\": [], \"kind\": \"number\", \"max\": 10, \"meaning\": \"count\", "
                    "\"min\": 1, \"required\": true, \"symbol\": \"N\", \"type\": \"integer\"}"),
        std::string::npos);
    EXPECT_NE(g.pack.find("{\"choices\": [], \"kind\": \"number\", \"max_length\": 5, \"meaning\": "
                          "\"values\", \"min_length\": 2, \"required\": true, \"symbol\": \"v\", "
                          "\"type\": \"vector\"}"),
              std::string::npos);
    EXPECT_NE(
        g.pack.find(
            "{\"expr\": null, \"kind\": \"length\", \"meaning\": \"result\", \"symbol\": \"x\"}"),
        std::string::npos);
    // Lists that the sources never give are still written, as empty lists.
    EXPECT_NE(g.pack.find("\"conditions\": [], \"equations\": [], "), std::string::npos);
    EXPECT_NE(g.pack.find("\"keywords\": [], \"method\": "), std::string::npos);
    EXPECT_NE(g.pack.find("\"native\": true, "), std::string::npos);
    EXPECT_NE(g.pack.find("\"relations\": [], \"skipped\": [], \"terms\": "), std::string::npos);
}

}  // namespace
