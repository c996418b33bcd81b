/*
 * Shows `text` exactly, bounded by %.*s, in a tooltip rounded like the kit's popups.
 */
#include "ui/tooltip.h"

#include <imgui.h>

namespace ov::ui {

void tooltip(std::string_view text) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, ImGui::GetStyle().PopupRounding);
    ImGui::SetTooltip("%.*s", static_cast<int>(text.size()), text.data());
    ImGui::PopStyleVar();
}

}  // namespace ov::ui
