// The theme as the window draws it: a widget's look follows its state in the very frame the state
// changes, the text cursor blinks at the theme's pace, floating windows cast their shadows.
#include <gtest/gtest.h>

#include "harness/headless_window.h"
#include "ui/text_field.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

using testing::HeadlessGui;
using testing::test_services;

constexpr ImU32 rgb(std::uint32_t hex) {
    return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff);
}

ImDrawList& draw_list_of(const char* window) {
    return *ImGui::FindWindowByName(window)->DrawList;
}

// Whether the draw list holds a vertex of this colour inside the rectangle.
bool painted(const ImDrawList& list, ImU32 colour, ImRect where) {
    for (const ImDrawVert& v : list.VtxBuffer)
        if (v.col == colour && where.Contains(v.pos)) return true;
    return false;
}

ImRect around(ImVec2 centre, float half_width, float half_height) {
    return ImRect(centre.x - half_width, centre.y - half_height, centre.x + half_width,
                  centre.y + half_height);
}

TEST(ThemeFrames, AHoveredButtonTakesTheHoveredLookInTheSameFrame) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    gui.frame(*app);
    const std::optional<ImVec2> about = ui::item_centre("about");
    ASSERT_TRUE(about);
    const ImRect button = around(*about, 40, 16);
    const ImDrawList& top = draw_list_of("##top");
    EXPECT_TRUE(painted(top, rgb(0xe8e6ef), button));  // text at rest
    EXPECT_TRUE(painted(top, rgb(0x302e3b), button));  // outline at rest

    ImGui::GetIO().AddMousePosEvent(about->x, about->y);
    gui.frame(*app);
    EXPECT_TRUE(painted(top, rgb(0xf0f0f0), button));
    EXPECT_FALSE(painted(top, rgb(0xe8e6ef), button));
    EXPECT_TRUE(painted(top, rgb(0x969696), button));
    EXPECT_TRUE(painted(top, rgb(0x464646), button));
}

TEST(ThemeFrames, TheTextCursorBlinksHalfASecondOnAndHalfASecondOff) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    gui.frame(*app);
    ASSERT_TRUE(gui.click(*app, "ask"));
    const ui::Caret caret = app->themes.current().visuals.caret;
    ImGui::GetIO().DeltaTime = 0.1f;
    int on = 0, off = 0;
    for (int i = 0; i < 20; ++i) {
        gui.frame(*app);
        const float shown_for = ImGui::GetCurrentContext()->InputTextState.CursorAnim;
        const bool drawn =
            painted(draw_list_of("##top"), rgb(0xc0deff), ImRect(0, 0, 10000, 10000));
        SCOPED_TRACE(shown_for);
        EXPECT_EQ(drawn, ui::caret_on(caret, shown_for));
        (drawn ? on : off) += 1;
    }
    EXPECT_GE(off, 8);
    EXPECT_GE(on, 8);
}

// The switch is clicked inside a frame, where the panels have pushed their own colours; the
// theme chosen is ImGui's style from the next frame on, whole.
TEST(ThemeFrames, TheSwitchGivesImGuiTheOtherThemesStyle) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    gui.frame(*app);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "back to dark" : "to light");
        ASSERT_TRUE(gui.click(*app, "theme"));
        gui.frame(*app);
        EXPECT_EQ(app->dark, dark);
        const ImGuiStyle& style = ImGui::GetStyle();
        const Visuals expected = visuals_for(dark);
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_WindowBg]),
                  expected.window_fill);
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Border]),
                  expected.window_outline.colour);
        EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_TextLink]),
                  expected.hyperlink);
    }
}

// The shadow layer just below a window in the display order, and what it painted.
const ImGuiWindow* layer_below(const ImGuiWindow* window) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    for (int i = 1; i < g.Windows.Size; ++i)
        if (g.Windows[i] == window) return g.Windows[i - 1];
    return nullptr;
}

ImRect painted_extent(const ImDrawList& list) {
    ImRect extent(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
    for (const ImDrawVert& v : list.VtxBuffer) extent.Add(v.pos);
    return extent;
}

TEST(ThemeFrames, FloatingWindowsCastTheirShadows) {
    HeadlessGui gui;
    std::unique_ptr<App> app = create_app(test_services(), {});
    app->about_open = true;
    for (int i = 0; i < 3; ++i) gui.frame(*app);
    const ImGuiWindow* about = ImGui::FindWindowByName("###about");
    ASSERT_NE(about, nullptr);
    const ImGuiWindow* layer = layer_below(about);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(painted(*layer->DrawList, IM_COL32(0, 0, 0, 96), ImRect(0, 0, 10000, 10000)));
    // Offset (10, 20); the soft edge reaches half the blur of 15 beyond the shadow's edge.
    const ImRect shadow = painted_extent(*layer->DrawList);
    EXPECT_NEAR(shadow.Min.x, about->Pos.x + 10 - 7.5f, 0.5f);
    EXPECT_NEAR(shadow.Max.y, about->Pos.y + about->Size.y + 20 + 7.5f, 0.5f);

    // A tooltip's shadow is a popup's: offset (6, 10), blur 8, in front of the windows.
    app->about_open = false;
    const std::optional<ImVec2> theme = ui::item_centre("theme");
    ASSERT_TRUE(theme);
    ImGui::GetIO().AddMousePosEvent(theme->x, theme->y);
    for (int i = 0; i < 3; ++i) gui.frame(*app);
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    const ImGuiWindow* tooltip = nullptr;
    for (const ImGuiWindow* w : g.Windows)
        if ((w->Flags & ImGuiWindowFlags_Tooltip) && w->Active) tooltip = w;
    ASSERT_NE(tooltip, nullptr);
    const ImGuiWindow* front = g.Windows.back();
    ASSERT_NE(front, tooltip);
    const ImRect popup_shadow = painted_extent(*front->DrawList);
    EXPECT_NEAR(popup_shadow.Max.x, tooltip->Pos.x + tooltip->Size.x + 6 + 4, 0.5f);
    EXPECT_NEAR(popup_shadow.Min.y, tooltip->Pos.y + 10 - 4, 0.5f);
}

}  // namespace
}  // namespace ov::window
