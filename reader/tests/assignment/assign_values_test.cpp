// Which stated value goes to which input: the greedy matching with its rival margin, and the
// bookkeeping of bound values.
#include "reader/assign_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "fixtures/small_model.h"
#include "lib/fatal.h"

namespace {

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;
using Positions = std::vector<std::size_t>;

// Each case gives a score matrix of rows by columns, a margin, and the expected (row, column)
// pairs, plus the rows and columns left unpaired, both in ascending order. The margin boundary is
// inclusive: with margin 1.25, a cell of 10 against a rival of 8 pairs because 10 = 1.25 × 8,
// while 9 against 8 does not.
TEST(AssignValues, GreedyWithRivalMargin) {
    // NaN cells must neither pair nor count as a rival: in the NaN case, cell (0,1) pairs because
    // every other cell in its row and column is NaN.
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        ov::ScoreMatrix matrix;
        float margin;
        Pairs pairs;
        Positions free_rows;
        Positions free_columns;
    };
    // The two empty cases differ: with no rows nothing is free, while two rows without entries
    // leave both rows free and no column, since there are no columns.
    const Case cases[] = {
        {"one value, one input", {{0.1f}}, 1.5f, {{0, 0}}, {}, {}},
        {"column rival within the margin", {{2.0f}, {1.8f}}, 1.25f, {}, {0, 1}, {0}},
        {"two clear pairs", {{2.0f, 0.5f}, {0.3f, 1.0f}}, 1.5f, {{0, 0}, {1, 1}}, {}, {}},
        {"all zero", {{0.0f, 0.0f}, {0.0f, 0.0f}}, 1.5f, {}, {0, 1}, {0, 1}},
        {"equal cells: row-major first, then its rival", {{1.0f, 1.0f}}, 1.25f, {}, {0}, {0, 1}},
        {"row rival within the margin", {{9.0f, 8.0f}}, 1.25f, {}, {0}, {0, 1}},
        {"row rival just outside the margin", {{10.0f, 8.0f}}, 1.25f, {{0, 0}}, {}, {1}},
        // The rival of a later cell counts a fixed pair's cell too.
        {"rival over a fixed pair", {{5.0f, 0.0f}, {3.5f, 4.0f}}, 1.25f, {{0, 0}}, {1}, {1}},
        {"NaN never pairs nor rivals", {{nan, 1.0f}, {nan, nan}}, 1.5f, {{0, 1}}, {1}, {0}},
        {"negative scores never pair", {{-1.0f}}, 1.5f, {}, {0}, {0}},
        {"no rows", {}, 1.5f, {}, {}, {}},
        {"rows without entries", {{}, {}}, 1.5f, {}, {0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::Assignment a = ov::assign_values(c.matrix, c.margin);
        EXPECT_EQ(a.pairs, c.pairs);
        EXPECT_EQ(a.free_rows, c.free_rows);
        EXPECT_EQ(a.free_columns, c.free_columns);
    }
}

// repeat_row builds a matrix of n copies of the row, and a count of zero gives an empty matrix.
TEST(RepeatRow, Copies) {
    EXPECT_EQ(ov::repeat_row({1.0f, 2.0f}, 3), (ov::ScoreMatrix{{1, 2}, {1, 2}, {1, 2}}));
    EXPECT_EQ(ov::repeat_row({1.0f}, 1), (ov::ScoreMatrix{{1}}));
    EXPECT_TRUE(ov::repeat_row({1.0f}, 0).empty());
}

// Inputs are grouped by their last argument: plain and integer inputs are number inputs, vector,
// matrix and edges are list inputs, choice is a choice input, and text belongs to none of the
// three.
TEST(BoundValues, InputsOfAClassThatAreStillFree) {
    ov::Capability c;
    c.inputs = {reader_test::input("a", "length", "", true, ""),
                reader_test::input("b", "number", "", true, "integer"),
                reader_test::input("v", "number", "", true, "vector"),
                reader_test::input("m", "number", "", false, "matrix"),
                reader_test::input("e", "number", "", true, "edges"),
                reader_test::input("k", "number", "", true, "choice"),
                reader_test::input("t", "number", "", true, "text")};
    ov::BoundValues bound;
    auto symbols = [](const std::vector<const ov::InputSpec*>& inputs) {
        std::string out;
        for (const ov::InputSpec* in : inputs) out += in->symbol;
        return out;
    };
    EXPECT_EQ(symbols(ov::unbound_number_inputs(c, bound)), "ab");
    EXPECT_EQ(symbols(ov::unbound_list_inputs(c, bound)), "vme");
    EXPECT_EQ(symbols(ov::unbound_choice_inputs(c, bound)), "k");
    // Binding goes by symbol only: m drops out of the list inputs even though the value bound to
    // it is text.
    bound.emplace("b", ov::InputValue::make_integer(3));
    bound.emplace("m", ov::InputValue::make_text("x"));
    EXPECT_EQ(symbols(ov::unbound_number_inputs(c, bound)), "a");
    EXPECT_EQ(symbols(ov::unbound_list_inputs(c, bound)), "ve");

    // take_named_value removes what it returns, so a second take of b is empty and only m stays
    // bound.
    EXPECT_EQ(ov::take_named_value(bound, "b"), ov::InputValue::make_integer(3));
    EXPECT_FALSE(ov::take_named_value(bound, "b").has_value());
    EXPECT_EQ(bound.size(), 1u);
}

// A word matches if it appears in any field of the capability, even the one weighted only 1.5. A
// capability with no fields matches nothing, and a position past the last capability stops with
// FatalStop.
TEST(SlotNamesInput, AnyFieldOfTheCapabilityAndACheckedPosition) {
    ov::QuestionIndex index;
    index.capabilities.resize(2);
    ov::add_weighted_field(index.capabilities[1].fields, 4.0f, {"settling velocity"});
    ov::add_weighted_field(index.capabilities[1].fields, 1.5f, {"particle diameter"});
    EXPECT_TRUE(ov::slot_names_input(index, 1, "diameter"));
    EXPECT_FALSE(ov::slot_names_input(index, 0, "diameter"));
    EXPECT_FALSE(ov::slot_names_input(index, 1, "depth"));
    EXPECT_THROW(ov::slot_names_input(index, 2, "depth"), ov::FatalStop);
}

}  // namespace
