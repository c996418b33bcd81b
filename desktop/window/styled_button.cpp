// The window's widgets in the theme's looks: buttons in a text style, at least as tall as an
// interactive widget; text fields; combo boxes and their entries.
#include <algorithm>

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/text_field.h"
#include "window/frame.h"

namespace ov::window {
namespace {

ImVec2 button_size(const char* text, ImVec2 min_size) {
    const ImVec2 label = ImGui::CalcTextSize(text, nullptr, true);
    const ImVec2 margin = ImGui::GetStyle().FramePadding;
    return ImVec2(std::max(label.x + 2.0f * margin.x, min_size.x),
                  std::max({label.y + 2.0f * margin.y, kInteractHeight, min_size.y}));
}

}  // namespace

bool button(const Frame& frame, const char* text, ImVec2 min_size, TextStyle style,
            const ui::ButtonPaint& paint) {
    StyleScope scope(frame, style);
    return ui::button(text, button_size(text, min_size), frame.visuals().widgets, paint);
}

float button_width(const Frame& frame, const char* text, TextStyle style) {
    StyleScope scope(frame, style);
    return button_size(text, ImVec2(0, 0)).x;
}

bool frameless_button(const Frame& frame, const char* text, TextStyle style, ImU32 colour) {
    StyleScope scope(frame, style);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, ImGui::GetStyle().FramePadding.y));
    const bool clicked = ui::button(text, button_size(text, ImVec2(0, 0)), frame.visuals().widgets,
                                    {.frame = false, .text = colour});
    ImGui::PopStyleVar();
    return clicked;
}

bool text_field(const Frame& frame, const char* id, const char* hint, std::string& text,
                ImVec2 margin) {
    const Visuals& v = frame.visuals();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, margin);
    const bool changed = ui::text_field(
        id, hint, text, {v.widgets, v.extreme_background, v.selection.stroke, v.caret});
    ImGui::PopStyleVar();
    return changed;
}

bool begin_combo(const Frame& frame, const char* id, const char* preview) {
    return ui::begin_combo(id, preview, frame.visuals().widgets);
}

bool selectable(const Frame& frame, const char* text, bool selected) {
    return ui::selectable(text, selected, frame.visuals().widgets, frame.visuals().selection);
}

}  // namespace ov::window
