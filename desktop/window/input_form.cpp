// The form card: heading, instruction, the "Find" row of a formula capability, one cell per input
// in up to three columns, and the Compute and Reset buttons. It edits the page's form in place and
// hands the user's requests back to the page.
#include <imgui_internal.h>

#include "ui/flow_row.h"
#include "ui/item_rects.h"
#include "ui/spinner.h"
#include "ui/tooltip.h"
#include "window/frame.h"
#include "window/layout_rules.h"

namespace ov::window {
namespace {

// Placeholder shown in a boolean or choice combo whose value is empty: kChoose for a required row,
// kDefault for an optional one. kDefault is also the popup entry that clears an optional row's
// value.
constexpr const char* kChoose = "\xe2\x80\x94 choose \xe2\x80\x94";
constexpr const char* kDefault = "\xe2\x80\x94 default \xe2\x80\x94";
// Joins a row's symbol and label in the Find picker, both in its entries and in the text shown for
// the current target.
constexpr const char* kDash = " \xe2\x80\x94 ";
// Inner margin handed to text_field for both the value and the unit field of every row.
constexpr ImVec2 kFieldMargin(6, 4);
// Compute keeps its colours in both themes and every state; its outline and growth follow the
// state.
constexpr ui::ButtonPaint kComputePaint{.fill = IM_COL32(0xe0, 0x30, 0x6f, 0xff),
                                        .text = IM_COL32(0xff, 0xff, 0xff, 0xff)};

// ImGui adds ItemSpacing.y after the dummy, so the dummy is shortened by that amount to make the
// whole gap equal height. With a spacing of 4, space(6) draws a 2-point dummy; a height below the
// spacing gives a zero-height one.
void space(float height) {
    ImGui::Dummy(ImVec2(0, std::max(height - ImGui::GetStyle().ItemSpacing.y, 0.0f)));
}

// True only when the form has a target and this row holds its symbol; input_form leaves that row
// out of the cells.
bool is_target(const shell::CapabilityForm& form, const shell::InputRow& row) {
    return form.target && row.symbol == *form.target;
}

void choice_popup(const Frame& frame, shell::InputRow& row,
                  const std::vector<std::string>& choices) {
    // Only optional rows draw the clearing entry, and it acts only when the value is not already
    // empty. Likewise a choice is written only when it differs, so picking the current entry again
    // writes nothing.
    if (!row.required && selectable(frame, kDefault, row.value_text.empty()) &&
        !row.value_text.empty())
        row.value_text.clear();
    for (const std::string& choice : choices)
        if (selectable(frame, choice.c_str(), row.value_text == choice) && row.value_text != choice)
            row.value_text = choice;
}

// Pushing the row's index as well as its symbol keeps each row's ##value and ##unit IDs apart. The
// value width leaves room for the unit field: a 300-point cell with unit hint "m" gives 300 - 96 -
// 8 = 196.
void field_editors(Frame& frame, shell::InputRow& row, std::size_t position,
                   const std::optional<std::string>& focus, FormRequests& requests) {
    const float u = unit_field_width(row.unit_hint);
    const float value_width = value_field_width(ImGui::GetContentRegionAvail().x, row.unit_hint);
    ImGui::PushID(static_cast<int>(position));
    ImGui::PushID(row.symbol.c_str());
    if (row.input_type == "boolean" || row.input_type == "choice") {
        const std::vector<std::string> choices =
            row.input_type == "boolean" ? std::vector<std::string>{"true", "false"} : row.choices;
        const std::string shown = !row.value_text.empty() ? row.value_text
                                  : row.required          ? kChoose
                                                          : kDefault;
        ImGui::SetNextItemWidth(value_width);
        const ComboScope combo(frame);
        if (begin_combo(frame, "##value", shown.c_str())) {
            choice_popup(frame, row, choices);
            ImGui::EndCombo();
        }
    } else {
        const char* hint = row.input_type == "vector"   ? "e.g. 1, 2, 3"
                           : row.input_type == "matrix" ? "e.g. [[1, 2], [3, 4]]"
                           : !row.required              ? "leave empty for the default"
                                                        : "";
        // The focus request lands on the value field drawn next, and it is made in every frame in
        // which focus names this row.
        if (focus && *focus == row.symbol) ImGui::SetKeyboardFocusHere();
        ImGui::SetNextItemWidth(value_width);
        {
            const StyleScope mono(frame, kMonospace);
            text_field(frame, "##value", hint, row.value_text, kFieldMargin);
        }
        ui::note_item("value:" + row.symbol);
        // Editing that ends in a frame where Enter was pressed requests a compute; requests are
        // only ever set here, never cleared.
        if (ImGui::IsItemDeactivated() && frame.enter_pressed()) requests.compute = true;
    }
    // A unit field appears only for a hint other than empty or "1"; 96 points are reserved for it,
    // and it is drawn 12 narrower, at 84.
    if (u > 0) {
        ImGui::SameLine();
        ImGui::SetNextItemWidth(u - 12.0f);
        {
            const StyleScope mono(frame, kMonospace);
            text_field(frame, "##unit", nullptr, row.unit_text, kFieldMargin);
        }
        if (ImGui::IsItemHovered())
            ui::tooltip("Unit (any unit of the same kind, e.g. " + row.unit_hint + ")");
        if (ImGui::IsItemDeactivated() && frame.enter_pressed()) requests.compute = true;
    }
    ImGui::PopID();
    ImGui::PopID();
}

// The symbol in accent monospace, then the label in small muted type, with "(optional)" added for
// rows that are not required, wrapped to the cell's width.
void field_caption(Frame& frame, const shell::InputRow& row) {
    ui::rich_text(
        {frame.run(row.symbol + "  ", kMonospace, frame.palette.accent),
         frame.run(row.label + (row.required ? "" : " (optional)"), kSmall, frame.palette.muted)},
        ImGui::GetContentRegionAvail().x);
}

// If no row holds the target symbol, the picker shows the bare symbol. The combo is min(available
// - 8, 460) wide, e.g. 392 in a 400-point region, and its ID carries the page key.
void target_picker(Frame& frame, CapabilityPage& page) {
    shell::CapabilityForm& form = page.form;
    ui::FlowRow row;
    row.next(60);
    {
        const StyleScope bold(frame, kBodyBold);
        ImGui::AlignTextToFramePadding();
        ImGui::TextUnformatted("Find");
    }
    std::string shown;
    if (form.target) {
        shown = *form.target;
        for (const shell::InputRow& r : form.rows)
            if (r.symbol == *form.target) shown = r.symbol + kDash + r.label;
    }
    const float width = std::min(ImGui::GetContentRegionAvail().x - 8.0f, 460.0f);
    row.next(width);
    ImGui::SetNextItemWidth(width);
    const ComboScope combo(frame);
    if (begin_combo(frame, ("##find" + page.key).c_str(), shown.c_str())) {
        for (const shell::InputRow& r : form.rows) {
            const bool selected = form.target && *form.target == r.symbol;
            if (selectable(frame, (r.symbol + kDash + r.label).c_str(), selected) && !selected)
                form.target = r.symbol;
        }
        ImGui::EndCombo();
    }
}

// Compute is disabled while the page is busy, so no second computation can be requested then;
// Reset stays enabled and a spinner follows it.
void form_buttons(Frame& frame, const CapabilityPage& page, FormRequests& requests) {
    ImGui::BeginDisabled(page.busy);
    if (button(frame, "Compute", ImVec2(110, 30), kButtonBold, kComputePaint))
        requests.compute = true;
    ui::note_item("compute");
    if (!page.busy && ImGui::IsItemHovered()) ui::tooltip("Enter");
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (button(frame, "Reset", ImVec2(80, 30))) requests.reset = true;
    ui::note_item("reset");
    if (ImGui::IsItemHovered()) ui::tooltip("Back to the worked example");
    if (page.busy) {
        ImGui::SameLine();
        ui::spinner(frame.palette.accent, kInteractHeight);
    }
    ImGui::SameLine();
    const StyleScope small(frame, kSmall);
    ImGui::AlignTextToFramePadding();
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(frame.palette.muted));
    ImGui::TextUnformatted("Runs on this computer, offline.");
    ImGui::PopStyleColor();
}

}  // namespace

void input_form(Frame& frame, CapabilityPage& page, const std::optional<std::string>& focus,
                FormRequests& requests) {
    shell::CapabilityForm& form = page.form;
    frame.text("Compute", {Family::Bold, 17.0f});
    frame.text(form.target_mode
                   ? "Choose the quantity to find, fill in the others (any unit of the right "
                     "kind), then press Compute."
                   : "Fill in the inputs (prefilled with a worked example), then press Compute.",
               kSmall, frame.palette.muted);
    space(6);
    if (form.target_mode) {
        target_picker(frame, page);
        space(4);
    }
    // Indices of every row but the target, so the cells never show the quantity being found.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < form.rows.size(); ++i)
        if (!is_target(form, form.rows[i])) shown.push_back(i);
    // E.g. 700 points give floor(700 / 330) = 2 columns.
    const std::size_t n = form_columns(ImGui::GetContentRegionAvail().x);
    // One table per line of cells, named by its first index: five rows with one target and three
    // columns give ##cells0 with three cells and ##cells3 with one.
    for (std::size_t i = 0; i < shown.size(); i += n) {
        if (ImGui::BeginTable(("##cells" + std::to_string(i)).c_str(), static_cast<int>(n))) {
            for (std::size_t j = i; j < std::min(i + n, shown.size()); ++j) {
                ImGui::TableNextColumn();
                shell::InputRow& row = form.rows[shown[j]];
                field_caption(frame, row);
                field_editors(frame, row, shown[j], focus, requests);
            }
            ImGui::EndTable();
        }
        space(4);
    }
    space(6);
    form_buttons(frame, page, requests);
}

}  // namespace ov::window
