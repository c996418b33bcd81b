/*
 * Builds each frame over the main viewport. It installs the theme, applies pending worker results
 * and handles the window-wide shortcuts, then lays out a fixed top bar, the side search panel, the
 * central panel, the side panel's drag handle and an optional About window. The panels are
 * unmovable Dear ImGui windows placed and sized from the viewport every frame. The side width
 * lives in App and is clamped each time it is used. Results are drained before the Frame is built,
 * so every panel draws the latest outcome. Shortcuts consume their presses before any panel sees
 * them.
 */
#include "window/frame_update.h"

#include <imgui_internal.h>

#include <cfloat>

#include "shell/names/program_names.h"
#include "ui/shadows.h"
#include "window/frame.h"
#include "window/layout_rules.h"

namespace ov::window {
namespace {

// NoBringToFrontOnFocus keeps a clicked panel from rising above the others or above the About
// window.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus;

ImVec4 vec(ImU32 c) {
    return ImGui::ColorConvertU32ToFloat4(c);
}

// The panel's frame is drawn by Begin; its colours and sizes go back at once, so that the popups
// and tooltips opened inside the panel keep the theme's own.
void begin_panel(const char* id, ImU32 fill, ImU32 border, float border_size, ImVec2 padding,
                 ImGuiWindowFlags extra) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, vec(fill));
    ImGui::PushStyleColor(ImGuiCol_Border, vec(border));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border_size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::Begin(id, nullptr, kPanelFlags | extra);
    // Begin has already captured these values, so they can be popped straight away.
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

void end_panel() {
    ImGui::End();
}

// The drag handle on the side panel's inner edge.
void side_edge(App& app, ImVec2 pos, float height, float available) {
    // The handle is 6 pixels wide and straddles the seam, 3 pixels on each side of the panel edge.
    ImGui::SetNextWindowPos(ImVec2(pos.x - 3.0f, pos.y));
    ImGui::SetNextWindowSize(ImVec2(6.0f, height));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("##side-edge", nullptr,
                 kPanelFlags | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar);
    ImGui::InvisibleButton("##drag", ImVec2(6.0f, height));
    if (ImGui::IsItemHovered() || ImGui::IsItemActive())
        ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    if (ImGui::IsItemActive())
        app.side_width = clamp_side_width(app.side_width + ImGui::GetIO().MouseDelta.x, available);
    ImGui::End();
    ImGui::PopStyleVar(2);
}

}  // namespace

// Ctrl+K asks the search field for focus. Ctrl+Enter presses are consumed and start a computation
// when a page is shown and either the press is fresh or the page is idle. Plain Enter is only
// counted, not taken, so the panels still see it. It starts a computation only when no widget
// holds focus and the page is idle.
void handle_shortcuts(App& app, ui::FramePresses& presses, bool any_focus) {
    if (presses.take(ui::kKeyK, ui::Chord::Ctrl) > 0) app.focus_search = true;
    // This is read before the take below consumes the Ctrl+Enter presses.
    const bool fresh_ctrl_enter = presses.has_fresh(ui::kKeyEnter, ui::Chord::Ctrl);
    if (presses.take(ui::kKeyEnter, ui::Chord::Ctrl) > 0) {
        CapabilityPage* page = app.page();
        if (page && (fresh_ctrl_enter || !page->busy)) start_compute(app);
        // Returning here keeps a Ctrl+Enter from also being treated as a plain Enter.
        return;
    }
    CapabilityPage* page = app.page();
    if (page && !any_focus && !page->busy && presses.count(ui::kKeyEnter) > 0) start_compute(app);
}

void update(App& app, ui::FramePresses presses) {
    // The theme is installed before any window begins, so the panels of this frame already use it.
    install_theme(app.themes);
    drain_results(app);
    Frame frame{app, palette_for(app.dark), std::move(presses)};
    // This is read before any panel of this frame is drawn, so it reflects the widgets as the
    // previous frame left them.
    const bool any_focus = ImGui::GetIO().WantTextInput || ImGui::GetActiveID() != 0;
    handle_shortcuts(app, frame.presses, any_focus);

    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    const ImVec2 origin = viewport->Pos, size = viewport->Size;

    // The top panel's height is its one row's: known before it is drawn, so that the panels
    // below sit in place from the very first frame.
    constexpr ImVec2 kTopMargin(14, 9);
    // A 30-pixel row gives 30 + 2 × 9 = 48.
    const float top_height = top_bar_row_height(frame) + 2.0f * kTopMargin.y;
    ImGui::SetNextWindowPos(origin);
    ImGui::SetNextWindowSize(ImVec2(size.x, top_height));
    begin_panel("##top", frame.palette.bar, frame.palette.border, 1.0f, kTopMargin,
                ImGuiWindowFlags_NoScrollbar);
    top_bar(frame);
    end_panel();

    // The body height is clamped at zero when the window is shorter than the top bar.
    const float body_height = std::max(size.y - top_height, 0.0f);
    // Only the drawn width is clamped here; app.side_width stays unchanged, so a window that
    // shrinks and then grows back restores the panel.
    const float side = clamp_side_width(app.side_width, size.x);
    ImGui::SetNextWindowPos(ImVec2(origin.x, origin.y + top_height));
    ImGui::SetNextWindowSize(ImVec2(side, body_height));
    begin_panel("##side", frame.palette.bar, frame.palette.border, 1.0f, ImVec2(12, 12),
                ImGuiWindowFlags_NoScrollbar);
    search_panel(frame);
    end_panel();

    ImGui::SetNextWindowPos(ImVec2(origin.x + side, origin.y + top_height));
    // The central panel takes whatever the side panel leaves, and never less than zero.
    ImGui::SetNextWindowSize(ImVec2(std::max(size.x - side, 0.0f), body_height));
    begin_panel("##central", frame.palette.backdrop, frame.palette.border, 0.0f, ImVec2(20, 14), 0);
    central_panel(frame);
    end_panel();

    // The handle window is begun after the central panel so that it lies over the seam between the
    // two.
    side_edge(app, ImVec2(origin.x + side, origin.y + top_height), body_height, size.x);

    if (app.about_open) {
        bool open = true;
        // "###about" fixes the window's ID whatever the visible title reads.
        const std::string title = "About " + shell::window_title() + "###about";
        // The window is re-centred on the viewport every frame, with a pivot at its own centre.
        ImGui::SetNextWindowPos(viewport->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(16, 14));
        {
            // The title bar in the Heading style, the body in its own styles. The window is 420
            // wide, or as wide as its title and close button.
            const StyleScope heading(frame, kHeading);
            const ImGuiStyle& style = ImGui::GetStyle();
            // The title needs its text width, frame padding on both sides, the inner spacing and a
            // close button one font size wide. For example, 300 + 8 + 4 + 20 = 332, so 420 is
            // used.
            const float title_width = ImGui::CalcTextSize(title.c_str(), nullptr, true).x +
                                      2.0f * style.FramePadding.x + style.ItemInnerSpacing.x +
                                      ImGui::GetFontSize();
            const float width = std::max(420.0f, title_width);
            // Equal minimum and maximum widths fix the width while leaving the height free for
            // auto-resize.
            ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, FLT_MAX));
            ImGui::Begin(title.c_str(), &open,
                         ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_AlwaysAutoResize);
        }
        about_window(frame);
        ImGui::End();
        ImGui::PopStyleVar();
        // The close button writes false into `open`, and storing it here skips the window from the
        // next frame on.
        app.about_open = open;
    }
    const Visuals& visuals = frame.visuals();
    // Shadows are added after every window of the frame has been drawn.
    ui::shadow_floating_windows(visuals.window_shadow, visuals.popup_shadow);
}

}  // namespace ov::window
