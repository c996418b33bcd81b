#pragma once
// A section header that opens and closes what follows it: an arrow and a label, unframed. The
// arrow takes the state's text colour (ui/widget_looks.h) in the frame the state changes; the
// label keeps its own colour.
//
//   ImGui::PushID(topic);
//   if (ui::collapsing_header("Air pollution", muted, looks)) { ...rows... }
#include <imgui.h>

#include "ui/widget_looks.h"

namespace ov::ui {

// Open or closed as the user left it, kept by ImGui under the label's id (ImGui::SetNextItemOpen
// before it forces either). Returns whether it is open.
bool collapsing_header(const char* label, ImU32 label_colour, const WidgetLooks& looks);

}  // namespace ov::ui
