// The figures of every worked example with the built-in model, drawn as the desktop draws them:
// solve, remember the answer, then ask for the figures of the same request on the same thread.
// Every capability with a procedure in the dispatch table gets one to four complete documents; one
// without gets none. A few examples are checked for the exact titles and
// caption sentences their figures must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../harness/procedure_cases.h"
#include "engine/solve.h"
#include "figures/driver/figures_json.h"
#include "figures/driver/last_answer.h"
#include "harness/worked_examples.h"
#include "harness/xml_check.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "model/worked_example.h"
#include "pack/model.h"
#include "py/work.h"

namespace {

// True only when the key has a dispatch row and that row holds a procedure; with no row, or a row
// without one, check_figures expects an empty list.
bool written(const std::string& key) {
    const enveng::DispatchRow* row = enveng::find_dispatch_row(key);
    return row != nullptr && row->procedure != nullptr;
}

using harness::worked_examples;

// The desktop's order on one thread: solve, remember, figures.
ov::JsonValue desktop_figures(const std::string& request_text) {
    // Runs the desktop's three steps on the calling thread: the request text is read twice, whole
    // as JSON for remember_last_answer and as a request for key, inputs and target, and the answer
    // is remembered before figures_json is asked so that the figures can find it.
    const ov::Model& model = enveng::loaded_model();
    const ov::JsonValue request = ov::read_json(request_text).value();
    const ov::Request read = ov::read_request(request_text).value();
    // Only the work counted between this read and the one right after solve is handed over with
    // the answer.
    const std::uint64_t before = ov::work_counter();
    const ov::Answer answer = ov::solve(model, read.key, read.inputs, read.target);
    ov::figures::remember_last_answer(request, answer, ov::work_counter() - before);
    return ov::read_json(ov::figures::figures_json(model, request_text)).value();
}

// Every underscore becomes a hyphen: enveng_detention_time gives enveng-detention-time, the stem
// of both the figure slug and the svg label id.
std::string slug_of(std::string key) {
    std::replace(key.begin(), key.end(), '_', '-');
    return key;
}

// The structure every figure list must have.
void check_figures(const std::string& key, const ov::JsonValue& figures) {
    ASSERT_TRUE(figures.is_array());
    // A capability without a procedure must draw nothing; the checks below apply only to written
    // ones.
    if (!written(key)) {
        EXPECT_EQ(figures.size(), 0u);
        return;
    }
    EXPECT_GE(figures.size(), 1u);
    EXPECT_LE(figures.size(), 4u);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const ov::JsonObject& f = figures.item(i)->as_object();
        // Exactly four members per figure; the four read below are slug, title, svg and caption.
        ASSERT_EQ(f.size(), 4u);
        // Numbering starts at 1, so the second figure of enveng_water_hardness must have the slug
        // enveng-water-hardness-live-2 and an svg labelled by ovr-enveng-water-hardness-2-t; the
        // label id has no live part.
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(f.find("slug")->as_string(), slug_of(key) + "-live-" + n);
        EXPECT_FALSE(f.find("title")->as_string().empty());
        const std::string& svg = f.find("svg")->as_string();
        // An rfind at position 0 can only match at the start, so this is a prefix test on the
        // svg's opening tag.
        EXPECT_EQ(
            svg.rfind(R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby="ovr-)" +
                          slug_of(key) + "-" + n + "-t\"",
                      0),
            0u);
        // An empty message from xml_error is the well-formed case; on failure the title names the
        // figure.
        EXPECT_EQ(figtest::xml_error(svg), "") << f.find("title")->as_string();
        const std::string& caption = f.find("caption")->as_string();
        EXPECT_NE(caption.find(" Your inputs: "), std::string::npos) << caption;
        EXPECT_TRUE(caption.ends_with(".")) << caption;
    }
}

std::vector<std::string> titles(const ov::JsonValue& figures) {
    std::vector<std::string> out;
    for (const ov::JsonValue& f : figures.as_array()) out.push_back(f.find("title")->as_string());
    return out;
}

TEST(WorkedExampleFigures, EveryWrittenCapabilityDrawsOneToFourDocuments) {
    const std::vector<enveng::WorkedExample> calls = worked_examples();
    // Pinning the count to 99 makes an added or dropped worked example fail here rather than go
    // unchecked.
    ASSERT_EQ(calls.size(), 99u);
    for (const enveng::WorkedExample& call : calls) {
        SCOPED_TRACE(call.key);
        check_figures(call.key, desktop_figures(enveng::worked_example_request(call)));
    }
}

TEST(WorkedExampleFigures, OvCliFiguresAnswersEveryExample) {
    const std::vector<enveng::WorkedExample> calls = worked_examples();
    std::vector<std::string> lines;
    for (const enveng::WorkedExample& call : calls)
        lines.push_back(enveng::worked_example_request(call));
    // All requests go through one ov-cli figures run, one line each, and replies are matched to
    // calls by position, hence the size check.
    const std::vector<std::string> replies = harness::ov_cli_lines("figures", lines);
    ASSERT_EQ(replies.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].key);
        const ov::Checked<ov::JsonValue> reply = ov::read_json(replies[i]);
        ASSERT_TRUE(reply.ok()) << replies[i];
        check_figures(calls[i].key, reply.value());
    }
}

TEST(WorkedExampleFigures, RequestsThatAreNotJson) {
    // Text that is empty or not JSON gives the empty list rather than an error.
    EXPECT_EQ(ov::figures::figures_json(enveng::loaded_model(), ""), "[]");
    EXPECT_EQ(ov::figures::figures_json(enveng::loaded_model(), "not json"), "[]");
}

TEST(WorkedExampleFigures, BudgetZeroWithoutARememberedAnswer) {
    if (!written("enveng_detention_time")) GTEST_SKIP() << "no procedure in the dispatch table";
    // Clearing the slot keeps an answer remembered by an earlier test on this thread from being
    // used.
    ov::figures::last_answer_slot().reset();
    const ov::JsonValue figures =
        ov::read_json(
            ov::figures::figures_json(
                enveng::loaded_model(),
                R"({"key":"enveng_detention_time","inputs":{"V":"1000 m^3","Q":"0.138889 m^3/s"},"budget":0})"))
            .value();
    // With budget 0 and nothing remembered, only one figure is drawn: the computed answer. 1000
    // m^3 over 0.138889 m^3/s is about 7200 s, which the formula text also shows as theta_h = 2
    // hours.
    ASSERT_EQ(figures.size(), 1u);
    const ov::JsonValue& f = *figures.item(0);
    EXPECT_EQ(f.find("slug")->as_string(), "enveng-detention-time-live-1");
    EXPECT_EQ(f.find("title")->as_string(), "The computed detention time V/Q");
    EXPECT_EQ(f.find("caption")->as_string(),
              "The answer for your inputs: theta (detention time V/Q) = 7200. Your inputs: V = "
              "1000 m^3, Q = "
              "0.138889 m^3/s.");
    const std::string& svg = f.find("svg")->as_string();
    EXPECT_EQ(
        svg.rfind(
            R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby="ovr-enveng-detention-time-1-t")",
            0),
        0u);
    EXPECT_NE(svg.find(R"(<text class="ovp-mt" x="96" y="20">theta = 7200 s;  theta_h = 2</text>)"),
              std::string::npos);
}

TEST(WorkedExampleFigures, ShadedSweepsAndGridOfWaterHardness) {
    if (!written("enveng_water_hardness")) GTEST_SKIP() << "no procedure in the dispatch table";
    const ov::JsonValue figures = desktop_figures(
        R"({"key":"enveng_water_hardness","inputs":{"Ca":"0.06 kg/m^3","Mg":"0.015 kg/m^3"}})");
    // Three figures: sweeps of Ca and of Mg at positions 0 and 2, and a grid over both in between.
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(titles(figures)[0],
              "Total hardness, mg/L as CaCO3 as calcium concentration (as Ca) varies");
    EXPECT_EQ(titles(figures)[2],
              "Total hardness, mg/L as CaCO3 as magnesium concentration (as Mg) varies");
    EXPECT_TRUE(titles(figures)[1].ends_with(" over Ca and Mg"));
    // The Ca sweep runs from 0.015 to 0.105 kg/m^3 around the entered 0.06; the total hardness of
    // 211.6 is calcium's 149.8 plus 61.8 from magnesium.
    const std::string& caption = figures.item(0)->find("caption")->as_string();
    EXPECT_EQ(
        caption.rfind(
            "Total hardness, mg/L as CaCO3 as Ca runs from 0.015 to 0.105 kg/m^3, every other "
            "input as you entered it (",
            0),
        0u);
    EXPECT_NE(
        caption.find(
            " Marked: your Ca = 0.06 kg/m^3 gives total_hardness = 211.6. Shaded by soft (< 60), "
            "moderately hard (60-120), hard (120-180), very hard (>= 180): moderately hard, hard, "
            "very hard. Your inputs: Ca = 0.06 kg/m^3, Mg = 0.015 kg/m^3."),
        std::string::npos)
        << caption;
    // Along the Mg sweep, calcium alone already gives 149.8, above the hard bound of 120, so the
    // sweep crosses only hard and very hard.
    EXPECT_NE(figures.item(2)->find("caption")->as_string().find(": hard, very hard."),
              std::string::npos);
    // Every figure carries the same line of solved values in its formula text.
    for (const ov::JsonValue& f : figures.as_array()) {
        EXPECT_NE(
            f.find("svg")->as_string().find(">total_hardness = 211.6;  calcium_hardness = 149.8<"),
            std::string::npos);
    }
}

TEST(WorkedExampleFigures, ChoiceBarsOfTheReaerationMethod) {
    if (!written("enveng_reaeration_coefficient"))
        GTEST_SKIP() << "no procedure in the dispatch table";
    const ov::JsonValue figures = desktop_figures(
        R"({"key":"enveng_reaeration_coefficient","inputs":{"method":"o_connor_dobbins","u":"0.3 m/s","H":"2 m"}})");
    // A choice input gets a bar figure over every method, placed between the sweeps of depth and
    // velocity.
    EXPECT_EQ(titles(figures),
              (std::vector<std::string>{
                  "Reaeration rate constant at 20 degC as mean depth varies",
                  "Reaeration rate constant at 20 degC for each choice of o_connor_dobbins, "
                  "churchill or owens_gibbs",
                  "Reaeration rate constant at 20 degC as mean stream velocity varies"}));
    ASSERT_GE(figures.size(), 2u);
    // The bar caption names every method and then gives each its value, o_connor_dobbins first.
    EXPECT_EQ(figures.item(1)->find("caption")->as_string().rfind(
                  "Reaeration rate constant at 20 degC for every choice of method, every other "
                  "input as you entered "
                  "it (highlighted: your choice). o_connor_dobbins: ",
                  0),
              0u);
}

TEST(WorkedExampleFigures, NumbersInsideTheFormulaText) {
    if (!written("enveng_theoretical_oxygen_demand"))
        GTEST_SKIP() << "no procedure in the dispatch table";
    const ov::JsonValue figures = desktop_figures(
        R"({"key":"enveng_theoretical_oxygen_demand","inputs":{"formula":"C6H12O6","nitrification":"no"}})");
    // Numbers inside the formula text are swept as inputs of their own: C6H12O6 yields two
    // figures, titled by the numbers 6 and 12.
    EXPECT_EQ(titles(figures),
              (std::vector<std::string>{"Theoretical oxygen demand, g O2 per g compound as the "
                                        "number 6 in formula (C6H12O6) varies",
                                        "Theoretical oxygen demand, g O2 per g compound as the "
                                        "number 12 in formula (C6H12O6) varies"}));
    ASSERT_GE(figures.size(), 1u);
    // The marked point of the first figure is the entered formula's 6, which gives thod = 1.066.
    EXPECT_NE(figures.item(0)->find("caption")->as_string().find(
                  "Marked: your the number in formula = 6 gives thod = 1.066."),
              std::string::npos);
}

}  // namespace
