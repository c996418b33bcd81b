#pragma once
// A framed card whose height follows its content, drawn as a group of the enclosing window (no
// child window of its own, so nothing inside clips or scrolls apart): the content is drawn first
// on a channel of its own and the frame painted behind it afterwards. Cards nest.
//
//   ui::begin_card({.fill = surface, .stroke = border, .stroke_width = 1, .margin = {16, 16, 16,
//   16},
//                   .rounding = 10});
//   ... widgets ...
//   ui::end_card();
#include <imgui.h>
#include <imgui_internal.h>

namespace ov::ui {

struct Margin {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct CardStyle {
    ImU32 fill = 0;
    ImU32 stroke = 0;
    float stroke_width = 0;  // 0: no stroke
    Margin margin;
    float rounding = 0;
    float width = -1;  // -1: the available width
};

void begin_card(const CardStyle& style);
// Returns the card's outer rectangle.
ImRect end_card();

}  // namespace ov::ui
