// A typed question opening its capability: the form shows the question's values, or nothing where
// the question stated nothing, and the keyboard goes to the first value still needed.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::HeadlessGui;
using testing::test_services;

std::string value_of(const CapabilityPage& page, std::string_view symbol) {
    for (const shell::InputRow& row : page.form.rows)
        if (row.symbol == symbol) return row.value_text;
    return "?";
}

TEST(QuestionFrames, AQuestionWithoutValuesOpensAnEmptyFormFocusedOnTheFirstNeed) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    app->ask_text = "What is the wind speed at height by the power law?";
    submit_question(*app);
    ASSERT_NE(app->page(), nullptr);
    ASSERT_EQ(app->page()->key, "enveng_wind_power_law");
    EXPECT_EQ(app->generation, 0u);  // nothing to compute yet
    for (const shell::InputRow& row : app->page()->form.rows) {
        SCOPED_TRACE(row.symbol);
        EXPECT_EQ(row.value_text, "");  // no worked-example value left behind
    }
    gui.frame(*app);  // the panels appear
    gui.frame(*app);  // the page asks for the focus
    gui.frame(*app);  // the field takes it
    EXPECT_FALSE(app->focus_input.has_value());
    // What is typed next lands in the first input the reading needs.
    ImGui::GetIO().AddInputCharacter('7');
    gui.frame(*app);
    EXPECT_EQ(value_of(*app->page(), "u1"), "7");
    EXPECT_EQ(value_of(*app->page(), "z1"), "");
}

TEST(QuestionFrames, AQuestionWithValuesCarriesThemAndComputes) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    app->ask_text = "Wind speed at height: u1 = 2.5 m/s, z1 = 10 m, z2 = 60 m, p = 0.35";
    submit_question(*app);
    ASSERT_NE(app->page(), nullptr);
    ASSERT_EQ(app->page()->key, "enveng_wind_power_law");
    EXPECT_EQ(app->generation, 1u);
    EXPECT_TRUE(app->page()->busy);
    EXPECT_EQ(value_of(*app->page(), "u1"), "2.5");
    EXPECT_EQ(value_of(*app->page(), "z2"), "60");
    EXPECT_EQ(value_of(*app->page(), "p"), "0.35");
    gui.frame(*app);
    EXPECT_FALSE(app->focus_input.has_value());
}

}  // namespace
}  // namespace ov::window
