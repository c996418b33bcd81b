#pragma once
// The window's fonts: the families install_fonts gives the ImGui context (fonts/install_fonts.h),
// and the typesetter's measurer over the math families. ImGui draws a family at any size, making
// each glyph when text first needs it at that size, so every text style is a family and a size.
//
//   const WindowFonts fonts = install_window_fonts(*ImGui::GetCurrentContext());
//   ui::rich_text({{"Answer", fonts.get(Family::Bold), 17, green}}, wrap_width);
#include <imgui.h>

#include <optional>

#include "math_imgui/math_fonts.h"

namespace ov::window {

enum class Family { Proportional, Bold, Monospace };

struct WindowFonts {
    ImFont* proportional = nullptr;
    ImFont* bold = nullptr;
    ImFont* monospace = nullptr;
    std::optional<math::ImGuiMeasurer> measurer;  // none when the math families are missing

    ImFont* get(Family family) const;
};

// Text style sizes, in points.
inline constexpr float kHeadingSize = 22.0f;
inline constexpr float kBodySize = 14.5f;
inline constexpr float kButtonSize = 14.0f;
inline constexpr float kSmallSize = 12.0f;
inline constexpr float kMonospaceSize = 14.0f;
// The height of interactive widgets (buttons and combo boxes at least this tall).
inline constexpr float kInteractHeight = 26.0f;

// Installs the program's fonts in the context (install_fonts) and returns its families.
WindowFonts install_window_fonts(ImGuiContext& context);

}  // namespace ov::window
