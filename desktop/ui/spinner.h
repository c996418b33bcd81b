#pragma once
// ImGui has no busy indicator: an arc that turns with time, as tall as an interactive widget.
#include <imgui.h>

namespace ov::ui {

void spinner(ImU32 colour);

}  // namespace ov::ui
