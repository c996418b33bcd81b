// The outcome card: a heading naming the outcome, then for a solved answer one card per value
// with its Copy button, the headline, the assumptions and the time taken; else the message.
#include <imgui_internal.h>

#include "ui/button.h"
#include "ui/card_frame.h"
#include "ui/item_rects.h"
#include "ui/tooltip.h"
#include "window/cut_display.h"
#include "window/elapsed_text.h"
#include "window/frame.h"
#include "window/outcome_heading.h"

namespace ov::window {
namespace {

// Width kept free of the value's text so the Copy button fits at the row's right end.
constexpr float kCopyRoom = 60.0f;

// A small button: no margin above and below its text.
void copy_button(const Frame& frame, const shell::OutcomeValue& value) {
    // Only the vertical frame padding is zeroed, and it is popped right after the button so later
    // widgets keep the style's padding.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(ImGui::GetStyle().FramePadding.x, 0));
    const bool clicked =
        ui::button(("Copy##" + value.name).c_str(), ImVec2(0, 0), frame.visuals().widgets);
    ImGui::PopStyleVar();
    if (clicked) {
        // The clipboard gets the exact text, then a space and the unit when there is one, e.g.
        // "9.81 m/s^2", not the display text.
        std::string text = value.exact;
        if (!value.unit.empty()) text += " " + value.unit;
        ImGui::SetClipboardText(text.c_str());
    }
    ui::note_item("copy:" + value.name);
    if (ImGui::IsItemHovered()) ui::tooltip("Copy every digit");
}

void value_card(Frame& frame, const shell::OutcomeValue& value) {
    const Palette& p = frame.palette;
    std::vector<ui::TextRun> runs{
        frame.run(value.name, {Family::Monospace, 17.0f}, p.accent),
        frame.run(" = ", {Family::Monospace, 17.0f}, p.muted),
        frame.run(cut_display(value.display), {Family::Bold, 19.0f}, p.ink),
    };
    if (!value.unit.empty())
        runs.push_back(frame.run(" " + value.unit, {Family::Proportional, 16.0f}, p.ink));
    const float available = ImGui::GetContentRegionAvail().x;
    // The row's right edge is taken before the text moves the cursor.
    const float row_right = ImGui::GetCursorScreenPos().x + available;
    ui::rich_text(runs, available - kCopyRoom, value.exact);
    const ImVec2 text_max = ImGui::GetItemRectMax();
    ImGui::SameLine();
    // The same width ImGui gives the button, since FramePadding.x is unchanged, so placing it at
    // row_right - button_w sets it flush right.
    const float button_w = ImGui::CalcTextSize("Copy").x + ImGui::GetStyle().FramePadding.x * 2;
    ImGui::SetCursorScreenPos(ImVec2(row_right - button_w, ImGui::GetCursorScreenPos().y));
    copy_button(frame, value);
    // After the button, the cursor goes below the lower of the button line and the value text, so
    // a value wrapped over several lines is not overdrawn by the label.
    ImGui::SetCursorScreenPos(
        ImVec2(ImGui::GetCursorScreenPos().x, std::max(ImGui::GetCursorScreenPos().y, text_max.y)));
    if (!value.label.empty()) frame.text(value.label, kSmall, p.muted);
}

}  // namespace

void outcome_block(Frame& frame, const shell::ComputeOutcome& outcome) {
    const Palette& p = frame.palette;
    frame.text(outcome_heading(outcome.outcome), {Family::Bold, 17.0f},
               outcome.solved ? p.green : p.red);
    // A failed outcome shows its heading in red and then the message, with no value cards,
    // assumptions or timing.
    if (!outcome.solved) {
        frame.text(outcome.message, kBody);
        return;
    }
    for (const shell::OutcomeValue& value : outcome.values) {
        ui::begin_card({.fill = p.surface_alt, .margin = {12, 12, 8, 8}, .rounding = 8});
        value_card(frame, value);
        ui::end_card();
        ImGui::Dummy(ImVec2(0, 2.0f - ImGui::GetStyle().ItemSpacing.y));
    }
    if (!outcome.headline.empty()) frame.text(outcome.headline, kSmall, p.muted);
    if (!outcome.assumptions.empty()) {
        std::string line = "Assumes: ";
        // Assumptions are joined with "; ", e.g. {a, b} gives "Assumes: a; b".
        for (std::size_t i = 0; i < outcome.assumptions.size(); ++i)
            line += (i ? "; " : "") + outcome.assumptions[i];
        frame.text(line, kSmall, p.muted);
    }
    frame.text("Computed in " + elapsed_text(outcome.elapsed_ms) + " on this computer.", kSmall,
               p.muted);
}

}  // namespace ov::window
