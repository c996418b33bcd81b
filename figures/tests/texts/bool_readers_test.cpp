// Boolean formulas and truth-value assignments are recognised, never swept as numbers.
#include "figures/bool_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov::figures {
namespace {

// Each row gives a text and the variables expected from it, in order of first appearance.
TEST(BoolFormula, AcceptedAndRejectedTexts) {
    struct Case {
        const char* text;
        std::vector<std::string> variables;  // empty: not a formula
    };
    // The expected results show the following rules. Names are case-sensitive, so P and p are two
    // variables. Six variables are accepted and a seventh is refused. A lone variable with no
    // operator is refused, and so is "not true", which has no variable. The constant 1 is allowed
    // but 10 and 1.5 are not. Names that start with a digit or hold a non-ASCII letter are
    // refused.
    const Case cases[] = {
        {"p and q", {"p", "q"}},
        {"p -> q", {"p", "q"}},
        {"p <=> q", {"p", "q"}},
        {"(p \u2227 q) \u2192 r", {"p", "q", "r"}},
        {"not p", {"p"}},
        {"1 or p", {"p"}},
        {"P and p", {"P", "p"}},
        {"a AND b Or c", {"a", "b", "c"}},
        {"a & b | c & d ^ e & f", {"a", "b", "c", "d", "e", "f"}},
        {"a & b | c & d ^ e & f & g", {}},
        {"p", {}},
        {"not true", {}},
        {"p <- q", {}},
        {"p = q", {}},
        {"p + q", {}},
        {"10 or p", {}},
        {"1.5 and p", {}},
        {"1a and p", {}},
        {"caf\u00e9 and p", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<BoolFormula> f = read_bool_formula(c.text);
        // An empty expected list means the text must be refused.
        if (c.variables.empty()) {
            EXPECT_FALSE(f.has_value());
            continue;
        }
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->variables, c.variables);
    }
    // The occurrence list records every use of a variable, even a repeated one, as byte offsets.
    // In "p and not p" the second p spans bytes 10 to 11.
    const std::optional<BoolFormula> f = read_bool_formula("p and not p");
    ASSERT_TRUE(f);
    ASSERT_EQ(f->uses.size(), 2u);
    EXPECT_EQ(f->uses[1].begin, 10u);
    EXPECT_EQ(f->uses[1].end, 11u);
}

TEST(Assignments, AcceptedAndRejectedTexts) {
    struct Case {
        const char* text;
        std::vector<std::string> names;  // empty: not an assignment list
    };
    // The rows show that pairs may be split by commas, semicolons or spaces, that ":" works like
    // "=", and that 1/0, true and T/F are accepted as values. A trailing comma is allowed.
    // Repeated names, values such as 2 or yes, and more than six names are refused.
    const Case cases[] = {
        {"p=1, q=0", {"p", "q"}},
        {"p: true; Q = F", {"p", "Q"}},
        {"x1 = t,", {"x1"}},
        {"a=1 b=0 c=1 d=0 e=1 f=0", {"a", "b", "c", "d", "e", "f"}},
        {"a=1 b=0 c=1 d=0 e=1 f=0 g=1", {}},
        {"p=2", {}},
        {"p=yes", {}},
        {"p=1 p=0", {}},
        {"1=p", {}},
        {"p = 1x", {}},
        {"p =", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = read_assignments(c.text);
        if (c.names.empty()) {
            EXPECT_FALSE(read.has_value());
            continue;
        }
        ASSERT_TRUE(read.has_value());
        std::vector<std::string> names;
        for (const TruthAssignment& a : *read) names.push_back(a.name);
        EXPECT_EQ(names, c.names);
    }
}

TEST(BoolReaders, RefuseTextsOverFourHundredBytes) {
    std::string formula = "p and q";
    // Padding with spaces changes only the length, so the limit falls exactly between 400 accepted
    // bytes and 401 refused ones.
    formula.resize(400, ' ');
    EXPECT_TRUE(read_bool_formula(formula));
    formula += ' ';
    EXPECT_FALSE(read_bool_formula(formula));
    std::string assignments = "p=1";
    assignments.resize(401, ' ');
    EXPECT_FALSE(read_assignments(assignments));
}

}  // namespace
}  // namespace ov::figures
