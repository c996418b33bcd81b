#include "ui/shadows.h"

#include <cstdio>
#include <vector>

namespace ov::ui {
namespace {

constexpr ImGuiWindowFlags kLayerFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
    ImGuiWindowFlags_NoMove;

// The shadow layers draw no background, so they are never shadowed themselves.
bool floats(const ImGuiWindow& window) {
    const ImGuiWindowFlags flags = window.Flags;
    return window.Active && !window.Hidden && !window.IsFallbackWindow &&
           !(flags & ImGuiWindowFlags_ChildWindow) &&
           !(flags & ImGuiWindowFlags_NoBringToFrontOnFocus) &&
           !(flags & ImGuiWindowFlags_NoBackground);
}

bool is_popup(const ImGuiWindow& window) {
    return (window.Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)) != 0;
}

}  // namespace

ImRect shadow_extent(ImRect rect, const Shadow& shadow) {
    rect.Translate(shadow.offset);
    rect.Expand(shadow.spread + shadow.blur * 0.5f);
    return rect;
}

void paint_shadow(ImDrawList& list, ImRect rect, float rounding, const Shadow& shadow) {
    if (!(shadow.colour & IM_COL32_A_MASK)) return;
    rect.Translate(shadow.offset);
    rect.Expand(shadow.spread);
    rounding += shadow.spread;
    if (shadow.blur <= 0) {
        list.AddRectFilled(rect.Min, rect.Max, shadow.colour, rounding);
        return;
    }
    // ImGui smooths the edge of a filled shape over a fringe centred on its outline, as wide as
    // the draw list's fringe scale: widened to the blur, that fringe is the soft edge, from the
    // full colour half the blur inside the edge to nothing half the blur outside.
    const float fringe = list._FringeScale;
    const ImDrawListFlags flags = list.Flags;
    list._FringeScale = shadow.blur;
    list.Flags |= ImDrawListFlags_AntiAliasedFill;
    list.PathRect(rect.Min, rect.Max, rounding);
    list.PathFillConvex(shadow.colour);
    list._FringeScale = fringe;
    list.Flags = flags;
}

void shadow_floating_windows(const Shadow& window, const Shadow& popup) {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    std::vector<ImGuiWindow*> shadowed;
    for (ImGuiWindow* w : g.Windows)
        if (floats(*w)) shadowed.push_back(w);
    for (std::size_t i = 0; i < shadowed.size(); ++i) {
        ImGuiWindow& target = *shadowed[i];
        const Shadow& shadow = is_popup(target) ? popup : window;
        const ImRect rect(target.Pos,
                          ImVec2(target.Pos.x + target.Size.x, target.Pos.y + target.Size.y));
        const ImRect area = shadow_extent(rect, shadow);
        char name[32];
        std::snprintf(name, sizeof name, "##shadow%zu", i);
        ImGui::SetNextWindowPos(area.Min);
        ImGui::SetNextWindowSize(area.GetSize());
        ImGui::Begin(name, nullptr, kLayerFlags);
        ImGuiWindow* layer = ImGui::GetCurrentWindow();
        layer->DrawList->PushClipRect(area.Min, area.Max, false);
        paint_shadow(*layer->DrawList, rect, target.WindowRounding, shadow);
        layer->DrawList->PopClipRect();
        ImGui::End();
        // A tooltip is drawn above every other window; its shadow goes above them too.
        if (target.Flags & ImGuiWindowFlags_Tooltip)
            ImGui::BringWindowToDisplayFront(layer);
        else
            ImGui::BringWindowToDisplayBehind(layer, &target);
    }
}

}  // namespace ov::ui
