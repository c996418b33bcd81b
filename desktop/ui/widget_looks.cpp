#include "ui/widget_looks.h"

#include <algorithm>

namespace ov::ui {

const StateLook& look_for(const WidgetLooks& looks, bool hovered, bool held, bool open) {
    if (open) return looks.open;
    if (held) return looks.active;
    if (hovered) return looks.hovered;
    return looks.inactive;
}

ImU32 faded(ImU32 colour) {
    return ImGui::GetColorU32(colour);
}

void paint_frame(ImDrawList& list, ImRect rect, const StateLook& look, ImU32 fill) {
    rect.Expand(look.expansion);
    if (fill & IM_COL32_A_MASK) list.AddRectFilled(rect.Min, rect.Max, faded(fill), look.rounding);
    const Stroke& outline = look.outline;
    if (outline.width <= 0 || !(outline.colour & IM_COL32_A_MASK)) return;
    // ImGui centres a stroke on its path half a pixel inside the rectangle's edge; a wider one
    // moves in with its half width, so that it stays inside the frame.
    const float inset = outline.width * 0.5f - 0.5f;
    rect.Expand(-inset);
    list.AddRect(rect.Min, rect.Max, faded(outline.colour), std::max(look.rounding - inset, 0.0f),
                 outline.width);
}

}  // namespace ov::ui
