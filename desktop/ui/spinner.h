#pragma once
// ImGui has no busy indicator: an arc that turns with time, in a square as tall as the caller's
// interactive widgets.
#include <imgui.h>

namespace ov::ui {

void spinner(ImU32 colour, float height);

}  // namespace ov::ui
