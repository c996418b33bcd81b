/*
 * Checks that TypedInput's seven forms carry tags 0 to 6 in the order number, integer, text,
 * boolean, vector, matrix, edges. Accessors return the stored value and throw FatalStop on a wrong
 * form, and an edge's weight may be absent.
 */
#include "coerce/typed_input.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(TypedInput, FormsInOrderWithCheckedAccess) {
    const TypedInput forms[] = {
        TypedInput::make_number(1.5),
        TypedInput::make_integer(7),
        TypedInput::make_text("rural"),
        TypedInput::make_boolean(true),
        TypedInput::make_vector({1, 2}),
        TypedInput::make_matrix({{1, 2}, {3, 4}}),
        TypedInput::make_edges({{"A", "B", 4.0}, {"B", "C", std::nullopt}}),
    };
    for (int i = 0; i < 7; ++i) EXPECT_EQ(static_cast<int>(forms[i].tag()), i);
    EXPECT_EQ(forms[0].as_number(), 1.5);
    EXPECT_EQ(forms[1].as_integer(), 7);
    EXPECT_EQ(forms[2].as_text(), "rural");
    EXPECT_TRUE(forms[3].as_boolean());
    EXPECT_EQ(forms[4].as_vector().size(), 2u);
    EXPECT_EQ(forms[5].as_matrix()[1][0], 3);
    EXPECT_EQ(forms[6].as_edges()[0], (Edge{"A", "B", 4.0}));
    EXPECT_FALSE(forms[6].as_edges()[1].weight.has_value());
    EXPECT_THROW(forms[0].as_integer(), FatalStop);
    EXPECT_THROW(forms[3].as_number(), FatalStop);
}

}  // namespace
}  // namespace ov
