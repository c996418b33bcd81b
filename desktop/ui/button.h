#pragma once
// A button that paints itself from its state's look (ui/widget_looks.h): fill, outline, corner
// radius, growth and text colour all follow whether it rests, is hovered or is held, in the very
// frame the state changes.
//
//   if (ui::button("Reset", ImVec2(80, 30), looks)) reset();
//   ui::button("Compute", size, looks, {.fill = accent, .text = white});  // fixed colours
#include <imgui.h>

#include "ui/widget_looks.h"

namespace ov::ui {

struct ButtonPaint {
    bool frame = true;  // false: text only, no fill and no outline in any state
    ImU32 fill = 0;     // 0: the state's weak fill
    ImU32 text = 0;     // 0: the state's text colour
};

// A button of at least `size` (a zero component: the text and the style's frame padding). Returns
// true on the frame it is clicked. Inside BeginDisabled it fades and never reacts.
bool button(const char* label, ImVec2 size, const WidgetLooks& looks,
            const ButtonPaint& paint = {});

}  // namespace ov::ui
