// The kinds that other models reach take their places in the driver's order: the truth table
// after the choice bars, then every genotype figure, then the middle stage in slot order, with
// the complex roots before the series.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// A switch, two parents and a chance with its trace and a complex pole.
std::optional<figtest::Outputs> mixed(const KeywordMap& in) {
    const bool on = figtest::text(in, "s").find('1') != std::string::npos;
    double capitals = 0.0;
    for (const char* parent : {"mother", "father"}) {
        if (!in.contains(parent)) continue;
        for (char c : figtest::text(in, parent)) capitals += c >= 'A' && c <= 'Z';
    }
    const double p = 0.1 * capitals + (on ? 0.05 : 0.0);
    return figtest::outputs(
        {{"p", JsonValue(p)},
         {"trace", JsonValue::array({JsonValue(p), JsonValue(p / 2), JsonValue(p / 4)})},
         {"pole", JsonValue::object({{"re", JsonValue(-p)}, {"im", JsonValue(1.0)}})}});
}

std::vector<std::string> other_model_titles(const std::vector<Figure>& figures) {
    std::vector<std::string> out;
    for (const Figure& f : figures) {
        EXPECT_EQ(figtest::xml_error(f.svg), "") << f.title;
        out.push_back(f.title);
    }
    return out;
}

TEST(OtherModelKindsOrder, TruthTableGenotypesThenTheMiddleStage) {
    figtest::reset_counters();
    figtest::procedures()["t_mixed"] = mixed;
    const Model model = figtest::make_model({figtest::capability(
        "t_mixed",
        {{"s", "number", "the switch", "text"},
         {"mother", "number", "the mother", "text"},
         {"father", "number", "the father", "text"}},
        {{"p", "number", "Chance"}, {"trace", "number", "Chances"}, {"pole", "number", "pole"}},
        "p")});
    struct Case {
        const char* name;
        RequestInputs inputs;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"the fourth figure ends the list",
         figtest::texts({{"s", "A = 1"}, {"mother", "Aa"}, {"father", "aa"}}),
         {"Truth table: p for every value of A", "Chance for each genotype of each gene of father",
          "Chance for every genotype of the first gene of mother and father",
          "The roots in the complex plane"}},
        {"two middle candidates after the truth table",
         figtest::texts({{"s", "A = 1"}}),
         {"Truth table: p for every value of A", "The roots in the complex plane",
          "The computed chances"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FigureRequest request{"t_mixed", c.inputs, std::nullopt, std::nullopt, std::nullopt};
        EXPECT_EQ(
            other_model_titles(build_figures(model, request, std::nullopt, figtest::fake_clock)),
            c.titles);
    }
}

}  // namespace
}  // namespace ov::figures
