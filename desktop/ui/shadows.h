#pragma once
// Soft shadows under floating windows. ImGui draws none: each shadowed window gets a layer of its
// own, a window without input, background or focus placed just below it in the display order, on
// which its shadow is painted.
//
//   ui::shadow_floating_windows(window_shadow, popup_shadow);  // after the frame's last window
#include <imgui.h>
#include <imgui_internal.h>

namespace ov::ui {

struct Shadow {
    ImVec2 offset{0, 0};
    float blur = 0;    // the width of the soft edge, centred on the shadow's edge
    float spread = 0;  // how much larger than the window the shadow is
    ImU32 colour = 0;
};

// The shadow of a window over `rect` with corners of `rounding`.
void paint_shadow(ImDrawList& list, ImRect rect, float rounding, const Shadow& shadow);
// The area that shadow covers.
ImRect shadow_extent(ImRect rect, const Shadow& shadow);

// Shadows for the windows shown in this frame that float above the fixed panels: popups and
// tooltips get `popup`, other windows that come to the front when used get `window`. Windows that
// stay behind when focused (panels) or draw no background get none.
void shadow_floating_windows(const Shadow& window, const Shadow& popup);

}  // namespace ov::ui
