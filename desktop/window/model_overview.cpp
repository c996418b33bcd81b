// The model overview: a header card describing the model, then its topics as cards of capability
// links, in rows of up to three columns.
#include <imgui_internal.h>

#include "shell/catalogue/catalogue.h"
#include "ui/card_frame.h"
#include "window/frame.h"
#include "window/layout_rules.h"

namespace ov::window {
namespace {

// Four lines: the field, the display name, the summary, then the capability and topic counts with
// the version, in accent.
void overview_header(Frame& frame, const IndexModel& entry) {
    frame.text(entry.field, {Family::Bold, 11.5f}, frame.palette.muted);
    frame.text(entry.display, {Family::Bold, 26.0f});
    frame.text(entry.summary, kBody, frame.palette.muted);
    frame.text(std::to_string(shell::capability_count(entry)) + " capabilities in " +
                   std::to_string(entry.topics.size()) + " topics \xc2\xb7 version " +
                   entry.version,
               kSmall, frame.palette.accent);
}

// A clicked link writes its capability key into chosen, which model_overview acts on after every
// card is drawn.
void topic_card(Frame& frame, const IndexTopic& topic, std::optional<std::string>& chosen) {
    ui::begin_card({.fill = frame.palette.surface,
                    .stroke = frame.palette.border,
                    .stroke_width = 1,
                    .margin = {16, 16, 16, 16},
                    .rounding = 10});
    frame.text(topic.name, {Family::Bold, 15.0f});
    // The dummy, less ItemSpacing.y, leaves exactly a 2-point gap under the topic name.
    ImGui::Dummy(ImVec2(0, 2.0f - ImGui::GetStyle().ItemSpacing.y));
    for (const CapabilityTriple& cap : topic.caps)
        if (frame.link("overview:" + cap.key, cap.title)) chosen = cap.key;
    ui::end_card();
}

}  // namespace

void model_overview(Frame& frame, std::string_view model) {
    const IndexModel* entry = shell::index_entry(model);
    // A model missing from the index draws nothing.
    if (!entry) return;
    ui::begin_card({.fill = frame.palette.surface,
                    .stroke = frame.palette.border,
                    .stroke_width = 1,
                    .margin = {16, 16, 16, 16},
                    .rounding = 10});
    overview_header(frame, *entry);
    ui::end_card();
    ImGui::Dummy(ImVec2(0, 10.0f - ImGui::GetStyle().ItemSpacing.y));
    // E.g. 800 points give floor(800 / 360) = 2 columns.
    const std::size_t n = overview_columns(ImGui::GetContentRegionAvail().x);
    std::optional<std::string> chosen;
    // Topics go in tables of n, each named by its first topic's index, e.g. ##topics0 and
    // ##topics2 for two columns.
    for (std::size_t i = 0; i < entry->topics.size(); i += n) {
        if (ImGui::BeginTable(("##topics" + std::to_string(i)).c_str(), static_cast<int>(n))) {
            for (std::size_t j = i; j < std::min(i + n, entry->topics.size()); ++j) {
                ImGui::TableNextColumn();
                topic_card(frame, entry->topics[j], chosen);
            }
            ImGui::EndTable();
        }
        ImGui::Dummy(ImVec2(0, 6.0f - ImGui::GetStyle().ItemSpacing.y));
    }
    // Opening waits until every card is drawn, so the screen changes only after this frame's
    // overview is complete.
    if (chosen) open_capability(frame.app, model, *chosen, true);
}

}  // namespace ov::window
