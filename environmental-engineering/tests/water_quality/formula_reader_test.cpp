// The molecular-formula reader on its own: the formulas it reads and their counts, how it cleans
// blanks and white space, the order of its four refusals, and counts of any size.
#include "topics/water_quality/formula_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "py/text.h"
#include "py/value.h"

namespace {

using ov::new_str;

// The reader's answer as a Python repr, so a row can state a Tuple of any integers or a message.
std::string read(const std::string& formula) {
    const ov::PyResult r = enveng::parse_formula(new_str(formula));
    if (r.ok()) return ov::py_repr(r.value());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Value) << formula;
    return r.error().message();
}

constexpr const char* kNotASymbol =
    "the formula may contain only element symbols and counts (C, H, O, N)";
constexpr const char* kOtherElement = "only C, H, O and N are allowed";
constexpr const char* kNoCarbonOrHydrogen = "the compound must contain carbon and hydrogen";
constexpr const char* kEmpty = "give a molecular formula such as C6H12O6";

struct Case {
    const char* name;
    std::string formula;
    std::string read_as;  // the Tuple's repr, or the message
};

TEST(FormulaReader, ReadsValidFormulas) {
    const Case cases[] = {
        {"glucose", "C6H12O6", "(6, 12, 6, 0)"},
        {"biomass", "C5H7O2N", "(5, 7, 2, 1)"},
        {"a group without a count counts 1", "CH4", "(1, 4, 0, 0)"},
        {"repeated symbols add up", "CH3CH2OH", "(2, 6, 1, 0)"},
        {"acetic acid written out", "CH3COOH", "(2, 4, 2, 0)"},
        {"leading zeros", "C06H012", "(6, 12, 0, 0)"},
        {"an explicit count of 1", "C1H3N1", "(1, 3, 0, 1)"},
        {"a zero count added to a positive one", "C0H4C2", "(2, 4, 0, 0)"},
        {"nitrogen and oxygen in any order", "NCHO", "(1, 1, 1, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.formula), c.read_as);
    }
}

TEST(FormulaReader, CleansBlanksAndOuterWhiteSpaceOnly) {
    const Case cases[] = {
        {"blanks around and between groups", " C6 H12 O6 ", "(6, 12, 6, 0)"},
        {"a blank inside a count", "C6H1 2O6", "(6, 12, 6, 0)"},
        {"tabs and newlines at the ends", "\t\nC6H12O6\r\n", "(6, 12, 6, 0)"},
        {"no-break spaces at the ends", "\u00a0C6H12O6\u00a0", "(6, 12, 6, 0)"},
        {"a tab inside", "C6\tH12", kNotASymbol},
        {"a no-break space inside", "C6\u00a0H12", kNotASymbol},
        {"empty", "", kEmpty},
        {"blanks only", "   ", kEmpty},
        {"white space only", " \t\n ", kEmpty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.formula), c.read_as);
    }
}

// Groups, charges and other notation are outside the grammar, nested or not: the first character
// that cannot begin an element symbol is refused.
TEST(FormulaReader, RefusesGroupsAndNotation) {
    const Case cases[] = {
        {"a parenthesised group", "C(CH3)3OH", kNotASymbol},
        {"nested groups", "C((CH3)2)2H", kNotASymbol},
        {"square brackets", "[CH4]", kNotASymbol},
        {"a lone parenthesis", "(", kNotASymbol},
        {"lower case", "c6h12o6", kNotASymbol},
        {"a lower-case group after a count", "CH3cooh", kNotASymbol},
        {"a count in front", "6CH4", kNotASymbol},
        {"a trailing hyphen", "C6H12O6-", kNotASymbol},
        {"a charge", "CH3O+", kNotASymbol},
        {"a hydrate dot", "CH4.H2O", kNotASymbol},
        {"subscript digits", "CH\u2084", kNotASymbol},
        {"a letter with an accent", "C\u00c9H4", kNotASymbol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.formula), c.read_as);
    }
}

TEST(FormulaReader, RefusesInTheOrderItReads) {
    const Case cases[] = {
        {"a capital with small letters is one symbol", "Ch4", kOtherElement},
        {"cobalt, not carbon and oxygen", "Co", kOtherElement},
        {"chlorine after a valid start", "CH3Cl", kOtherElement},
        {"sulfur", "C6H12O6S", kOtherElement},
        {"the element is checked after its count is read", "Na!", kOtherElement},
        {"a bad character before an element", "!Na", kNotASymbol},
        {"a bad character after a valid group", "C!Na", kNotASymbol},
        {"an element error before the carbon test", "H2Na", kOtherElement},
        {"no carbon", "H2O", kNoCarbonOrHydrogen},
        {"no hydrogen", "CO2", kNoCarbonOrHydrogen},
        {"a carbon count of 0", "C0H4", kNoCarbonOrHydrogen},
        {"a hydrogen count of 0", "CH0", kNoCarbonOrHydrogen},
        {"ammonia", "NH3", kNoCarbonOrHydrogen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(read(c.formula), c.read_as);
    }
}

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
        EXPECT_EQ(read(c.formula), c.read_as);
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
    EXPECT_EQ(read(formula), "(100000, 200000, 0, 0)");
}

}  // namespace
