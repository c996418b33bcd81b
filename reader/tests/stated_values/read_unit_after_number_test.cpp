#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "reader/question_token.h"
#include "reader/stated_values.h"

namespace ov {
namespace {

struct UnitAfterNumberCase {
    const char* text;  // the number is its first token
    const char* unit;  // "" when none is read
    std::size_t tokens;
};

TEST(ReadUnitAfterNumber, TakesTheLongestGluedUnitTheParserAccepts) {
    const UnitAfterNumberCase cases[] = {
        {"250 mg/L, 3", "mg/L", 3},
        {"1.5 m^3/s", "m^3/s", 5},
        {"10 mg / L", "mg", 1},
        {"12 % of", "%", 1},
        {"25 \u00B0C", "\u00B0C", 2},
        {"5 1/d", "", 0},
        {"5 /s", "", 0},
        {"5 [1]", "", 0},
        {"5", "", 0},
        {"5 m/zz", "m", 1},  // a longer prefix that fails leaves the shorter one
        {"2 kg/(m^2)", "kg/(m^2)", 7},
        {"2 kg/(m^2*s)", "kg", 1},        // nine tokens: the seven looked at never close the group
        {"5 kg*m*m*m*m", "kg*m*m*m", 7},  // only the first seven tokens are looked at
    };
    for (const UnitAfterNumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<QuestionToken> tokens = tokenize_question(c.text);
        const std::optional<UnitReading> u = read_unit_after_number(tokens, 0);
        EXPECT_EQ(u ? u->text : "", c.unit);
        EXPECT_EQ(u ? u->tokens : 0, c.tokens);
    }
}

TEST(ReadUnitAfterNumber, GivesTheParsedUnit) {
    const std::vector<QuestionToken> tokens = tokenize_question("25 \u00B0C and 3 mg/L");
    const std::optional<UnitReading> celsius = read_unit_after_number(tokens, 0);
    ASSERT_TRUE(celsius);
    EXPECT_EQ(celsius->unit.offset, 273.15);
    const std::optional<UnitReading> mg = read_unit_after_number(tokens, 4);
    ASSERT_TRUE(mg);
    EXPECT_DOUBLE_EQ(mg->unit.factor, 1e-3);
    EXPECT_TRUE(same_dim(mg->unit.dim, whole_dim({1, -3, 0, 0, 0, 0, 0, 0})));
    EXPECT_FALSE(read_unit_after_number(tokens, 7));  // past the end
}

}  // namespace
}  // namespace ov
