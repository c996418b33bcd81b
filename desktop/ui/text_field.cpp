#include "ui/text_field.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <cmath>

namespace ov::ui {
namespace {

// The frame is painted after the field (its state is known only then) on a channel behind it.
ImDrawListSplitter& splitter() {
    thread_local ImDrawListSplitter one;
    return one;
}

// The time ImGui keeps for the text cursor of the field being edited: it grows by each frame's
// time and goes below zero after an edit, so that the cursor shows while the user types.
float cursor_clock() {
    return ImGui::GetCurrentContext()->InputTextState.CursorAnim;
}

// ImGui has just placed the text cursor of the field being edited (for the input method): it
// stands on the baseline at InputPos + (1, font size).
void paint_caret(ImDrawList& list, const ImRect& field, const Caret& caret) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (!g.PlatformImeData.WantVisible || !caret_on(caret, cursor_clock())) return;
    const ImVec2 at = g.PlatformImeData.InputPos;
    const float x = at.x + 1.0f;
    list.PushClipRect(field.Min, field.Max, true);
    list.AddLineV(x, at.y + 0.5f, at.y + g.FontSize - 1.5f, faded(caret.stroke.colour),
                  caret.stroke.width);
    list.PopClipRect();
}

}  // namespace

bool caret_on(const Caret& caret, float seconds) {
    if (seconds <= 0) return true;
    return std::fmod(seconds, caret.on_seconds + caret.off_seconds) < caret.on_seconds;
}

std::optional<float> seconds_to_caret_change(const Caret& caret) {
    const ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.InputTextState.ID == 0 || g.ActiveId != g.InputTextState.ID) return std::nullopt;
    const float clock = cursor_clock();
    if (clock < 0) return -clock + caret.on_seconds;
    const float phase = std::fmod(clock, caret.on_seconds + caret.off_seconds);
    return phase < caret.on_seconds ? caret.on_seconds - phase
                                    : caret.on_seconds + caret.off_seconds - phase;
}

bool text_field(const char* id, const char* hint, std::string& text, const TextFieldLook& look) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    ImDrawListSplitter& layers = splitter();
    layers.Split(&list, 2);
    layers.SetCurrentChannel(&list, 1);
    const ImVec4 clear(0, 0, 0, 0);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, clear);
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, clear);
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, clear);
    ImGui::PushStyleColor(ImGuiCol_InputTextCursor, clear);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    const bool changed = ImGui::InputTextWithHint(id, hint, &text);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(4);

    const ImRect field(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    const bool editing = ImGui::IsItemActive();
    StateLook frame = look_for(look.widgets, ImGui::IsItemHovered(), editing);
    if (editing) frame.outline = look.focus_outline;
    layers.SetCurrentChannel(&list, 0);
    if (ImGui::IsItemVisible()) paint_frame(list, field, frame, look.fill);
    layers.Merge(&list);
    if (editing) paint_caret(list, field, look.caret);
    return changed;
}

}  // namespace ov::ui
