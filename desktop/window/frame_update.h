#pragma once
// One frame of the window: results applied, shortcuts handled, the panels drawn.
#include "ui/key_presses.h"
#include "window/app_state.h"

namespace ov::window {

// Runs between ImGui::NewFrame and ImGui::Render. `presses` are the frame's key presses; the
// shell has already withheld the Ctrl chords from ImGui.
void update(App& app, ui::FramePresses presses);

// The window-wide shortcuts: Ctrl+K focuses the search; Ctrl+Enter computes; a plain Enter
// computes on a page when no widget has the keyboard focus. At most one computation a frame, and a
// held key starts none while the page is busy. The presses used are taken out.
void handle_shortcuts(App& app, ui::FramePresses& presses, bool any_focus);

}  // namespace ov::window
