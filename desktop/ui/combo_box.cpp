/*
 * begin_combo draws the box itself and opens a popup whose id is derived from the box's id. It
 * then hands off to BeginComboPopup, so ImGui::EndCombo closes the list. selectable draws one
 * entry of that list, and a click on it inside a popup also closes the popup. Both paint from a
 * look chosen in the same frame. The box uses its open look while the popup is open, and chosen
 * entries swap in the selection colours.
 */
#include "ui/combo_box.h"

#include <imgui_internal.h>

#include <algorithm>

namespace ov::ui {

bool begin_combo(const char* id_text, const char* preview, const WidgetLooks& looks) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiID id = window->GetID(id_text);
    const ImVec2 pos = window->DC.CursorPos;
    // The box takes the next item width and the height of one line plus vertical frame padding.
    const ImRect box(pos, ImVec2(pos.x + ImGui::CalcItemWidth(),
                                 pos.y + ImGui::GetFontSize() + style.FramePadding.y * 2.0f));
    ImGui::ItemSize(box, style.FramePadding.y);
    if (!ImGui::ItemAdd(box, id)) return false;

    bool hovered = false, held = false;
    const bool pressed = ImGui::ButtonBehavior(box, id, &hovered, &held);
    // Hashed with the box's id as seed, so each box gets its own popup.
    const ImGuiID popup_id = ImHashStr("##ComboPopup", 0, id);
    bool open = ImGui::IsPopupOpen(popup_id, ImGuiPopupFlags_None);
    // A press here only opens the list and never closes it.
    if (pressed && !open) {
        ImGui::OpenPopupEx(popup_id, ImGuiPopupFlags_None);
        open = true;
    }

    const StateLook& look = look_for(looks, hovered, held, open);
    paint_frame(*window->DrawList, box, look, look.weak_fill);
    const float arrow = ImGui::GetFrameHeight();
    // The text stops one frame height before the right edge, for the arrow, but never left of the
    // box's start. A box 200 wide with a frame height of 24 clips text at 176 from its left.
    const float text_right = std::max(box.Min.x, box.Max.x - arrow);
    ImGui::PushStyleColor(ImGuiCol_Text, look.text.colour);
    ImGui::RenderTextClipped(
        ImVec2(box.Min.x + style.FramePadding.x, box.Min.y + style.FramePadding.y),
        ImVec2(text_right, box.Max.y), preview, nullptr, nullptr);
    ImGui::PopStyleColor();
    // The arrow is drawn only when it fits inside the box, so a very narrow box shows text alone.
    if (text_right + arrow - style.FramePadding.x <= box.Max.x)
        ImGui::RenderArrow(
            window->DrawList,
            ImVec2(text_right + style.FramePadding.y, box.Min.y + style.FramePadding.y),
            faded(look.text.colour), ImGuiDir_Down, 1.0f);
    if (!open) return false;
    return ImGui::BeginComboPopup(popup_id, box, ImGuiComboFlags_None);
}

bool selectable(const char* label, bool selected, const WidgetLooks& looks,
                const Selection& selection) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImGuiID id = window->GetID(label);
    const ImVec2 text_size = ImGui::CalcTextSize(label, nullptr, true);
    ImVec2 pos = window->DC.CursorPos;
    // The baseline offset lines the text up with taller items on the same line.
    pos.y += window->DC.CurrLineTextBaseOffset;
    // Only the text size advances the layout. The hit rectangle below grows into the item spacing
    // without pushing neighbours away.
    ImGui::ItemSize(text_size, 0.0f);
    // As ImGui's own entries: as wide as the space left, and reaching half the item spacing
    // beyond the text on every side, so that neighbouring entries leave no gap between them.
    const float width = std::max(text_size.x, window->WorkRect.Max.x - pos.x);
    ImRect rect(pos, ImVec2(pos.x + width, pos.y + text_size.y));
    // Spacing of 8 by 4 gives 4 on the left and 2 on top, and the right and bottom get the
    // remaining 4 and 2. With an odd spacing of 7, it is 3 left and 4 right, so stacked entries
    // meet exactly.
    const float left = IM_TRUNC(style.ItemSpacing.x * 0.5f),
                top = IM_TRUNC(style.ItemSpacing.y * 0.5f);
    rect.Min.x -= left;
    rect.Min.y -= top;
    rect.Max.x += style.ItemSpacing.x - left;
    rect.Max.y += style.ItemSpacing.y - top;
    if (!ImGui::ItemAdd(rect, id)) return false;

    bool hovered = false, held = false;
    const bool pressed = ImGui::ButtonBehavior(rect, id, &hovered, &held);
    StateLook look = look_for(looks, hovered, held);
    // A chosen entry replaces the hover look's fill and text with the selection's, whatever its
    // hover state.
    if (selected) {
        look.weak_fill = selection.fill;
        look.text = selection.stroke;
    }
    // An unchosen entry at rest paints text only, with no frame.
    if (selected || hovered || held) paint_frame(*window->DrawList, rect, look, look.weak_fill);
    ImGui::PushStyleColor(ImGuiCol_Text, look.text.colour);
    ImGui::RenderTextClipped(
        pos, ImVec2(std::min(pos.x + width, window->WorkRect.Max.x), pos.y + text_size.y), label,
        nullptr, &text_size, style.SelectableTextAlign, &rect);
    ImGui::PopStyleColor();
    // The popup closes only when this entry sits in a popup window.
    if (pressed && (window->Flags & ImGuiWindowFlags_Popup)) ImGui::CloseCurrentPopup();
    return pressed;
}

}  // namespace ov::ui
