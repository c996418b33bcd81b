// Questions routed through the program's own question reader and search.
#include <gtest/gtest.h>

#include "shell/search/route_question.h"

namespace ov::shell {
namespace {

// Runs the program's real reader and search on a worked example, so the expected key, title, topic
// and model name come from the carried model data.
TEST(RoutedQuestions, AWorkedExampleIsReadAsItsCapabilityWithItsValues) {
    auto routed = route_question(
        "  Air basin box model: q = 4 ug/(m^2*s), L = 15000 m, u = 3 m/s, Hm = 600 m, "
        "Cb = 20 ug/m^3, C0 = 20 ug/m^3, t = 2 h ");
    ASSERT_TRUE(std::holds_alternative<AskOutcome>(routed));
    const AskOutcome& out = std::get<AskOutcome>(routed);
    EXPECT_EQ(out.reading.key, "enveng_box_model");
    EXPECT_EQ(out.reading.title, "Box model of an air basin (well-mixed, time-dependent)");
    EXPECT_EQ(out.reading.topic, "Air pollution");
    EXPECT_EQ(out.reading.model_display, "Environmental Engineering");
    EXPECT_GT(out.reading.score, 0.0f);
    EXPECT_EQ(out.outcome, "SOLVED");
    EXPECT_TRUE(out.answered);
    bool read_q = false;
    // The unit of q is kept whole, parentheses and operators included, because everything after
    // the number is the unit.
    for (const ReadInput& input : out.inputs) {
        if (input.name == "q") {
            read_q = true;
            EXPECT_EQ(input.value, "4");
            EXPECT_EQ(input.unit, "ug/(m^2*s)");
        }
    }
    EXPECT_TRUE(read_q);
    // However many capabilities compete, at most six rivals are kept.
    EXPECT_LE(out.alternatives.size(), 6u);
}

TEST(RoutedQuestions, WordsNoCapabilityReadsGiveTheFixedMessage) {
    // Made-up words that match no capability get the fixed message and at most six closest
    // capabilities.
    auto routed = route_question("zzqx vvwy");
    ASSERT_TRUE(std::holds_alternative<NoReading>(routed));
    const NoReading& out = std::get<NoReading>(routed);
    EXPECT_EQ(out.message, kNoReadingMessage);
    EXPECT_LE(out.closest.size(), 6u);
}

}  // namespace
}  // namespace ov::shell
