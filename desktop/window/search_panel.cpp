// The side panel: the search box, and below it the ranked results or, while the box is empty, the
// catalogue browser of the carried model.
#include <imgui_internal.h>

#include <cmath>
#include <optional>

#include "shell/catalogue/catalogue.h"
#include "shell/search/search_model.h"
#include "text/unicode_text.h"
#include "ui/card_frame.h"
#include "ui/collapsing_header.h"
#include "ui/item_rects.h"
#include "window/frame.h"
#include "window/layout_rules.h"

namespace ov::window {
namespace {

constexpr float kRowTextSize = 13.5f;

// The accent with every channel times 0.22 (dark) or 0.1 (light) is a premultiplied colour;
// ImGui blends straight alpha, so the same look is the accent's own colour at that opacity.
ImU32 selected_row_fill(const Frame& frame) {
    // E.g. dark gives an alpha of lround(56.1) = 56 and light lround(25.5) = 26; the accent's
    // colour bits are kept and only its alpha is replaced.
    const float factor = frame.app.dark ? 0.22f : 0.1f;
    const ImU32 alpha = static_cast<ImU32>(std::lround(255.0f * factor));
    return (frame.palette.accent & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

// Each hit is drawn as a card, then an invisible button of the card's size is laid over it from
// the card's top, so the whole card takes the click.
void results(Frame& frame, const std::vector<shell::SearchHit>& hits) {
    App& app = frame.app;
    if (hits.empty()) {
        frame.text("Nothing matches. Try fewer or shorter words.", kBody, frame.palette.muted);
        return;
    }
    std::optional<std::size_t> clicked;
    for (std::size_t i = 0; i < hits.size(); ++i) {
        ImGui::PushID(static_cast<int>(i));
        const ImVec2 top = ImGui::GetCursorScreenPos();
        // A zero fill, fully transparent, leaves unselected cards unpainted.
        ui::begin_card({.fill = i == app.selection ? selected_row_fill(frame) : 0,
                        .margin = {8, 8, 5, 5},
                        .rounding = 6});
        frame.text(hits[i].title, kBody, frame.palette.ink);
        frame.text(hits[i].model_display + " \xc2\xb7 " + hits[i].topic, kSmall,
                   frame.palette.muted);
        const ImRect rect = ui::end_card();
        ImGui::SetCursorScreenPos(top);
        if (ImGui::InvisibleButton("##hit", rect.GetSize())) clicked = i;
        ui::note_item("hit:" + std::to_string(i));
        // Keeps the keyboard selection in view as Up and Down move it, but not when there is a
        // single hit.
        if (i == app.selection && hits.size() > 1)
            ImGui::ScrollToItem(ImGuiScrollFlags_KeepVisibleEdgeY);
        ImGui::PopID();
    }
    // The click is acted on after the loop, so every hit is drawn before the page changes.
    if (clicked) open_capability(app, hits[*clicked].model_id, hits[*clicked].key, true);
}

void catalogue_browser(Frame& frame) {
    App& app = frame.app;
    // The reveal request is taken out of the App here, so it acts in this frame only: the topic
    // holding it opens, and its row, if it is the open page, scrolls to the middle.
    std::optional<CapabilityRef> reveal = std::move(app.reveal_capability);
    app.reveal_capability.reset();
    const CapabilityPage* page = app.page();
    const IndexModel* entry = shell::index_entry(kModelId);
    if (!entry) return;
    std::optional<std::string> chosen;
    bool overview = false;
    if (frame.link("overview", "Overview \xc2\xb7 " +
                                   std::to_string(shell::capability_count(*entry)) +
                                   " capabilities"))
        overview = true;
    for (const IndexTopic& topic : entry->topics) {
        bool holds = false;
        for (const CapabilityTriple& cap : topic.caps)
            if (reveal && reveal->first == kModelId && reveal->second == cap.key) holds = true;
        if (holds) ImGui::SetNextItemOpen(true);
        ImGui::PushFont(frame.fonts().proportional, kRowTextSize);
        // The hidden part of the ID carries the model and topic, keeping each topic's open state
        // apart from any other header with the same text.
        const std::string id = topic.name + "##" + std::string(kModelId) + "/" + topic.name;
        if (ui::collapsing_header(id.c_str(), frame.palette.muted, frame.visuals().widgets)) {
            for (const CapabilityTriple& cap : topic.caps) {
                const bool selected = page && page->key == cap.key;
                if (selectable(frame, (cap.title + "##" + cap.key).c_str(), selected))
                    chosen = cap.key;
                ui::note_item("cap:" + cap.key);
                if (selected && reveal) ImGui::SetScrollHereY(0.5f);
            }
        }
        ImGui::PopFont();
    }
    // Any reveal request left after opening the capability is dropped.
    if (chosen) {
        open_capability(app, kModelId, *chosen, true);
        app.reveal_capability.reset();
    }
    // The overview link replaces the screen and asks the central panel to scroll to the top.
    if (overview) {
        app.screen = OverviewScreen{kModelId};
        app.scroll_to_top = true;
    }
}

}  // namespace

void search_panel(Frame& frame) {
    App& app = frame.app;
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
    if (app.focus_search) {
        ImGui::SetKeyboardFocusHere();
        app.focus_search = false;
    }
    const bool changed =
        text_field(frame, "##search", "Search this model  (Ctrl+K)", app.search_text, ImVec2(8, 5));
    ui::note_item("search");
    // Enter and Esc end the editing within this frame: the box had the focus when they came.
    const bool left = ImGui::IsItemDeactivated();
    // The box counts as focused in the frame its editing ends as well, so the key that ended it is
    // still handled below.
    const bool focused = ImGui::IsItemActive() || left;
    // Any edit moves the selection back to the first hit.
    if (changed) app.selection = 0;
    const std::vector<shell::SearchHit> hits = shell::search_model(app.search_text, 60);
    if (focused) {
        // Down stops at the last hit and Up at the first: with three hits, a selection of 2 stays
        // 2 on Down.
        if (frame.presses.count(ui::kKeyDown) > 0 && app.selection + 1 < hits.size())
            app.selection += 1;
        if (frame.presses.count(ui::kKeyUp) > 0 && app.selection > 0) app.selection -= 1;
        // Clearing the text empties the box, which brings back the catalogue browser.
        if (frame.presses.count(ui::kKeyEscape) > 0) app.search_text.clear();
    }
    // Enter opens the selected hit only when it ended the box's editing and there is a hit at that
    // index.
    if (left && frame.enter_pressed() && app.selection < hits.size())
        open_capability(app, hits[app.selection].model_id, hits[app.selection].key, true);
    ImGui::Dummy(ImVec2(0, 6.0f - ImGui::GetStyle().ItemSpacing.y));
    ImGui::BeginChild("##results");
    // Text of only white space counts as empty and shows the browser.
    if (!trim_white_space(app.search_text).empty())
        results(frame, hits);
    else
        catalogue_browser(frame);
    ImGui::EndChild();
}

// The column is at most 1180 wide and is centred by the margin from layout_rules. A pending
// scroll-to-top request is applied once and then cleared.
void central_panel(Frame& frame) {
    App& app = frame.app;
    if (app.scroll_to_top) {
        ImGui::SetScrollY(0.0f);
        app.scroll_to_top = false;
    }
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = column_width(available);
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + column_margin(available));
    ui::CardStyle column;
    column.width = width;
    ui::begin_card(column);
    capability_page(frame, width);
    ui::end_card();
}

}  // namespace ov::window
