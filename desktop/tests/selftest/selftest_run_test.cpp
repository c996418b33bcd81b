// The self-test run on a fixture model: its counting, its problem lines and its report.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "catalogue/catalogue_records.h"
#include "json/json_read.h"
#include "shell/selftest/run_selftest.h"

namespace ov::shell {
namespace {

// The time the fake clock reports; each fixture run moves it forward, so every duration in the
// report is known in advance.
double fake_now = 1000.0;

// The fixture's JSON is valid, so the result is used without checking.
JsonValue tree(const char* text) {
    return *read_json(text);
}

// Builds one capability's data: with_eq adds one equation, math is the formula's tree, and each
// condition may have its own tree.
CapData cap(const char* question, bool with_eq, std::optional<JsonValue> math,
            std::vector<const char*> conditions, std::vector<std::optional<JsonValue>> cond_math) {
    CapData c;
    c.question = question;
    if (with_eq) c.eq = {{"x = y", 0}};
    c.math = std::move(math);
    for (const char* condition : conditions) c.conditions.emplace_back(condition);
    c.cond_math = std::move(cond_math);
    return c;
}

// Five capabilities in two topics. The static keeps the returned pointer valid for the whole run.
const IndexModel& fixture_index() {
    static const IndexModel entry = [] {
        IndexModel m;
        m.id = "fixture_model";
        m.display = "Fixture";
        m.topics = {
            {"One",
             {{"cap_ok", "Ok", "procedure"},
              {"cap_fail", "Fail", "procedure"},
              {"cap_crash", "Crash", "procedure"}}},
            {"Two",
             {{"cap_missing", "Missing", "procedure"}, {"cap_figs", "Figures", "procedure"}}}};
        return m;
    }();
    return entry;
}

// cap_figs has an empty question, so only three example questions are asked. cap_ok's formula and
// second condition are typeset, cap_fail's formula and condition are rejected, and cap_figs has an
// equation with no tree.
const ModelDoc& fixture_document() {
    static const ModelDoc doc = [] {
        ModelDoc d;
        d.caps.set("cap_ok", cap("q ok", true, tree(R"(["g",[]])"), {"a", "b"},
                                 {std::nullopt, tree(R"(["g",[]])")}));
        d.caps.set("cap_fail",
                   cap("q fail", false, tree(R"(["bad"])"), {"c"}, {tree(R"(["bad"])")}));
        d.caps.set("cap_figs", cap("", true, std::nullopt, {}, {}));
        d.caps.set("cap_crash", cap("q crash", false, std::nullopt, {}, {}));
        return d;
    }();
    return doc;
}

// Each key has a fixed result and duration: 10, 20, 30, 5 and 12.4 ms, 77.4 ms in all. cap_crash
// throws, so the self-test has to catch the error and list the capability as crashed instead of
// stopping.
CapabilityRun fixture_run(std::size_t, std::string_view key) {
    CapabilityRun run;
    run.has_form = true;
    if (key == "cap_ok") {
        fake_now += 10;
        run.outcome = "SOLVED";
        run.solved = run.explained = true;
        run.figures = {{"a", true}, {"b", true}};
    } else if (key == "cap_fail") {
        fake_now += 20;
        run.outcome = "INVALID_INPUT";
        run.message = "x must be positive";
    } else if (key == "cap_crash") {
        fake_now += 30;
        throw std::runtime_error("a broken invariant");
    } else if (key == "cap_missing") {
        fake_now += 5;
        run.has_form = false;
    } else {
        fake_now += 12.4;
        run.outcome = "SOLVED";
        run.solved = true;
        run.figures = {{"f1", false}, {"f2", true}};
    }
    return run;
}

SearchHit hit(const char* key) {
    SearchHit h;
    h.key = key;
    h.model_id = "fixture_model";
    return h;
}

// "q ok" is read as its own capability; "q fail" is read as another one but lists its own among
// the alternatives; any other question gives no reading. So 1 of 3 questions is read as its own
// capability and 2 of 3 have it in the top six.
std::variant<AskOutcome, NoReading> fixture_route(std::string_view question) {
    AskOutcome out;
    if (question == "q ok") {
        out.reading = hit("cap_ok");
        return out;
    }
    if (question == "q fail") {
        out.reading = hit("cap_ok");
        out.alternatives = {hit("cap_figs"), hit("cap_fail")};
        return out;
    }
    return NoReading{"none", {}};
}

// Rejects a tree whose first item is the text "bad" and accepts any other; each fixture tree has a
// first item.
class BadRootChecker : public FormulaChecker {
  public:
    Checked<void> check(const JsonValue& tree, float) override {
        if (tree.item(0)->as_string() == "bad") return Failure{"unknown node bad with 0 arguments"};
        return {};
    }
};

SelftestEnvironment fixture_environment() {
    SelftestEnvironment env;
    env.title = "Fixture Title";
    env.model_ids = {"fixture_model"};
    env.index_entry = [](std::string_view id) -> const IndexModel* {
        return id == "fixture_model" ? &fixture_index() : nullptr;
    };
    env.run_capability = fixture_run;
    env.document = []() -> const ModelDoc& { return fixture_document(); };
    env.route_question = fixture_route;
    env.formula_checker = [] { return std::make_unique<BadRootChecker>(); };
    // 16 processors give 8 threads.
    env.processors = 16;
    env.now_ms = [] { return fake_now; };
    return env;
}

TEST(SelftestRun, CountsEveryCapabilityAndReportsItsProblems) {
    fake_now = 1000.0;
    std::ostringstream out, err;
    const int status = run_selftest(fixture_environment(), out, err);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err.str(), "");
    // The row counts 5 capabilities, 2 solved (cap_ok and cap_figs), 4 figures, 1 explained and 77
    // ms. Of the 3 formulas only cap_ok's is typeset; cap_fail's and cap_figs' are shown as text.
    // cap_fail's formula and condition fail, and of the 3 conditions only b has typeset math.
    EXPECT_EQ(out.str(),
              "Fixture Title 1.2.0 self-test: 1 models\n"
              "model                       caps  solved  figures  explain        ms\n"
              "fixture_model                  5       2        4        1        77\n"
              "  not answered: fixture_model/cap_fail: INVALID_INPUT x must be positive\n"
              "  not answered: fixture_model/cap_missing: not in the model's data\n"
              "  crashed: fixture_model/cap_crash\n"
              "  figure not drawn: fixture_model/cap_figs#f1\n"
              "ASK example_questions=3 read_as_own_capability=1 (33.3%) own_in_top6=2 (66.7%)\n"
              "  formula not typeset: fixture_model/cap_fail: unknown node bad with 0 arguments\n"
              "  formula not typeset: fixture_model/cap_fail (condition): unknown node bad with 0 "
              "arguments\n"
              "MATH formulas=3 typeset=1 (33.33%) shown_as_text=2 conditions=3 "
              "conditions_with_typeset_math=1 failed=2\n"
              "SUMMARY models=1 capabilities=5 solved=2 not_answered=2 crashed=1 figures=4 "
              "(capabilities with figures 2) figures_not_drawn=1 explained=1 slowest=30ms "
              "(fixture_model/cap_crash) total=0.1s threads=8 => FAIL\n");
}

// The clock never moves here, so the slowest time is 0 with no name. 0 processors give 2 threads,
// and verbose mode writes a start line to standard error.
TEST(SelftestRun, ACleanModelPassesAndVerboseRunsSayWhereTheyStart) {
    fake_now = 0.0;
    SelftestEnvironment env = fixture_environment();
    env.run_capability = [](std::size_t, std::string_view) {
        CapabilityRun run;
        run.has_form = run.solved = true;
        run.outcome = "SOLVED";
        return run;
    };
    env.formula_checker = [] {
        struct Accepting : FormulaChecker {
            Checked<void> check(const JsonValue&, float) override { return {}; }
        };
        return std::make_unique<Accepting>();
    };
    env.verbose = true;
    env.processors = 0;
    std::ostringstream out, err;
    EXPECT_EQ(run_selftest(env, out, err), 0);
    EXPECT_EQ(err.str(), "start fixture_model\n");
    const std::string report = out.str();
    EXPECT_NE(report.find("\nSUMMARY models=1 capabilities=5 solved=5 not_answered=0 crashed=0 "
                          "figures=0 (capabilities with figures 0) figures_not_drawn=0 explained=0 "
                          "slowest=0ms () total=0.0s threads=2 => PASS\n"),
              std::string::npos)
        << report;
}

// Without an index entry the model has no capabilities and no questions, and a run with no
// capability fails.
TEST(SelftestRun, AModelWithoutAnIndexEntryMeetsNoCapabilityAndFails) {
    SelftestEnvironment env = fixture_environment();
    env.index_entry = [](std::string_view) -> const IndexModel* { return nullptr; };
    std::ostringstream out, err;
    EXPECT_EQ(run_selftest(env, out, err), 1);
    const std::string report = out.str();
    EXPECT_NE(
        report.find("\nfixture_model                  0       0        0        0         0\n"),
        std::string::npos)
        << report;
    EXPECT_NE(
        report.find(
            "\nASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)\n"),
        std::string::npos);
    EXPECT_NE(report.find(" capabilities=0 solved=0 "), std::string::npos);
    EXPECT_NE(report.find("=> FAIL\n"), std::string::npos);
}

}  // namespace
}  // namespace ov::shell
