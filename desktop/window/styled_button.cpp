// Buttons in a text style and the theme's looks, as tall as an interactive widget at least.
#include <algorithm>

#include "ui/button.h"
#include "window/frame.h"

namespace ov::window {
namespace {

// Width is the label plus padding on both sides, at least min_size.x. Height is also at least
// kInteractHeight; for example, a 17-high label with padding 5 gives max(27, 26, min_size.y). Text
// after "##" is not measured.
ImVec2 button_size(const char* text, ImVec2 min_size) {
    const ImVec2 label = ImGui::CalcTextSize(text, nullptr, true);
    const ImVec2 margin = ImGui::GetStyle().FramePadding;
    return ImVec2(std::max(label.x + 2.0f * margin.x, min_size.x),
                  std::max({label.y + 2.0f * margin.y, kInteractHeight, min_size.y}));
}

}  // namespace

bool button(const Frame& frame, const char* text, ImVec2 min_size, TextStyle style,
            const ui::ButtonPaint& paint) {
    // The scope has to be open before button_size so that CalcTextSize measures in this style's
    // font and size.
    StyleScope scope(frame, style);
    return ui::button(text, button_size(text, min_size), frame.visuals().widgets, paint);
}

float button_width(const Frame& frame, const char* text, TextStyle style) {
    StyleScope scope(frame, style);
    // This measures exactly as button does, so callers can reserve the width a button will take.
    return button_size(text, ImVec2(0, 0)).x;
}

bool frameless_button(const Frame& frame, const char* text, TextStyle style, ImU32 colour) {
    StyleScope scope(frame, style);
    // Horizontal padding goes to zero so the label fills the button. Vertical padding stays, so
    // the height matches framed buttons; it is popped before the scope closes.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, ImGui::GetStyle().FramePadding.y));
    const bool clicked = ui::button(text, button_size(text, ImVec2(0, 0)), frame.visuals().widgets,
                                    {.frame = false, .text = colour});
    ImGui::PopStyleVar();
    return clicked;
}

}  // namespace ov::window
