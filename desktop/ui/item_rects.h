#pragma once
// Where named widgets were drawn in the last frame, for tests that aim synthetic clicks. Recording
// is off unless a test turns it on, so the window pays nothing for it.
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>

namespace ov::ui {

void record_item_rects(bool on);
// Notes the last item's rectangle under `name` (when recording).
void note_item(std::string_view name);
std::optional<ImVec2> item_centre(std::string_view name);
void forget_item_rects();

}  // namespace ov::ui
