/*
 * Draws a full-width, unframed header row with an arrow and a label. A click toggles the open
 * state ImGui stores under the label's id, and the function returns whether the section is open,
 * so the caller draws its content only then.
 */
#include "ui/collapsing_header.h"

#include <imgui_internal.h>

namespace ov::ui {

bool collapsing_header(const char* label, ImU32 label_colour, const WidgetLooks& looks) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiID id = window->GetID(label);
    // Reads the stored state, honouring a pending SetNextItemOpen. With NoTreePushOnOpen, no
    // TreePop is owed when it is open.
    bool open = ImGui::TreeNodeUpdateNextOpen(id, ImGuiTreeNodeFlags_NoTreePushOnOpen);
    const ImVec2 pos = window->DC.CursorPos;
    const float font = ImGui::GetFontSize();
    const ImRect rect(pos,
                      ImVec2(window->WorkRect.Max.x, pos.y + font + style.FramePadding.y * 2.0f));
    ImGui::ItemSize(rect, style.FramePadding.y);
    // When clipped out of view, it still reports the stored state, so the caller's content below
    // keeps appearing or not as before.
    if (!ImGui::ItemAdd(rect, id)) return open;

    bool hovered = false, held = false;
    if (ImGui::ButtonBehavior(rect, id, &hovered, &held)) {
        open = !open;
        ImGui::TreeNodeSetOpen(id, open);
    }
    const StateLook& look = look_for(looks, hovered, held);
    const ImVec2 margin = style.FramePadding;
    ImGui::RenderArrow(window->DrawList, ImVec2(pos.x + margin.x, pos.y + margin.y),
                       faded(look.text.colour), open ? ImGuiDir_Down : ImGuiDir_Right, 1.0f);
    ImGui::PushStyleColor(ImGuiCol_Text, label_colour);
    ImGui::RenderTextClipped(ImVec2(pos.x + font + margin.x * 3.0f, pos.y + margin.y),
                             ImVec2(rect.Max.x, rect.Max.y), label, nullptr, nullptr);
    ImGui::PopStyleColor();
    return open;
}

}  // namespace ov::ui
