#pragma once
// The window's fonts in the ImGui atlas: the text families at the sizes the window uses, and the
// typesetter's math families. ImGui 1.86 bakes each font at one size; a text at another size is
// drawn with the nearest larger bake, scaled.
//
//   const WindowFonts& fonts = install_window_fonts(*ImGui::GetIO().Fonts);   // before Build
//   ui::label("Answer", fonts.get(Family::Bold, 17), 17, green);
#include <imgui.h>

#include <map>
#include <optional>

#include "math_imgui/math_fonts.h"

namespace ov::window {

enum class Family { Proportional, Bold, Monospace, Italic };

struct WindowFonts {
    std::map<float, ImFont*> families[4];
    std::optional<math::MathFonts> math;  // none when the math faces could not be read
    std::optional<math::ImGuiMeasurer> measurer;

    // The bake for this size: the smallest at least as large, else the largest.
    ImFont* get(Family family, float size) const;
};

// Text style sizes.
inline constexpr float kHeadingSize = 22.0f;
inline constexpr float kBodySize = 14.5f;
inline constexpr float kButtonSize = 14.0f;
inline constexpr float kSmallSize = 12.0f;
inline constexpr float kMonospaceSize = 14.0f;

// Adds every font to the atlas (the Body font becomes the default) and builds it. The fonts live
// as long as the process; a second call on the same atlas replaces the first.
const WindowFonts& install_window_fonts(ImFontAtlas& atlas);

}  // namespace ov::window
