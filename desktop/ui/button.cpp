/*
 * Draws a button as a custom ImGui item. It reserves and registers the item's rectangle and lets
 * ButtonBehavior decide hover, hold and press. It then paints the frame and the clipped label from
 * the look that look_for chooses for those flags in the same frame. ButtonPaint can turn the frame
 * off or fix the fill and text colours.
 */
#include "ui/button.h"

#include <imgui_internal.h>

namespace ov::ui {

bool button(const char* label, ImVec2 size, const WidgetLooks& looks, const ButtonPaint& paint) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiID id = window->GetID(label);
    const ImVec2 text_size = ImGui::CalcTextSize(label, nullptr, true);
    const ImVec2 pos = window->DC.CursorPos;
    // A zero component becomes the text plus frame padding on both sides: text 40 wide with
    // padding 8 gives a width of 56.
    size = ImGui::CalcItemSize(size, text_size.x + style.FramePadding.x * 2.0f,
                               text_size.y + style.FramePadding.y * 2.0f);
    const ImRect rect(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    ImGui::ItemSize(size, style.FramePadding.y);
    if (!ImGui::ItemAdd(rect, id)) return false;
    bool hovered = false, held = false;
    // The behaviour is evaluated before painting, so the look follows this frame's hover and hold.
    const bool pressed = ImGui::ButtonBehavior(rect, id, &hovered, &held);

    const StateLook& look = look_for(looks, hovered, held);
    if (paint.frame)
        paint_frame(*window->DrawList, rect, look, paint.fill ? paint.fill : look.weak_fill);
    ImGui::PushStyleColor(ImGuiCol_Text, paint.text ? paint.text : look.text.colour);
    const ImVec2 margin = style.FramePadding;
    ImGui::RenderTextClipped(ImVec2(rect.Min.x + margin.x, rect.Min.y + margin.y),
                             ImVec2(rect.Max.x - margin.x, rect.Max.y - margin.y), label, nullptr,
                             &text_size, style.ButtonTextAlign, &rect);
    ImGui::PopStyleColor();
    return pressed;
}

}  // namespace ov::ui
