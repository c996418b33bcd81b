/*
 * Tests for build_question_index and input_signature on the small fixture model. The index holds
 * one IndexedCapability per formula and procedure, formulas first, each with weighted word fields
 * and raw texts. It also holds a sorted vocabulary, a per-word importance, name terms per
 * capability, the symbols of all inputs, the forms that have a question, and groups of capability
 * keys sharing an input signature. Weights and importances are checked with exact float equality.
 */
#include "reader/question_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/small_model.h"

namespace ov {
namespace {

// The words are copied out and sorted, so the test does not depend on WordSet's iteration order.
std::vector<std::string> sorted(const WordSet& words) {
    std::vector<std::string> out(words.begin(), words.end());
    std::sort(out.begin(), out.end());
    return out;
}

// The expected value is the log taken in double and then narrowed to float, so exact float
// equality can hold; the literal 0.6931472f below pins the result for ln 2.
float ln_as_float(double x) {
    return static_cast<float>(std::log(x));
}

TEST(BuildQuestionIndex, OneEntryPerProcedureWithEveryField) {
    const Model model = reader_test::small_model("index-1");
    const QuestionIndex index = build_question_index(model);
    ASSERT_EQ(index.capabilities.size(), 4u);

    const IndexedCapability& settling = index.capabilities[0];
    EXPECT_EQ(settling.key, "enveng_settling_velocity");
    EXPECT_EQ(settling.topic, "water treatment / settling basins");
    EXPECT_EQ(settling.kind, "procedure");
    ASSERT_EQ(settling.fields.size(), 7u);
    // The seven fields have fixed weights from 4.0 down to 0.7. 0.7f is not exactly 0.7, as the
    // next check against 0.699999988079071f shows.
    const float weights[] = {4.0f, 3.5f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(settling.fields[i].weight, weights[i]);
    EXPECT_EQ(settling.fields[6].weight, 0.699999988079071f);
    EXPECT_EQ(sorted(settling.fields[0].words),
              (std::vector<std::string>{"particle", "settling", "velocity"}));
    // Field 1 holds the key split at underscores, and field 3 the topic words, with "basins"
    // appearing as "basin".
    EXPECT_EQ(sorted(settling.fields[1].words),
              (std::vector<std::string>{"enveng", "settling", "velocity"}));
    EXPECT_EQ(sorted(settling.fields[2].words), (std::vector<std::string>{"law", "stoke"}));
    EXPECT_EQ(sorted(settling.fields[3].words),
              (std::vector<std::string>{"basin", "settling", "treatment", "water"}));
    EXPECT_EQ(sorted(settling.fields[4].words),
              (std::vector<std::string>{"density", "diameter", "particle", "settling", "velocity",
                                        "viscosity", "water"}));
    EXPECT_EQ(settling.texts.size(), 4u);  // two templates, one question, the method
    EXPECT_EQ(settling.texts.back(), settling.method);

    const IndexedCapability& box = index.capabilities[2];
    EXPECT_EQ(box.topic, "other");
    ASSERT_EQ(box.fields.size(), 7u);
    EXPECT_TRUE(box.fields[2].words.empty());  // no keywords
    EXPECT_TRUE(box.fields[3].words.empty());  // no topic
    EXPECT_TRUE(box.fields[6].words.empty());  // empty method
    // The box capability has no templates or questions, so texts holds only its empty method.
    EXPECT_EQ(box.texts, std::vector<std::string>{""});

    EXPECT_TRUE(std::is_sorted(index.vocabulary.begin(), index.vocabulary.end()));
    EXPECT_EQ(std::adjacent_find(index.vocabulary.begin(), index.vocabulary.end()),
              index.vocabulary.end());
    // The vocabulary is sorted with no repeats, and every word has exactly one importance.
    EXPECT_EQ(index.vocabulary.size(), index.term_importance.size());
    ASSERT_EQ(index.forms.size(), 1u);  // the entry without a question is left out
    EXPECT_EQ(index.input_symbols, (WordSet{"d", "rho_p", "mu", "q", "a", "t", "l", "v"}));
}

// The expected values fit ln(1 + capabilities / capabilities containing the word): enveng is in 4
// of 4, giving ln 2; settling is in 2, giving ln 3; overflow and mixed are in 1, giving ln 5. A
// word repeated within one capability counts once.
TEST(BuildQuestionIndex, ImportanceCountsEachCapabilityOnce) {
    const QuestionIndex index = build_question_index(reader_test::small_model("index-2"));
    const struct {
        const char* word;
        float importance;
    } cases[] = {
        {"enveng", ln_as_float(2.0)},    // in all four keys
        {"settling", ln_as_float(3.0)},  // name, key, templates and method of one, name of another
        {"overflow", ln_as_float(5.0)},
        {"mixed", ln_as_float(5.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(index.term_importance.contains(c.word));
        EXPECT_EQ(index.term_importance.at(c.word), c.importance);
    }
    EXPECT_EQ(index.term_importance.at("enveng"), 0.6931472f);
}

TEST(BuildQuestionIndex, NameTermsOncePerWord) {
    const QuestionIndex index = build_question_index(reader_test::small_model("index-3"));
    // name_terms follows the capability order, so index 2 is the box procedure, like
    // capabilities[2].
    const NameTerms& box = index.name_terms[2];
    EXPECT_EQ(box.words, (std::vector<std::string>{"box", "model"}));
    // Each name word is listed once, and total is the sum of their importances.
    EXPECT_EQ(box.total, index.term_importance.at("box") + index.term_importance.at("model"));
    EXPECT_EQ(index.name_terms.size(), index.capabilities.size());
}

TEST(BuildQuestionIndex, SignatureGroups) {
    const QuestionIndex index = build_question_index(reader_test::small_model("index-4"));
    const InputSignature length_and_time = {{"number", "length"}, {"number", "time"}};
    // enveng_box_box and enveng_mix have the same required (shape, kind) pairs, so both keys share
    // one group.
    EXPECT_EQ(index.signature_groups.at(length_and_time),
              (std::vector<std::string>{"enveng_box_box", "enveng_mix"}));
    InputSignature box_all = length_and_time;
    // The all-inputs signature of box is its required pairs plus a ("*", "all") pair.
    box_all.emplace_back("*", "all");
    EXPECT_EQ(index.signature_groups.at(box_all), std::vector<std::string>{"enveng_box_box"});
    const InputSignature overflow_all = {
        {"number", "area"}, {"number", "flow_rate"}, {"number", "time"}, {"*", "all"}};
    EXPECT_EQ(index.signature_groups.at(overflow_all),
              std::vector<std::string>{"enveng_overflow_rate"});
    EXPECT_EQ(index.signature_groups.size(), 7u);  // 4 procedures x 2, two required ones shared
}

TEST(InputSignature, SortedPairsDuplicatesKept) {
    const std::vector<InputSpec> inputs = {reader_test::input("b", "time", ""),
                                           reader_test::input("a", "length", "", true, ""),
                                           reader_test::input("c", "time", "", false),
                                           reader_test::input("v", "length", "", true, "vector"),
                                           reader_test::input("e", "length", "")};
    // The result is sorted and keeps the duplicate (number, length) pair. With true, one of the
    // five inputs is left out; with false all five appear. No inputs give an empty signature.
    EXPECT_EQ(
        input_signature(inputs, true),
        (InputSignature{
            {"number", "length"}, {"number", "length"}, {"number", "time"}, {"vector", "length"}}));
    EXPECT_EQ(input_signature(inputs, false).size(), 5u);
    EXPECT_TRUE(input_signature({}, true).empty());
}

TEST(BuildQuestionIndex, FormulaCapabilitiesComeFirst) {
    Model model = reader_test::small_model("index-5");
    Relation& fall = model.formulas.emplace_back();
    fall.key = "enveng_free_fall";
    fall.name = "Free fall";
    fall.equation = "h = g t^2 / 2";
    fall.examples = {"How far does a stone fall in 2 s?"};
    Quantity& h = fall.symbols.emplace_back();
    h.symbol = "H";
    h.kind = "length_scale";
    h.desc = "fall height";
    const QuestionIndex index = build_question_index(model);
    // One formula plus the four procedures gives five capabilities, with the formula at index 0.
    ASSERT_EQ(index.capabilities.size(), 5u);
    const IndexedCapability& f = index.capabilities[0];
    EXPECT_EQ(f.kind, "formula");
    EXPECT_EQ(f.topic, "formulas");
    EXPECT_EQ(f.method, "h = g t^2 / 2");
    EXPECT_EQ(f.texts.back(), f.method);
    // A formula has six fields, not seven. Field 3 holds the symbol's description and its kind
    // split at the underscore.
    ASSERT_EQ(f.fields.size(), 6u);
    EXPECT_EQ(sorted(f.fields[3].words),
              (std::vector<std::string>{"fall", "height", "length", "scale"}));
    // The symbol is written "H" but appears as "h", so input symbols are stored lower-cased.
    EXPECT_TRUE(index.input_symbols.contains("h"));
    EXPECT_EQ(index.term_importance.at("enveng"), ln_as_float(2.0));  // 5 of 5
}

TEST(BuildQuestionIndex, EmptyModel) {
    Model model;
    // The copied fixture form has a question, so it is kept even though there are no capabilities.
    model.forms.push_back(reader_test::small_model("index-6").forms[0]);
    const QuestionIndex index = build_question_index(model);
    EXPECT_TRUE(index.capabilities.empty());
    EXPECT_TRUE(index.vocabulary.empty());
    EXPECT_TRUE(index.name_terms.empty());
    EXPECT_TRUE(index.term_importance.empty());
    EXPECT_TRUE(index.input_symbols.empty());
    EXPECT_TRUE(index.signature_groups.empty());
    EXPECT_EQ(index.forms.size(), 1u);
}

}  // namespace
}  // namespace ov
