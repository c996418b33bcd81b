// Text fields, combo boxes and their entries in the theme's looks.
#include "ui/combo_box.h"
#include "ui/text_field.h"
#include "window/frame.h"

namespace ov::window {

bool text_field(const Frame& frame, const char* id, const char* hint, std::string& text,
                ImVec2 margin) {
    const Visuals& v = frame.visuals();
    // The push and pop around this one field keep the margin from reaching later items.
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
    // The same widget looks as buttons, plus the theme's selection fill for the selected entry.
    return ui::selectable(text, selected, frame.visuals().widgets, frame.visuals().selection);
}

}  // namespace ov::window
