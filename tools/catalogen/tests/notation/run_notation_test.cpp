/*
 * Checks read_run_notation with two tables of cases: texts that must split into exact [text,
 * style] runs, and texts that must fail with an exact message and character position.
 */
#include "catalogen/run_notation.h"

#include <gtest/gtest.h>

#include "json/json_write.h"

namespace catalogen {
namespace {

struct NotationCase {
    const char* name;
    const char* notation;
    // Holds the runs' compact JSON in the first table and the failure message in the second.
    const char* expected;  // compact JSON of the runs, or the error
};

TEST(RunNotation, SplitsTextIntoStyledRuns) {
    // Spaces belong to plain runs as written. A script at the very start gives no empty plain run
    // before it.
    const NotationCase cases[] = {
        {"one plain run", "W = Q C", R"~([["W = Q C",0]])~"},
        {"scripts between plain runs", "BOD_{t} = L_{0}(1 - e^{-kt})",
         R"~([["BOD",0],["t",2],[" = L",0],["0",2],["(1 - e",0],["-kt",1],[")",0]])~"},
        {"spaces are kept exactly", "θ = V/Q,    L_{v}", R"~([["θ = V/Q,    L",0],["v",2]])~"},
        {"scripts side by side", "x_{i}^{2}", R"~([["x",0],["i",2],["2",1]])~"},
        {"a formula that starts with a script", "_{a}b", R"~([["a",2],["b",0]])~"},
    };
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::Checked<ov::JsonValue> read = read_run_notation(c.notation);
        ASSERT_TRUE(read.ok()) << read.message();
        EXPECT_EQ(ov::write_json(*read), c.expected);
    }
}

TEST(RunNotation, RefusesMarksOutOfPlace) {
    // Script failures are reported at the "_" or "^" that starts the script, not where the problem
    // inside it is found. "μ_μ" checks that the two-byte μ counts as one character.
    const NotationCase cases[] = {
        {"a brace outside a script", "a}b", "a brace outside a script at character 2"},
        {"a mark without braces", "x_1", "'_' without a {script} at character 2"},
        {"an unclosed script", "x^{2", "a script without its '}' at character 2"},
        {"an empty script", "x_{}", "an empty script at character 2"},
        {"a nested mark", "x_{a_{b}}", "a mark inside a script at character 2"},
        {"no text at all", "", "no runs at character 1"},
        {"positions count characters", "μ_μ", "'_' without a {script} at character 2"},
    };
    for (const NotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::Checked<ov::JsonValue> read = read_run_notation(c.notation);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), c.expected);
    }
}

}  // namespace
}  // namespace catalogen
