#include "window/theme.h"

#include "window/window_fonts.h"

namespace ov::window {
namespace {

constexpr ImU32 rgb(std::uint32_t hex) {
    return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff);
}

ImVec4 colour(std::uint32_t hex, float alpha = 1.0f) {
    return ImVec4(static_cast<float>((hex >> 16) & 0xff) / 255.0f,
                  static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                  static_cast<float>(hex & 0xff) / 255.0f, alpha);
}

struct Visuals {
    std::uint32_t text, outline, idle_fill, hover_fill, active_fill, faint, extreme, window_fill,
        accent;
    float selection;
};

constexpr Visuals kDark{0xe8e6ef, 0x302e3b, 0x3c3c3c, 0x464646, 0x373737,
                        0x17161d, 0x14131a, 0x1d1c25, 0xff5c93, 0.45f};
constexpr Visuals kLight{0x1d1b26, 0xe0dee8, 0xe6e6e6, 0xdcdcdc, 0xa5a5a5,
                         0xeeecf3, 0xfaf9fc, 0xffffff, 0xe0306f, 0.25f};

}  // namespace

Palette palette_for(bool dark) {
    if (dark)
        return {rgb(0x121117), rgb(0x17161d), rgb(0x1d1c25), rgb(0x302e3b), rgb(0xe8e6ef),
                rgb(0xa09dac), rgb(0xff5c93), rgb(0x3dd69b), rgb(0xff8a7a), rgb(0x14131a)};
    return {rgb(0xf5f4f8), rgb(0xeeecf3), rgb(0xffffff), rgb(0xe0dee8), rgb(0x1d1b26),
            rgb(0x6b6878), rgb(0xe0306f), rgb(0x128a5e), rgb(0xb43a2a), rgb(0xfaf9fc)};
}

std::array<std::uint8_t, 4> accent_at_factor(ImU32 accent, float factor) {
    std::array<std::uint8_t, 4> out{};
    for (int i = 0; i < 4; ++i) {
        const float channel = static_cast<float>((accent >> (8 * i)) & 0xff);
        out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(channel * factor + 0.5f);
    }
    return out;
}

void set_text_styles(ImGuiStyle& style) {
    // Text without a style of its own is Body text; the other styles are a family and a size
    // given where they are drawn (frame.h), buttons at least kInteractHeight tall.
    style.FontSizeBase = kBodySize;
    style.ItemSpacing = ImVec2(8.0f, 7.0f);
    style.FramePadding = ImVec2(10.0f, 5.0f);
}

ImGuiStyle theme_style(bool dark) {
    const Visuals& v = dark ? kDark : kLight;
    ImGuiStyle style;
    if (dark)
        ImGui::StyleColorsDark(&style);
    else
        ImGui::StyleColorsLight(&style);
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = colour(v.text);
    c[ImGuiCol_WindowBg] = colour(v.window_fill);
    c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = colour(v.window_fill);
    c[ImGuiCol_Border] = colour(v.outline);
    c[ImGuiCol_FrameBg] = colour(v.extreme);
    c[ImGuiCol_FrameBgHovered] = colour(v.hover_fill);
    c[ImGuiCol_FrameBgActive] = colour(v.extreme);
    c[ImGuiCol_TitleBg] = colour(v.window_fill);
    c[ImGuiCol_TitleBgActive] = colour(v.window_fill);
    c[ImGuiCol_Button] = colour(v.idle_fill);
    c[ImGuiCol_ButtonHovered] = colour(v.hover_fill);
    c[ImGuiCol_ButtonActive] = colour(v.active_fill);
    c[ImGuiCol_Header] = colour(v.accent, v.selection);
    c[ImGuiCol_HeaderHovered] = colour(v.hover_fill);
    c[ImGuiCol_HeaderActive] = colour(v.active_fill);
    c[ImGuiCol_TextSelectedBg] = colour(v.accent, v.selection);
    c[ImGuiCol_ScrollbarBg] = colour(v.extreme);
    c[ImGuiCol_ScrollbarGrab] = colour(v.idle_fill);
    c[ImGuiCol_ScrollbarGrabHovered] = colour(v.hover_fill);
    c[ImGuiCol_ScrollbarGrabActive] = colour(v.active_fill);
    c[ImGuiCol_Separator] = colour(v.outline);
    c[ImGuiCol_CheckMark] = colour(v.accent);
    c[ImGuiCol_TableRowBgAlt] = colour(v.faint);
    c[ImGuiCol_NavCursor] = colour(v.accent);
    style.FrameBorderSize = 1.0f;
    style.WindowBorderSize = 1.0f;
    style.FrameRounding = 6.0f;
    style.GrabRounding = 6.0f;
    style.ChildRounding = 2.0f;
    style.WindowRounding = 10.0f;
    style.PopupRounding = 6.0f;
    set_text_styles(style);
    return style;
}

void apply_theme(bool dark) {
    ImGui::GetStyle() = theme_style(dark);
}

}  // namespace ov::window
