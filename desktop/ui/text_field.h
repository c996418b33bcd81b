#pragma once
// A one-line text field whose frame follows its state's look (ui/widget_looks.h): the field's own
// fill at rest, hovered and while editing, the state's outline and growth, and the focus outline
// while editing. Its text cursor is painted here too, in the caret's colour and width, blinking at
// the caret's pace: ImGui's own caret blinks 0.8 s on and 0.4 s off, a pace it does not let change.
//
//   ui::text_field("##ask", "Ask in words", text, {looks, extreme_fill, focus_outline, caret});
#include <imgui.h>

#include <optional>
#include <string>

#include "ui/widget_looks.h"

namespace ov::ui {

struct Caret {
    Stroke stroke;
    float on_seconds = 0.5f;
    float off_seconds = 0.5f;
};

struct TextFieldLook {
    const WidgetLooks& widgets;
    ImU32 fill;
    Stroke focus_outline;  // the outline while the field is being edited
    Caret caret;
};

// Edits `text` in place; returns true when the text changed in this frame. The width is the next
// item width, the margins the style's frame padding, the hint shown while the text is empty.
bool text_field(const char* id, const char* hint, std::string& text, const TextFieldLook& look);

// Whether a text cursor that has been shown `seconds` since the last edit (negative: still in the
// pause after an edit, when it stays on) is on.
bool caret_on(const Caret& caret, float seconds);
// How long until the text cursor of the field being edited turns on or off; none while no field
// is being edited.
std::optional<float> seconds_to_caret_change(const Caret& caret);

}  // namespace ov::ui
