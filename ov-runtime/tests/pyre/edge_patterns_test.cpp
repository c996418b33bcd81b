// The three patterns with which an "edges" input is read from text: split into pieces, then each
// piece matched in full against the dash form and, failing that, the space form.
#include <gtest/gtest.h>

#include "py/text.h"
#include "re_test_support.h"

namespace ov {
namespace {

using namespace ov::test;

constexpr const char* kSplit = "[;,]\\s*";
constexpr const char* kDash =
    "\\s*([^\\s\\-–]+)\\s*[-–]\\s*([^\\s\\-–]+)(?:\\s+([-+−]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
constexpr const char* kSpace = "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+−]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

// The groups of the first of the two edge forms that matches the piece in full, as their repr,
// or "no edge".
std::string read_edge(const PyValue& piece) {
    for (const char* form : {kDash, kSpace}) {
        const PyResult m = re_match(compiled(form), MatchMode::Fullmatch, piece);
        EXPECT_TRUE(m.ok());
        if (m.ok() && m.value().is(PyKind::Match)) {
            return py_repr(match_method(m.value(), "groups", {}).value());
        }
    }
    return "no edge";
}

TEST(EdgePatterns, SplitAndReadTheEdges) {
    const PyResult pieces = re_exec(compiled(kSplit), "A-B 4; B-C 2", 0);
    ASSERT_TRUE(pieces.ok());
    EXPECT_EQ(py_repr(pieces.value()), "['A-B 4', 'B-C 2']");
    const auto items = pieces.value().list_cell().read();
    EXPECT_EQ(read_edge((*items)[0]), "('A', 'B', '4')");
    EXPECT_EQ(read_edge((*items)[1]), "('B', 'C', '2')");
}

TEST(EdgePatterns, Forms) {
    const struct {
        const char* piece;
        const char* groups;
    } cases[] = {
        {"A-B 4", "('A', 'B', '4')"},
        {"A B 4", "('A', 'B', '4')"},
        {"B C 2.5", "('B', 'C', '2.5')"},
        {"A–B 1e3", "('A', 'B', '1e3')"},
        {"A-B −2", "('A', 'B', '−2')"},
        {"  A - B   4  ", "('A', 'B', '4')"},
        {"A-B", "('A', 'B', None)"},
        {"A-B x", "('A-B', 'x', None)"},
        {"A-B 4 5", "('A-B', '4', '5')"},
        {"1-2 3", "('1', '2', '3')"},
        {"α-β 2", "('α', 'β', '2')"},
        {"A-B 1.2.3", "('A', 'B', '1.2.3')"},
        {"A\u2003B", "('A', 'B', None)"},
        {"A", "no edge"},
        {"A B C", "no edge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece);
        EXPECT_EQ(read_edge(new_str(c.piece)), c.groups);
    }
    EXPECT_EQ(py_repr(re_exec(compiled(kSplit), "A-B 4,,B-C 5", 0).value()),
              "['A-B 4', '', 'B-C 5']");
    EXPECT_EQ(py_repr(re_exec(compiled(kSplit), "A-B 1,5", 0).value()), "['A-B 1', '5']");
}

}  // namespace
}  // namespace ov
