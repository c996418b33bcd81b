// The molecular-formula reader on its own with counts of any size and a long formula. The
// formulas it reads, how it cleans white space and the order of its refusals are in
// cases/formula_reader.json.
#include "topics/water_quality/formula_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "water_quality/case_kinds.h"

namespace {

using ov::new_str;
using water_quality_tests::read_formula;

struct Case {
    const char* name;
    std::string formula;
    std::string read_as;  // the Tuple's repr, or the message
};

// Counts are the runtime's integers: exact at any size up to int()'s limit of 4300 digits.
TEST(FormulaReader, ReadsCountsOfAnySize) {
    const std::string digits_4300(4300, '7');
    const Case cases[] = {
        {"the largest 64-bit count", "C9223372036854775807H", "(9223372036854775807, 1, 0, 0)"},
        {"one beyond 64 bits", "C9223372036854775808H", "(9223372036854775808, 1, 0, 0)"},
        {"two 64-bit counts add exactly", "CH9223372036854775807H9223372036854775807",
         "(1, 18446744073709551614, 0, 0)"},
        {"a thirty-digit count", "C123456789012345678901234567890H4",
         "(123456789012345678901234567890, 4, 0, 0)"},
        {"4300 digits", "CH" + digits_4300, "(1, " + digits_4300 + ", 0, 0)"},
        {"4301 digits", "CH" + digits_4300 + "7",
         "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; "
         "use sys.set_int_max_str_digits() to increase the limit"},
        {"4301 digits with leading zeros", "CH0" + digits_4300,
         "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; "
         "use sys.set_int_max_str_digits() to increase the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read_formula(c.formula), c.read_as);
    }
}

TEST(FormulaReader, LeavesItsArgumentAsItWas) {
    const ov::PyValue formula = new_str(" C6 H12 O6 ");
    ASSERT_TRUE(enveng::parse_formula(formula).ok());
    EXPECT_EQ(formula.as_str(), " C6 H12 O6 ");
}

// A formula of 300,000 characters reads to its totals like a short one.
TEST(FormulaReader, ReadsALongFormula) {
    std::string formula;
    for (int i = 0; i < 100000; ++i) formula += "CH2";
    EXPECT_EQ(read_formula(formula), "(100000, 200000, 0, 0)");
}

}  // namespace
