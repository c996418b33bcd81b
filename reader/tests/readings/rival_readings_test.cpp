// Whether later complete readings rival the best one, and the keys offered in their place.
#include "reader/ask/rival_readings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/small_model.h"

namespace {

// "same_phrase" names its output with a plural plus "of the plant", yet target_words gives it the
// same words as best's S. "other_phrase" has a different meaning, and "no_outputs" has no outputs
// at all.
ov::Model rival_model() {
    ov::Model m;
    auto add = [&](std::string key, std::vector<ov::OutputSpec> outputs) {
        ov::Capability& c = m.procedures.emplace_back();
        c.key = std::move(key);
        c.outputs = std::move(outputs);
    };
    add("best", {reader_test::output("S", "mass_concentration", "effluent BOD concentration"),
                 reader_test::output("X", "mass_concentration", "biomass in the tank")});
    add("same_phrase", {reader_test::output("C", "mass_concentration",
                                            "effluent BOD concentrations of the plant")});
    add("other_phrase", {reader_test::output("C", "mass_concentration", "river concentration")});
    add("no_outputs", {});
    return m;
}

ov::Reading reading(std::string key, float score, std::optional<std::string> target) {
    ov::Reading r;
    r.key = std::move(key);
    r.score = score;
    r.target = std::move(target);
    return r;
}

// With the best reading at 10: a score of 8.4 (ratio about 1.19) rivals whatever its quantity,
// while 8.3 (about 1.205) does not. Within ratio 2 (score 5 or more) a reading rivals only with
// the same target symbol or the same target phrase, so 4.9 and 4.0 fail. A missing target, no
// outputs and a NaN score never rival, and key "x" rivals through symbol S although the model
// lacks it.
TEST(RivalReadings, ScoreRatiosAndAskedQuantity) {
    const ov::Model m = rival_model();
    const ov::Reading best = reading("best", 10.0f, "S");
    struct Case {
        const char* name;
        ov::Reading other;
        bool rival;
    };
    const Case cases[] = {
        {"within 1.2", reading("other_phrase", 8.4f, "C"), true},
        {"just outside 1.2, other quantity", reading("other_phrase", 8.3f, "C"), false},
        {"same target symbol within 2", reading("x", 6.0f, "S"), true},
        {"same target symbol outside 2", reading("x", 4.9f, "S"), false},
        {"same phrase within 2", reading("same_phrase", 6.0f, "C"), true},
        {"other phrase", reading("other_phrase", 6.0f, "C"), false},
        {"no target", reading("same_phrase", 6.0f, std::nullopt), false},
        {"never at 4", reading("same_phrase", 4.0f, "C"), false},
        {"no outputs", reading("no_outputs", 6.0f, "C"), false},
        {"NaN score", reading("same_phrase", std::nanf(""), "C"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case passes a one-element list of candidate pointers, so the result size is 1 or 0.
        EXPECT_EQ(ov::rival_readings({&c.other}, best, m).size(), c.rival ? 1u : 0u);
    }
}

TEST(RivalReadings, KeepTheirOrder) {
    const ov::Model m = rival_model();
    const ov::Reading best = reading("best", 10.0f, "S");
    const ov::Reading a = reading("a", 9.0f, std::nullopt);
    const ov::Reading b = reading("b", 1.0f, std::nullopt);
    const ov::Reading c = reading("c", 8.5f, std::nullopt);
    const std::vector<const ov::Reading*> rivals = ov::rival_readings({&a, &b, &c}, best, m);
    EXPECT_EQ(ov::reading_keys(ov::collect_readings(best, rivals)),
              (std::vector<std::string>{"best", "a", "c"}));
}

// The target symbol is looked up among the outputs of the reading's capability, and its meaning
// comes back lowercased, with plural and trailing "of the plant" dropped. No target, a symbol that
// is not an output ("Q") or an unknown key all give nullopt.
TEST(TargetWords, TheNormalisedPhraseOfTheTargetsMeaning) {
    const ov::Model m = rival_model();
    EXPECT_EQ(ov::target_words(m, reading("best", 1, "S")),
              (std::vector<std::string>{"effluent", "bod", "concentration"}));
    EXPECT_EQ(ov::target_words(m, reading("same_phrase", 1, "C")),
              (std::vector<std::string>{"effluent", "bod", "concentration"}));
    EXPECT_FALSE(ov::target_words(m, reading("best", 1, std::nullopt)).has_value());
    EXPECT_FALSE(ov::target_words(m, reading("best", 1, "Q")).has_value());
    EXPECT_FALSE(ov::target_words(m, reading("missing", 1, "S")).has_value());
}

// Ranked entries hold index positions; these map to keys in ranked order, cut at n. A limit of 4
// with two entries returns both, and a limit of 1 returns only "c".
TEST(RankedKeys, TheFirstNRanked) {
    ov::QuestionIndex index;
    index.capabilities.resize(3);
    index.capabilities[0].key = "a";
    index.capabilities[1].key = "b";
    index.capabilities[2].key = "c";
    const std::vector<ov::CapabilityScore> ranked = {{2, 3.0f}, {0, 2.0f}};
    EXPECT_EQ(ov::ranked_keys(ranked, index, 4), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(ov::ranked_keys(ranked, index, 1), (std::vector<std::string>{"c"}));
}

}  // namespace
