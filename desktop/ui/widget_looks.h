#pragma once
// How the kit's widgets look in each state. ImGui colours a widget's fill by state but keeps one
// border colour, one text colour and one corner radius for all states, and never grows a hovered
// widget; the kit's buttons, fields, combo boxes and list entries paint their own frames from a
// state's look instead, so each state has its own outline, text colour, fill, radius and growth.
//
//   const ui::StateLook& look = ui::look_for(looks, hovered, held, popup_open);
//   ui::paint_frame(*ImGui::GetWindowDrawList(), rect, look, look.weak_fill);
#include <imgui.h>
#include <imgui_internal.h>

namespace ov::ui {

struct Stroke {
    float width = 0;
    ImU32 colour = 0;
};

struct StateLook {
    Stroke outline;
    Stroke text;  // the colour of the widget's text and icons; the width of its icon lines
    ImU32 fill = 0;
    ImU32 weak_fill = 0;  // buttons and combo boxes use this one
    float rounding = 0;
    float expansion = 0;  // the frame is painted this much larger on every side
};

struct WidgetLooks {
    StateLook noninteractive;  // labels, separators, frames
    StateLook inactive;        // at rest
    StateLook hovered;
    StateLook active;  // held down (or, for a text field, editing)
    StateLook open;    // a combo box whose list is open
};

// The look of a widget in its state: open before held before hovered.
const StateLook& look_for(const WidgetLooks& looks, bool hovered, bool held, bool open = false);

// A colour as drawn now: faded with the style's alpha (a disabled widget's, for one).
ImU32 faded(ImU32 colour);

// The frame of a widget over `rect`: grown by the look's expansion, rounded by its radius, filled
// with `fill`, and outlined inside its edge.
void paint_frame(ImDrawList& list, ImRect rect, const StateLook& look, ImU32 fill);

}  // namespace ov::ui
