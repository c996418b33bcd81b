/*
 * Checks that InputValue's four variants carry tags 0 to 3 in the order text, integer, float,
 * JSON. Each accessor returns its own variant's value and throws FatalStop on a wrong variant.
 * Copying duplicates the JSON contents.
 */
#include "coerce/input_value.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

TEST(InputValue, VariantsInOrderWithCheckedAccess) {
    const InputValue text = InputValue::make_text("3 m");
    const InputValue integer = InputValue::make_integer(-5);
    const InputValue number = InputValue::make_float(2.5);
    const InputValue json = InputValue::make_json(JsonValue::array({1, "a"}));
    EXPECT_EQ(static_cast<int>(text.tag()), 0);
    EXPECT_EQ(static_cast<int>(integer.tag()), 1);
    EXPECT_EQ(static_cast<int>(number.tag()), 2);
    EXPECT_EQ(static_cast<int>(json.tag()), 3);
    EXPECT_EQ(text.as_text(), "3 m");
    EXPECT_EQ(integer.as_integer(), -5);
    EXPECT_EQ(number.as_float(), 2.5);
    EXPECT_EQ(json.as_json().size(), 2u);
    EXPECT_THROW(text.as_integer(), FatalStop);
    EXPECT_THROW(json.as_text(), FatalStop);

    InputValue copy = json;  // deep: the original keeps its list
    EXPECT_EQ(copy, json);
    copy = InputValue::make_text("x");
    EXPECT_EQ(json.as_json().size(), 2u);
}

}  // namespace
}  // namespace ov
