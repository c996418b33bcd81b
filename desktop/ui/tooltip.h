#pragma once
// Hover texts in the frame of a popup: ImGui rounds a tooltip's corners like a window's, the kit
// like its other popups (the style's popup rounding).
#include <string_view>

namespace ov::ui {

// Shows `text` beside the mouse in this frame (call while the item it explains is hovered).
void tooltip(std::string_view text);

}  // namespace ov::ui
