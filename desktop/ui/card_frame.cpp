/*
 * begin_card and end_card bracket a card's content. begin_card splits the window's draw list into
 * two channels, draws the content on the upper one, and narrows the window's work and
 * content-region right edges to the card. end_card measures the content group, restores those
 * edges, paints fill and stroke on the lower channel and merges the channels. It then submits the
 * whole card as one item. Open cards form a thread-local stack, so each begin_card must be closed
 * by end_card in nesting order, on the same thread and window.
 */
#include "ui/card_frame.h"

#include <imgui_internal.h>

#include <memory>
#include <vector>

namespace ov::ui {
namespace {

// Everything end_card needs from its matching begin_card, including the edges it narrowed.
struct OpenCard {
    CardStyle style;
    ImVec2 outer_min;
    float outer_width;
    ImDrawListSplitter* splitter;
    float work_max_x;  // the enclosing area's right edges, given back at the end
    float content_max_x;
};

// One splitter per nesting depth, kept for the life of the thread's frames: a splitter keeps its
// channel buffers between uses.
std::vector<std::unique_ptr<ImDrawListSplitter>>& splitters() {
    thread_local std::vector<std::unique_ptr<ImDrawListSplitter>> pool;
    return pool;
}
thread_local std::vector<OpenCard> open_cards;

}  // namespace

void begin_card(const CardStyle& style) {
    const std::size_t depth = open_cards.size();
    auto& pool = splitters();
    // Nesting deepens by one per begin_card, so a single push keeps the pool as deep as needed.
    // Splitters at each depth are reused across frames.
    if (pool.size() <= depth) pool.push_back(std::make_unique<ImDrawListSplitter>());
    ImDrawListSplitter* splitter = pool[depth].get();
    ImDrawList* list = ImGui::GetWindowDrawList();
    splitter->Split(list, 2);
    // Content goes on channel 1 so that the frame, painted later on channel 0, ends up behind it.
    splitter->SetCurrentChannel(list, 1);

    const ImVec2 outer_min = ImGui::GetCursorScreenPos();
    const float outer_width = style.width >= 0 ? style.width : ImGui::GetContentRegionAvail().x;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    open_cards.push_back({style, outer_min, outer_width, splitter, window->WorkRect.Max.x,
                          window->ContentRegionRect.Max.x});
    ImGui::SetCursorScreenPos(
        ImVec2(outer_min.x + style.margin.left, outer_min.y + style.margin.top));
    ImGui::BeginGroup();
    // For example, a width of 300 with left and right margins of 16 leaves 268 for item widths and
    // text wrapping.
    const float inner_width = outer_width - style.margin.left - style.margin.right;
    ImGui::PushItemWidth(inner_width);
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + inner_width);
    // Inside the card the available width is the card's: narrow the window's work rectangle.
    window->WorkRect.Max.x = outer_min.x + outer_width - style.margin.right;
    window->ContentRegionRect.Max.x = window->WorkRect.Max.x;
}

ImRect end_card() {
    // Copied, not referenced, because pop_back would leave a reference dangling.
    OpenCard card = open_cards.back();
    open_cards.pop_back();
    ImGui::PopTextWrapPos();
    ImGui::PopItemWidth();
    ImGui::EndGroup();
    const ImVec2 content_max = ImGui::GetItemRectMax();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->WorkRect.Max.x = card.work_max_x;
    window->ContentRegionRect.Max.x = card.content_max_x;

    // The width is fixed at begin_card. The height reaches the content's bottom plus the bottom
    // margin, so it follows whatever was drawn inside.
    const ImRect rect(card.outer_min, ImVec2(card.outer_min.x + card.outer_width,
                                             content_max.y + card.style.margin.bottom));
    ImDrawList* list = ImGui::GetWindowDrawList();
    card.splitter->SetCurrentChannel(list, 0);
    if (card.style.fill & IM_COL32_A_MASK)
        list->AddRectFilled(rect.Min, rect.Max, card.style.fill, card.style.rounding);
    if (card.style.stroke_width > 0 && (card.style.stroke & IM_COL32_A_MASK))
        list->AddRect(rect.Min, rect.Max, card.style.stroke, card.style.rounding,
                      card.style.stroke_width);
    card.splitter->Merge(list);
    // The cursor returns to the card's top-left and the full rectangle is submitted. Layout then
    // continues below the card and its bottom margin, not just below the content group.
    ImGui::SetCursorScreenPos(rect.Min);
    ImGui::ItemSize(rect.GetSize());
    ImGui::ItemAdd(rect, 0);
    return rect;
}

}  // namespace ov::ui
