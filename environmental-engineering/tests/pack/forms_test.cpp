// The derived parts of the pack: questions by rule, the stated inputs of SOLVED forms in the
// engine's spelling, the checks, and the pack's text form for them.
#include <gtest/gtest.h>

#include "fixture_sources.h"
#include "json/json_read.h"
#include "packgen/question_checks.h"
#include "packgen/stated_value.h"

namespace {

packgen::KindTable fixture_kinds() {
    packgen::KindTable kinds;
    kinds["length"] = {"m", ov::whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};
    kinds["time"] = {"s", ov::whole_dim({0, 0, 1, 0, 0, 0, 0, 0}), false};
    kinds["first_order_rate_constant"] = {"1/s", ov::whole_dim({0, 0, -1, 0, 0, 0, 0, 0}), false};
    return kinds;
}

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
        ov::Checked<ov::TypedInput> read =
            packgen::engine_reading(input(c.kind, c.type), kinds, *v);
        EXPECT_TRUE(read.ok()) << read.message();
    }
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

TEST(PackForms, BumpMovesTheLastSignificantDigit) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.14", "0.15"}, {"1.8e-05", "1.9e-05"}, {"9", "8"}, {"0.9", "0.8"},
        {"250", "260"},   {"1000000", "2000000"}, {"0", "1"}, {"2.5E3", "2.6E3"},
        {"1.0", "1.1"},   {"-40", "-50"},
    };
    for (auto [from, to] : cases) EXPECT_EQ(packgen::bump_significant_digit(from), to) << from;
}

// The forms of the fixture as the pack writes them.
ov::JsonValue fixture_forms() {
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
        EXPECT_EQ(form.size(), solved ? 5u : 2u);  // checks, inputs, key, outcome, q
    }
}

TEST(PackForms, SolvedFormsStateTheirInputsAndOneCheckPerNumber) {
    ov::JsonValue forms = fixture_forms();
    const ov::JsonValue& mix = *forms.item(0);
    EXPECT_EQ(mix.find("key")->as_string(), "enveng_fixture_mix");
    EXPECT_EQ(*mix.find("inputs"),
              ov::JsonValue::object(
                  {{"L", "2 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}}));
    const std::pair<const char*, ov::JsonValue> checks[] = {
        {"Fixture mix: L = 3 km, N = 3, cls = a, v = [1, 2.5], T = 10 d",
         ov::JsonValue::object(
             {{"L", "3 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
        {"Fixture mix: L = 2 km, N = 4, cls = a, v = [1, 2.5], T = 10 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 4}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.6], T = 10 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 3}, {"T", "10 day"}, {"cls", "a"}, {"v", "[1, 2.6]"}})},
        {"Fixture mix: L = 2 km, N = 3, cls = a, v = [1, 2.5], T = 20 d",
         ov::JsonValue::object(
             {{"L", "2 km"}, {"N", 3}, {"T", "20 day"}, {"cls", "a"}, {"v", "[1, 2.5]"}})},
    };
    const ov::JsonValue& got = *mix.find("checks");
    ASSERT_EQ(got.size(), std::size(checks));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(checks[i].first);
        EXPECT_EQ(got.item(i)->find("q")->as_string(), checks[i].first);
        EXPECT_EQ(*got.item(i)->find("inputs"), checks[i].second);
    }

    const ov::JsonValue& percent = *forms.item(8);
    EXPECT_EQ(*percent.find("inputs"),
              ov::JsonValue::object({{"S", ov::JsonValue::number_text("0.02")},
                                     {"eta", ov::JsonValue::number_text("0.9")},
                                     {"m_fuel", "36 t/h"}}));
    const ov::JsonValue& eta_check = *percent.find("checks")->item(2);
    EXPECT_EQ(eta_check.find("q")->as_string(),
              "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 2%, eta = 80%");
    EXPECT_EQ(eta_check.find("inputs")->find("eta")->number_text(), "0.8");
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
    EXPECT_NE(g.pack.find("\"conditions\": [], \"equations\": [], "), std::string::npos);
    EXPECT_NE(g.pack.find("\"keywords\": [], \"method\": "), std::string::npos);
    EXPECT_NE(g.pack.find("\"native\": true, "), std::string::npos);
    EXPECT_NE(g.pack.find("\"relations\": [], \"skipped\": [], \"terms\": "), std::string::npos);
}

}  // namespace
