// The question index of the model the program carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "forms/form_text.h"
#include "model/loaded_model.h"
#include "reader/index_cache.h"

namespace ov {
namespace {

TEST(BuiltInQuestionIndex, CapabilitiesFormsAndSignatureGroups) {
    const Model& model = enveng::loaded_model();
    const std::shared_ptr<const QuestionIndex> index = question_index(model);
    EXPECT_EQ(index->capabilities.size(), 99u);
    EXPECT_EQ(index->term_importance.at("enveng"), 0.6931472f);

    std::size_t required_groups = 0;
    std::size_t all_groups = 0;
    std::size_t largest = 0;
    InputSignature largest_signature;
    for (const auto& [signature, keys] : index->signature_groups) {
        const bool all = !signature.empty() && signature.back().first == "*";
        (all ? all_groups : required_groups) += 1;
        if (!all && keys.size() > largest) {
            largest = keys.size();
            largest_signature = signature;
        }
    }
    EXPECT_EQ(required_groups, 86u);
    EXPECT_EQ(all_groups, 86u);
    EXPECT_EQ(largest, 7u);
    EXPECT_EQ(largest_signature, (InputSignature{{"vector", "number"}, {"vector", "number"}}));

    // Every documented question is accepted, and the answered ones name every capability.
    EXPECT_EQ(index->forms.size(), model.forms.size());
    EXPECT_EQ(index->forms.size(), 415u);
    std::set<std::string> named;
    for (const QuestionForm& form : index->forms) {
        if (form.outcome == "SOLVED") named.insert(form.key);
    }
    EXPECT_EQ(named.size(), 99u);
}

// The documented activated-sludge question binds the values the question writes as the pack
// states them, and leaves fixed those written otherwise ("1/d", "d" against "1/day", "day").
TEST(BuiltInQuestionIndex, ActivatedSludgeForm) {
    const std::shared_ptr<const QuestionIndex> index = question_index(enveng::loaded_model());
    // The first answered form of the capability is its first template.
    const QuestionForm* form = nullptr;
    for (const QuestionForm& f : index->forms) {
        if (f.outcome == "SOLVED" && f.key == "enveng_activated_sludge_cstr_design") {
            form = &f;
            break;
        }
    }
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(reader_test::stated_text(*form),
              "HRT=NumberAndUnit(h)@6 Ks=NumberAndUnit(mg/L)@60 S0=NumberAndUnit(mg/L)@250 "
              "SRT=Fixed(\"10 day\") Y=Number@0.5 k=Fixed(\"5 1/day\") kd=Fixed(\"0.06 1/day\")");
}

}  // namespace
}  // namespace ov
