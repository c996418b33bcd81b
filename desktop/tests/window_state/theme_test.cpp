// The two themes: every value of their visuals, where each lands in ImGui's style, and switching
// between them.
#include "window/theme.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ui/text_field.h"
#include "window/app_state.h"

namespace ov::window {
namespace {

// Turns 0xRRGGBB into an opaque ImU32, so the tables can write colours as plain hex.
constexpr ImU32 rgb(std::uint32_t hex) {
    return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff);
}

// ImGui keeps style colours as floats; packing them back into an ImU32 lets them be compared with
// rgb().
ImU32 in_style(const ImGuiStyle& style, ImGuiCol colour) {
    return ImGui::ColorConvertFloat4ToU32(style.Colors[colour]);
}

// A default ImGuiStyle with only the visuals for one theme written into it.
ImGuiStyle style_of(bool dark) {
    ImGuiStyle style;
    write_visuals(style, visuals_for(dark));
    return style;
}

// What a straight-alpha colour blended over black leaves, per channel: the premultiplied colour.
std::array<int, 4> premultiplied(ImU32 colour) {
    // Worked for the dark accent 0xff5c93 at alpha 115: 255·115/255 = 115, 92·115/255 ≈ 41.5,
    // rounded to 41, and 147·115/255 ≈ 66.3, rounded to 66, which gives {115, 41, 66, 115}.
    const int a = static_cast<int>(colour >> IM_COL32_A_SHIFT) & 0xff;
    std::array<int, 4> out{};
    for (int i = 0; i < 3; ++i)
        out[static_cast<std::size_t>(i)] =
            static_cast<int>(std::lround(((colour >> (8 * i)) & 0xff) * a / 255.0));
    out[3] = a;
    return out;
}

// Spot checks of the two palettes that the visuals below are built from, such as the accent
// reappearing as the hyperlink and selection colour.
TEST(Theme, Palettes) {
    EXPECT_EQ(palette_for(true).accent, IM_COL32(0xff, 0x5c, 0x93, 0xff));
    EXPECT_EQ(palette_for(false).accent, IM_COL32(0xe0, 0x30, 0x6f, 0xff));
    EXPECT_EQ(palette_for(true).backdrop, IM_COL32(0x12, 0x11, 0x17, 0xff));
    EXPECT_EQ(palette_for(false).surface_alt, IM_COL32(0xfa, 0xf9, 0xfc, 0xff));
}

TEST(Theme, ColoursOfBothThemes) {
    struct Row {
        const char* row;
        std::uint32_t dark, light;
        // Each row reads its colour through a captureless lambda, which converts to this function
        // pointer, so one loop can check many different fields.
        ImU32 (*of)(const Visuals&);
    };
    const Row rows[] = {
        {"text cursor", 0xc0deff, 0x00537d, [](const Visuals& v) { return v.caret.stroke.colour; }},
        {"selection stroke", 0xff5c93, 0xe0306f,
         [](const Visuals& v) { return v.selection.stroke.colour; }},
        {"hyperlinks", 0xff5c93, 0xe0306f, [](const Visuals& v) { return v.hyperlink; }},
        {"faint background", 0x17161d, 0xeeecf3,
         [](const Visuals& v) { return v.faint_background; }},
        {"extreme background", 0x14131a, 0xfaf9fc,
         [](const Visuals& v) { return v.extreme_background; }},
        {"code background", 0x404040, 0xe6e6e6, [](const Visuals& v) { return v.code_background; }},
        {"warning text", 0xff8f00, 0xff6400, [](const Visuals& v) { return v.warning_text; }},
        {"error text", 0xff0000, 0xff0000, [](const Visuals& v) { return v.error_text; }},
        {"window fill", 0x1d1c25, 0xffffff, [](const Visuals& v) { return v.window_fill; }},
        {"window outline", 0x3c3c3c, 0xbebebe,
         [](const Visuals& v) { return v.window_outline.colour; }},
        {"panel fill", 0x121117, 0xf5f4f8, [](const Visuals& v) { return v.panel_fill; }},
    };
    const Visuals dark = visuals_for(true), light = visuals_for(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(r.of(dark), rgb(r.dark));
        EXPECT_EQ(r.of(light), rgb(r.light));
    }
}

TEST(Theme, WidgetStatesOfBothThemes) {
    struct Row {
        const char* state;
        // A pointer to a member of WidgetLooks, so each row picks its widget state with .* on the
        // chosen theme's widgets.
        ui::StateLook ui::WidgetLooks::*look;
        // outline colour, text width, text colour, fill, weak fill, radius, growth
        std::uint32_t outline;
        float text_width;
        std::uint32_t text, fill, weak_fill;
        float rounding, expansion;
        bool dark;
    };
    using W = ui::WidgetLooks;
    const Row rows[] = {
        {"non-interactive", &W::noninteractive, 0x302e3b, 1.0f, 0xe8e6ef, 0x1b1b1b, 0x1b1b1b, 2, 0,
         true},
        {"inactive", &W::inactive, 0x302e3b, 1.0f, 0xe8e6ef, 0x3c3c3c, 0x3c3c3c, 6, 0, true},
        {"hovered", &W::hovered, 0x969696, 1.5f, 0xf0f0f0, 0x464646, 0x464646, 6, 1, true},
        {"active", &W::active, 0xffffff, 2.0f, 0xffffff, 0x373737, 0x373737, 6, 1, true},
        {"open", &W::open, 0x3c3c3c, 1.0f, 0xd2d2d2, 0x1b1b1b, 0x2d2d2d, 2, 0, true},
        {"non-interactive", &W::noninteractive, 0xe0dee8, 1.0f, 0x1d1b26, 0xf8f8f8, 0xf8f8f8, 2, 0,
         false},
        {"inactive", &W::inactive, 0xe0dee8, 1.0f, 0x1d1b26, 0xe6e6e6, 0xe6e6e6, 6, 0, false},
        {"hovered", &W::hovered, 0x696969, 1.5f, 0x000000, 0xdcdcdc, 0xdcdcdc, 6, 1, false},
        {"active", &W::active, 0x000000, 2.0f, 0x000000, 0xa5a5a5, 0xa5a5a5, 6, 1, false},
        {"open", &W::open, 0xa0a0a0, 1.0f, 0x000000, 0xdcdcdc, 0xdcdcdc, 2, 0, false},
    };
    // For every state in both themes, the outline width is 1.0. Only the text stroke widens, from
    // 1.0 at rest to 1.5 hovered and 2.0 active, and only hovered and active grow by 1.
    const Visuals dark = visuals_for(true), light = visuals_for(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.state) + (r.dark ? " dark" : " light"));
        const ui::StateLook& look = (r.dark ? dark : light).widgets.*r.look;
        EXPECT_EQ(look.outline.width, 1.0f);
        EXPECT_EQ(look.outline.colour, rgb(r.outline));
        EXPECT_EQ(look.text.width, r.text_width);
        EXPECT_EQ(look.text.colour, rgb(r.text));
        EXPECT_EQ(look.fill, rgb(r.fill));
        EXPECT_EQ(look.weak_fill, rgb(r.weak_fill));
        EXPECT_EQ(look.rounding, r.rounding);
        EXPECT_EQ(look.expansion, r.expansion);
    }
}

// The sizes are the same in both themes; only the shadows' alpha differs, 96 dark against 25
// light.
TEST(Theme, SizesShadowsAndTheCursorsBlink) {
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const Visuals v = visuals_for(dark);
        EXPECT_EQ(v.dark_mode, dark);
        EXPECT_EQ(v.caret.stroke.width, 2.0f);
        EXPECT_EQ(v.caret.on_seconds, 0.5f);
        EXPECT_EQ(v.caret.off_seconds, 0.5f);
        EXPECT_EQ(v.selection.stroke.width, 1.0f);
        EXPECT_EQ(v.window_outline.width, 1.0f);
        EXPECT_EQ(v.window_rounding, 10.0f);
        EXPECT_EQ(v.menu_rounding, 6.0f);
        EXPECT_EQ(v.resize_corner_size, 12.0f);
        EXPECT_EQ(v.clip_margin, 3.0f);
        const ImU32 shadow = IM_COL32(0, 0, 0, dark ? 96 : 25);
        EXPECT_EQ(v.window_shadow.offset.x, 10.0f);
        EXPECT_EQ(v.window_shadow.offset.y, 20.0f);
        EXPECT_EQ(v.window_shadow.blur, 15.0f);
        EXPECT_EQ(v.window_shadow.spread, 0.0f);
        EXPECT_EQ(v.window_shadow.colour, shadow);
        EXPECT_EQ(v.popup_shadow.offset.x, 6.0f);
        EXPECT_EQ(v.popup_shadow.offset.y, 10.0f);
        EXPECT_EQ(v.popup_shadow.blur, 8.0f);
        EXPECT_EQ(v.popup_shadow.spread, 0.0f);
        EXPECT_EQ(v.popup_shadow.colour, shadow);
    }
    // Shown since the last edit for a time: on for 0.5 s, off for 0.5 s; on while typing.
    const ui::Caret caret = visuals_for(true).caret;
    const struct {
        float seconds;
        bool on;
    } blink[] = {{-0.3f, true},  {0.0f, true},  {0.49f, true}, {0.51f, false},
                 {0.99f, false}, {1.01f, true}, {1.51f, false}};
    for (const auto& b : blink) {
        SCOPED_TRACE(b.seconds);
        EXPECT_EQ(ui::caret_on(caret, b.seconds), b.on);
    }
}

// The table shows where each visual goes. The text is the non-interactive text colour, frames and
// scrollbars take the extreme background, buttons take the inactive, hovered and active fills,
// separators take the non-interactive outline, and striped rows take the faint background.
TEST(Theme, WhereTheVisualsLandInImGuisStyle) {
    struct Row {
        const char* row;
        ImGuiCol colour;
        std::uint32_t dark, light;
    };
    const Row rows[] = {
        {"non-interactive text", ImGuiCol_Text, 0xe8e6ef, 0x1d1b26},
        {"window fill", ImGuiCol_WindowBg, 0x1d1c25, 0xffffff},
        {"popup fill", ImGuiCol_PopupBg, 0x1d1c25, 0xffffff},
        {"window outline", ImGuiCol_Border, 0x3c3c3c, 0xbebebe},
        {"text fields", ImGuiCol_FrameBg, 0x14131a, 0xfaf9fc},
        {"scroll areas", ImGuiCol_ScrollbarBg, 0x14131a, 0xfaf9fc},
        {"buttons at rest", ImGuiCol_Button, 0x3c3c3c, 0xe6e6e6},
        {"buttons hovered", ImGuiCol_ButtonHovered, 0x464646, 0xdcdcdc},
        {"buttons held", ImGuiCol_ButtonActive, 0x373737, 0xa5a5a5},
        {"separators", ImGuiCol_Separator, 0x302e3b, 0xe0dee8},
        {"striped rows", ImGuiCol_TableRowBgAlt, 0x17161d, 0xeeecf3},
        {"hyperlinks", ImGuiCol_TextLink, 0xff5c93, 0xe0306f},
        {"text cursor", ImGuiCol_InputTextCursor, 0xc0deff, 0x00537d},
    };
    const ImGuiStyle dark = style_of(true), light = style_of(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(in_style(dark, r.colour), rgb(r.dark));
        EXPECT_EQ(in_style(light, r.colour), rgb(r.light));
    }
    // These sizes match the visuals: window rounding 10, menu rounding 6 for popups and frames,
    // the non-interactive rounding 2 for child windows, and the caret width 2.
    for (const ImGuiStyle* style : {&dark, &light}) {
        EXPECT_EQ(style->WindowRounding, 10.0f);
        EXPECT_EQ(style->WindowBorderSize, 1.0f);
        EXPECT_EQ(style->PopupRounding, 6.0f);
        EXPECT_EQ(style->PopupBorderSize, 1.0f);
        EXPECT_EQ(style->FrameRounding, 6.0f);
        EXPECT_EQ(style->ChildRounding, 2.0f);
        EXPECT_EQ(style->InputTextCursorSize, 2.0f);
    }
}

// accent_at_factor scales every channel, alpha included. At 0.25 the light accent 0xe0306f gives
// 224·0.25 = 56, 48·0.25 = 12, 111·0.25 = 27.75, rounded to 28, and 255·0.25 = 63.75, rounded to
// 64. The style colours, once premultiplied, must land on those same numbers.
TEST(Theme, TheSelectionIsTheAccentAtAFactorAsImGuiBlendsIt) {
    EXPECT_EQ(accent_at_factor(palette_for(true).accent, 0.45f),
              (std::array<std::uint8_t, 4>{115, 41, 66, 115}));
    EXPECT_EQ(accent_at_factor(palette_for(false).accent, 0.25f),
              (std::array<std::uint8_t, 4>{56, 12, 28, 64}));
    // ImGui blends straight alpha: the colour it is given, times its alpha, is the tint.
    for (ImGuiCol col : {ImGuiCol_TextSelectedBg, ImGuiCol_Header}) {
        EXPECT_EQ(premultiplied(in_style(style_of(true), col)),
                  (std::array<int, 4>{115, 41, 66, 115}));
        EXPECT_EQ(premultiplied(in_style(style_of(false), col)),
                  (std::array<int, 4>{56, 12, 28, 64}));
    }
    EXPECT_EQ(premultiplied(visuals_for(true).selection.fill),
              (std::array<int, 4>{115, 41, 66, 115}));
}

// Compares the colours byte for byte and four sizes only; the check covers no other style field.
bool same_visuals(const ImGuiStyle& a, const ImGuiStyle& b) {
    return std::memcmp(a.Colors, b.Colors, sizeof a.Colors) == 0 &&
           a.WindowRounding == b.WindowRounding && a.PopupRounding == b.PopupRounding &&
           a.FrameRounding == b.FrameRounding && a.InputTextCursorSize == b.InputTextCursorSize;
}

// ThemeStyles keeps one ImGuiStyle per theme. apply_theme writes visuals only into the chosen
// theme's style and sets dark, so the light style stays at the toolkit's default until light is
// applied, and reapplying dark reproduces the first result. The text sizes and spacing checked at
// the end survive in both.
TEST(Theme, EachThemeIsReplacedOnlyByItsOwnApplyAndBothKeepTheTextStyles) {
    ThemeStyles themes;
    const ImGuiStyle toolkit_light = themes.light_theme.style;
    apply_theme(themes, true);
    const ImGuiStyle dark = themes.dark_theme.style;
    EXPECT_TRUE(themes.dark);
    EXPECT_TRUE(same_visuals(dark, style_of(true)));
    EXPECT_TRUE(same_visuals(themes.light_theme.style, toolkit_light));

    apply_theme(themes, false);
    EXPECT_FALSE(themes.dark);
    EXPECT_TRUE(same_visuals(themes.dark_theme.style, dark));
    EXPECT_TRUE(same_visuals(themes.light_theme.style, style_of(false)));
    EXPECT_EQ(themes.current().visuals.hyperlink, rgb(0xe0306f));

    apply_theme(themes, true);
    EXPECT_TRUE(same_visuals(themes.current().style, dark));
    EXPECT_EQ(themes.current().visuals.hyperlink, rgb(0xff5c93));

    for (const ImGuiStyle* style : {&themes.dark_theme.style, &themes.light_theme.style}) {
        EXPECT_EQ(style->FontSizeBase, 14.5f);
        EXPECT_EQ(style->ItemSpacing.x, 8.0f);
        EXPECT_EQ(style->ItemSpacing.y, 7.0f);
        EXPECT_EQ(style->FramePadding.x, 10.0f);
        EXPECT_EQ(style->FramePadding.y, 5.0f);
    }
}

// switch_theme flips app.dark and themes.dark together; the window outline colour confirms which
// theme's visuals are now current.
TEST(Theme, TheSwitchAppliesTheOtherTheme) {
    App app;
    apply_theme(app.themes, true);
    switch_theme(app);
    EXPECT_FALSE(app.dark);
    EXPECT_FALSE(app.themes.dark);
    EXPECT_EQ(app.themes.current().visuals.window_outline.colour, rgb(0xbebebe));
    switch_theme(app);
    EXPECT_TRUE(app.themes.dark);
    EXPECT_EQ(app.themes.current().visuals.window_outline.colour, rgb(0x3c3c3c));
}

}  // namespace
}  // namespace ov::window
