/*
 * Captures the available right edge once, then keeps each following item on the previous item's
 * line while it still fits before that edge.
 */
#include "ui/flow_row.h"

#include <imgui.h>

namespace ov::ui {

FlowRow::FlowRow() {
    right_edge_ = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
}

void FlowRow::next(float width) {
    if (first_) {
        first_ = false;
        return;
    }
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    if (ImGui::GetItemRectMax().x + spacing + width <= right_edge_) ImGui::SameLine();
}

}  // namespace ov::ui
