/*
 * Lays out a square of side `height` at the cursor and skips drawing when ImGui clips it.
 * Otherwise it strokes a 270° arc whose start turns six radians a second.
 */
#include "ui/spinner.h"

#include <imgui_internal.h>

#include <cmath>

namespace ov::ui {

void spinner(ImU32 colour, float height) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImRect rect(origin, ImVec2(origin.x + height, origin.y + height));
    ImGui::ItemSize(rect.GetSize());
    if (!ImGui::ItemAdd(rect, 0)) return;
    // The 3-pixel inset keeps the 2.5-pixel stroke inside the square.
    const float radius = height * 0.5f - 3.0f;
    const ImVec2 centre((rect.Min.x + rect.Max.x) * 0.5f, (rect.Min.y + rect.Max.y) * 0.5f);
    const float start = static_cast<float>(ImGui::GetTime()) * 6.0f;
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->PathArcTo(centre, radius, start, start + IM_PI * 1.5f, 24);
    list->PathStroke(colour, 2.5f);
}

}  // namespace ov::ui
