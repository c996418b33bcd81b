// The top row: the program's name (home), the ask box and its button, the theme switch and About.
#include <imgui_internal.h>

#include <algorithm>

#include "shell/catalogue/catalogue.h"
#include "shell/names/program_names.h"
#include "text/unicode_text.h"
#include "ui/item_rects.h"
#include "ui/tooltip.h"
#include "window/frame.h"

namespace ov::window {
namespace {

// Shown in the ask field while it is empty.
constexpr const char* kAskHint =
    "Ask in words, e.g. A 3 kg object moves at 4 m/s. What is its kinetic energy?";
constexpr TextStyle kName{Family::Bold, 19.0f};
constexpr ImVec2 kAskMargin(8, 5);

// The heights of the row's items: the name, the ask box, and the buttons.
float name_height(const Frame& frame) {
    // The scope makes GetFontSize read the name's size, so the result is 19 plus twice the
    // vertical padding.
    const StyleScope style(frame, kName);
    return ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y;
}
float ask_height() {
    // Uses the current font size; at the 14.5 body size this gives 14.5 + 10 = 24.5.
    return ImGui::GetFontSize() + 2.0f * kAskMargin.y;
}

// The items of the row are centred vertically on it.
struct RowCentre {
    float top;
    float height;
    // The item starts half the spare height below the row's top; an item taller than the row
    // starts at the top. For example, a 29-high row and a 26-high button give an offset of 1.5.
    void next(float item_height) const {
        ImGui::SetCursorPosY(top + std::max(height - item_height, 0.0f) * 0.5f);
    }
};

// The About button at the far right and the theme switch left of it.
void theme_and_about(Frame& frame, float row_right, const RowCentre& row) {
    App& app = frame.app;
    // The label names the theme the click switches to, not the one in use.
    const char* theme_text = app.dark ? "\xe2\x98\x80 Light" : "\xe2\x98\xbe Dark";
    const float about_w = button_width(frame, "About");
    const float theme_w = button_width(frame, theme_text);
    // Screen x where the theme button must start so that About ends at row_right.
    const float start = row_right - about_w - ImGui::GetStyle().ItemSpacing.x - theme_w;
    ImGui::SameLine(0, 0);
    // SetCursorPosX is window-relative, hence the subtraction. Taking the max keeps the buttons
    // after the ask button when the row is too narrow.
    ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), start - ImGui::GetWindowPos().x));
    row.next(kInteractHeight);
    if (button(frame, theme_text)) switch_theme(app);
    ui::note_item("theme");
    if (ImGui::IsItemHovered()) ui::tooltip("Switch theme");
    ImGui::SameLine();
    row.next(kInteractHeight);
    if (button(frame, "About")) app.about_open = true;
    ui::note_item("about");
}

}  // namespace

void top_bar(Frame& frame) {
    App& app = frame.app;
    const float row_right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
    // All items are centred on the tallest of the name, the ask field and a button.
    const RowCentre row{ImGui::GetCursorPosY(), top_bar_row_height(frame)};
    row.next(name_height(frame));
    // Going home also drops the last ask outcome.
    if (frameless_button(frame, "Orvane", kName, frame.palette.accent)) {
        app.screen = StartScreen{};
        app.ask_outcome.reset();
    }
    if (ImGui::IsItemHovered()) ui::tooltip("Home");
    ImGui::SameLine(0, 10.0f);

    const float w = ImGui::GetContentRegionAvail().x;
    row.next(ask_height());
    // For example, w = 800 gives 610 - 70 = 540; w = 300 hits the 160 floor and gives 90.
    ImGui::SetNextItemWidth(std::max(w - 190.0f, 160.0f) - 70.0f);
    text_field(frame, "##ask", kAskHint, app.ask_text, kAskMargin);
    ui::note_item("ask");
    // This must be read straight after the field, because it reports on the last item.
    const bool ask_left = ImGui::IsItemDeactivated();
    ImGui::SameLine();
    row.next(kInteractHeight);
    // A question of only white space leaves Ask disabled.
    const bool can_ask = !trim_white_space(app.ask_text).empty();
    ImGui::BeginDisabled(!can_ask);
    const bool ask_clicked = button(frame, "Ask");
    ImGui::EndDisabled();
    if (ask_clicked)
        submit_question(app);
    else if (ask_left && frame.enter_pressed())
        submit_question(app);
    theme_and_about(frame, row_right, row);
}

float top_bar_row_height(const Frame& frame) {
    return std::max({name_height(frame), ask_height(), kInteractHeight});
}

void about_window(Frame& frame) {
    frame.text(shell::window_title(), {Family::Bold, 24.0f}, frame.palette.accent);
    frame.text("Version " + std::string(shell::kProgramVersion), kBody);
    const std::vector<IndexModel>& index = shell::catalogue_index();
    std::string counts;
    // One model shows its capability count, topic count and version; any other count, including
    // none ("0 models, 0 capabilities."), shows totals.
    if (index.size() == 1) {
        counts = std::to_string(shell::capability_count(index[0])) + " capabilities in " +
                 std::to_string(index[0].topics.size()) + " topics (model version " +
                 index[0].version + ").";
    } else {
        std::size_t total = 0;
        for (const IndexModel& entry : index) total += shell::capability_count(entry);
        counts =
            std::to_string(index.size()) + " models, " + std::to_string(total) + " capabilities.";
    }
    frame.text(counts, kBody);
    ImGui::Dummy(ImVec2(0, 6));
    frame.text("Everything is computed on this computer. The app makes no network connection.",
               kBody);
    ImGui::Dummy(ImVec2(0, 6));
    frame.text(
        "Keyboard: Ctrl+K search \xc2\xb7 Enter compute \xc2\xb7 \xe2\x86\x91 \xe2\x86\x93 choose "
        "a "
        "search result \xc2\xb7 Esc clear the search",
        kSmall);
    ImGui::Dummy(ImVec2(0, 6));
    frame.text("Fonts: DejaVu (Bitstream Vera licence).", kSmall, frame.palette.muted);
}

}  // namespace ov::window
