/*
 * Builds each theme's look from fixed colour tables and hands it to ImGui. palette_for gives the
 * colours the window's own drawing uses, and visuals_for assembles a full Visuals from the widget
 * tables and the palette's accent. write_visuals maps a Visuals onto an ImGuiStyle. apply_theme
 * rebuilds only the chosen theme, resets the text styles in both and sets install_pending.
 * install_theme copies the current theme's style into ImGui's live style and clears the flag, so
 * it has an effect only after apply_theme.
 */
#include "window/theme.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "window/window_fonts.h"

namespace ov::window {
namespace {

// Splits 0xRRGGBB into channels for IM_COL32, always opaque; for example 0x123456 gives red 0x12,
// green 0x34, blue 0x56 and alpha 0xff.
constexpr ImU32 rgb(std::uint32_t hex) {
    return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff);
}

constexpr ImU32 black(std::uint8_t alpha) {
    return IM_COL32(0, 0, 0, alpha);
}

// ImGuiStyle::Colors holds float channels from 0 to 1, so every packed colour passes through here
// before it is written to a style.
ImVec4 vec(ImU32 colour) {
    return ImGui::ColorConvertU32ToFloat4(colour);
}

// One state's look: outline and text strokes, fill and weak fill, corner radius, growth.
constexpr ui::StateLook state(float outline_width, std::uint32_t outline, float text_width,
                              std::uint32_t text, std::uint32_t fill, std::uint32_t weak_fill,
                              float rounding, float expansion) {
    // The braces fill ui::StateLook's members in declaration order, so the order of this
    // function's parameters has to follow that struct.
    return {{outline_width, rgb(outline)},
            {text_width, rgb(text)},
            rgb(fill),
            rgb(weak_fill),
            rounding,
            expansion};
}

// In both tables, noninteractive and open states round corners by 2 and the others by 6; only
// hovered and active grow by 1, and their text strokes thicken to 1.5 and 2.
constexpr ui::WidgetLooks kDarkWidgets{
    .noninteractive = state(1.0f, 0x302e3b, 1.0f, 0xe8e6ef, 0x1b1b1b, 0x1b1b1b, 2, 0),
    .inactive = state(1.0f, 0x302e3b, 1.0f, 0xe8e6ef, 0x3c3c3c, 0x3c3c3c, 6, 0),
    .hovered = state(1.0f, 0x969696, 1.5f, 0xf0f0f0, 0x464646, 0x464646, 6, 1.0f),
    .active = state(1.0f, 0xffffff, 2.0f, 0xffffff, 0x373737, 0x373737, 6, 1.0f),
    .open = state(1.0f, 0x3c3c3c, 1.0f, 0xd2d2d2, 0x1b1b1b, 0x2d2d2d, 2, 0),
};

constexpr ui::WidgetLooks kLightWidgets{
    .noninteractive = state(1.0f, 0xe0dee8, 1.0f, 0x1d1b26, 0xf8f8f8, 0xf8f8f8, 2, 0),
    .inactive = state(1.0f, 0xe0dee8, 1.0f, 0x1d1b26, 0xe6e6e6, 0xe6e6e6, 6, 0),
    .hovered = state(1.0f, 0x696969, 1.5f, 0x000000, 0xdcdcdc, 0xdcdcdc, 6, 1.0f),
    .active = state(1.0f, 0x000000, 2.0f, 0x000000, 0xa5a5a5, 0xa5a5a5, 6, 1.0f),
    .open = state(1.0f, 0xa0a0a0, 1.0f, 0x000000, 0xdcdcdc, 0xdcdcdc, 2, 0),
};

}  // namespace

// Colours are in Palette's member order. backdrop, bar, surface and surface_alt are the same
// values visuals_for uses for panel_fill, faint_background, window_fill and extreme_background, so
// a change to one should be matched in the other.
Palette palette_for(bool dark) {
    if (dark)
        return {rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
                rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
    return {rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
            rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};
}

// With ImGui's default packing, red is the low byte, so shifting by 0, 8, 16 and 24 gives {r, g,
// b, a}. Example: a channel of 100 at factor 0.45 gives 45 + 0.5 = 45.5, which truncates to 45;
// alpha 255 gives 115.25, which truncates to 115.
std::array<std::uint8_t, 4> accent_at_factor(ImU32 accent, float factor) {
    std::array<std::uint8_t, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const float channel = static_cast<float>((accent >> (8 * i)) & 0xff);
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(channel * factor + 0.5f);
    }
    return out;
}

// A zero alpha returns fully transparent black instead of dividing by zero. Continuing the
// example: 45 * 255 / 115 = 99.8, which rounds to 100, the original channel. The cap at 255 covers
// a channel larger than its alpha.
ImU32 straight_alpha(const std::array<std::uint8_t, 4>& premultiplied) {
    const unsigned alpha = premultiplied[3];
    if (alpha == 0) return 0;
    auto channel = [&](std::size_t i) {
        const long value = std::lround(premultiplied[i] * 255.0 / alpha);
        return static_cast<ImU32>(std::min(value, 255L));
    };
    return IM_COL32(channel(0), channel(1), channel(2), alpha);
}

// The selection fill is the accent scaled to 45% (dark) or 25% (light) and turned into straight
// alpha; its stroke is the full accent, 1 wide. Shadows are black at alpha 96 in the dark theme
// and 25 in the light one.
Visuals visuals_for(bool dark) {
    const ImU32 accent = palette_for(dark).accent;
    const ImU32 shadow = black(dark ? 96 : 25);
    Visuals v;
    v.dark_mode = dark;
    v.caret = {{2.0f, rgb(dark ? 0xc0deff : 0x00537d)}, 0.5f, 0.5f};
    v.widgets = dark ? kDarkWidgets : kLightWidgets;
    v.selection = {straight_alpha(accent_at_factor(accent, dark ? 0.45f : 0.25f)), {1.0f, accent}};
    v.hyperlink = accent;
    v.faint_background = rgb(dark ? 0x17161d : 0xeeecf3);
    v.extreme_background = rgb(dark ? 0x14131a : 0xfaf9fc);
    v.code_background = rgb(dark ? 0x404040 : 0xe6e6e6);
    v.warning_text = rgb(dark ? 0xff8f00 : 0xff6400);
    v.error_text = rgb(0xff0000);
    v.window_rounding = 10;
    v.window_shadow = {ImVec2(10, 20), 15, 0, shadow};
    v.window_fill = rgb(dark ? 0x1d1c25 : 0xffffff);
    v.window_outline = {1.0f, rgb(dark ? 0x3c3c3c : 0xbebebe)};
    v.menu_rounding = 6;
    v.panel_fill = rgb(dark ? 0x121117 : 0xf5f4f8);
    v.popup_shadow = {ImVec2(6, 10), 8, 0, shadow};
    v.resize_corner_size = 12;
    v.clip_margin = 3;
    return v;
}

void write_visuals(ImGuiStyle& style, const Visuals& v) {
    // Starting from ImGui's own dark or light colours gives every ImGuiCol slot not written below
    // a value that matches the mode.
    if (v.dark_mode)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    const ui::WidgetLooks& w = v.widgets;
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = vec(w.noninteractive.text.colour);
    c[ImGuiCol_WindowBg] = vec(v.window_fill);
    c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = vec(v.window_fill);
    c[ImGuiCol_Border] = vec(v.window_outline.colour);
    c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
    // Text fields keep one background in every state, because hover and active feedback comes from
    // the widgets' own outlines.
    c[ImGuiCol_FrameBg] = c[ImGuiCol_FrameBgHovered] = c[ImGuiCol_FrameBgActive] =
        vec(v.extreme_background);
    c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgActive] = c[ImGuiCol_TitleBgCollapsed] =
        vec(v.window_fill);
    c[ImGuiCol_ScrollbarBg] = vec(v.extreme_background);
    c[ImGuiCol_ScrollbarGrab] = vec(w.inactive.fill);
    c[ImGuiCol_ScrollbarGrabHovered] = vec(w.hovered.fill);
    c[ImGuiCol_ScrollbarGrabActive] = vec(w.active.fill);
    c[ImGuiCol_Button] = vec(w.inactive.weak_fill);
    c[ImGuiCol_ButtonHovered] = vec(w.hovered.weak_fill);
    c[ImGuiCol_ButtonActive] = vec(w.active.weak_fill);
    // Selected rows (Header) and selected text use the same selection fill, so both tint alike.
    c[ImGuiCol_Header] = vec(v.selection.fill);
    c[ImGuiCol_HeaderHovered] = vec(w.hovered.weak_fill);
    c[ImGuiCol_HeaderActive] = vec(w.active.weak_fill);
    c[ImGuiCol_Separator] = vec(w.noninteractive.outline.colour);
    c[ImGuiCol_SeparatorHovered] = vec(w.hovered.outline.colour);
    c[ImGuiCol_SeparatorActive] = vec(w.active.outline.colour);
    c[ImGuiCol_InputTextCursor] = vec(v.caret.stroke.colour);
    c[ImGuiCol_TableRowBgAlt] = vec(v.faint_background);
    c[ImGuiCol_TextLink] = vec(v.hyperlink);
    c[ImGuiCol_TextSelectedBg] = vec(v.selection.fill);
    c[ImGuiCol_NavCursor] = vec(v.selection.stroke.colour);
    style.WindowRounding = v.window_rounding;
    style.WindowBorderSize = v.window_outline.width;
    style.PopupRounding = v.menu_rounding;
    style.PopupBorderSize = v.window_outline.width;
    style.ChildRounding = w.noninteractive.rounding;
    style.FrameRounding = w.inactive.rounding;
    style.GrabRounding = w.inactive.rounding;
    style.SeparatorSize = w.noninteractive.outline.width;
    // The window's widgets outline themselves, in each state's colour (ui/widget_looks.h); an
    // ImGui frame border would be one colour for every state.
    style.FrameBorderSize = 0.0f;
    style.InputTextCursorSize = v.caret.stroke.width;
}

// A default ImGuiStyle already carries ImGui's dark colours, so only the light theme needs
// recolouring here.
ThemeStyles::ThemeStyles() {
    ImGui::StyleColorsLight(&light_theme.style);
}

// write_visuals leaves these fields alone, so it does not matter which of the two runs first.
void set_text_styles(ImGuiStyle& style) {
    // Text without a style of its own is Body text; the other styles are a family and a size
    // given where they are drawn (frame.h), buttons at least kInteractHeight tall.
    style.FontSizeBase = kBodySize;
    style.ItemSpacing = ImVec2(8.0f, 7.0f);
    style.FramePadding = ImVec2(10.0f, 5.0f);
}

void apply_theme(ThemeStyles& themes, bool dark) {
    themes.dark = dark;
    // The other theme's visuals stay as they were; only the theme being made current is rebuilt.
    Theme& theme = themes.of(dark);
    theme.visuals = visuals_for(dark);
    write_visuals(theme.style, theme.visuals);
    set_text_styles(themes.dark_theme.style);
    set_text_styles(themes.light_theme.style);
    themes.install_pending = true;
    const ImGuiContext* context = ImGui::GetCurrentContext();
    // With no context, or while a frame is being built, the style stays pending for install_theme.
    if (context && !context->WithinFrameScope) install_theme(themes);
}

void install_theme(ThemeStyles& themes) {
    if (!themes.install_pending || !ImGui::GetCurrentContext()) return;
    // The whole style is copied, colours and spacing alike; clearing the flag makes later calls do
    // nothing until the next apply_theme.
    ImGui::GetStyle() = themes.current().style;
    themes.install_pending = false;
}

}  // namespace ov::window
