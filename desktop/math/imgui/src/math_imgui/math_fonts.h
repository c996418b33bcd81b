#pragma once
// The typesetter's font families in an ImGui context, and the measurer over them.
//
// The families are the window's own (install_fonts, fonts/install_fonts.h): "math", "math-it",
// "math-bf" and the proportional family for prose. ImGui rasterises each glyph at the size it is
// drawn, so a text is measured at exactly the size it will be painted.
//
// ImGui's font size is the height from the face's ascender to its descender, while the typesetter
// sizes text by the em; the measurer converts with each family's first face's own ratio.
//
//   install_fonts(context);
//   Checked<MathFonts> fonts = math_fonts(context);
//   ImGuiMeasurer measurer(*fonts);
#include <array>

#include <imgui.h>

#include "lib/checked.h"
#include "math/text_measurer.h"

namespace ov::math {

inline constexpr int FAMILY_COUNT = 4;

struct MathFonts {
    // One font per family, in FontFamily order.
    std::array<ImFont*, FAMILY_COUNT> fonts{};
    // ImGui size per em of each family's first face.
    std::array<float, FAMILY_COUNT> size_per_em{};
};

// The typesetter's families among the context's fonts; fails when install_fonts did not give the
// context one of them.
Checked<MathFonts> math_fonts(ImGuiContext& context);

class ImGuiMeasurer final : public TextMeasurer {
  public:
    explicit ImGuiMeasurer(const MathFonts& fonts) : fonts_(fonts) {}
    std::shared_ptr<const LaidText> lay_out(std::string_view text, FontFamily family, float size,
                                            Rgba colour) const override;

  private:
    MathFonts fonts_;
};

// ImGui draws no text below one pixel; the measurer and the painter treat such sizes alike.
inline constexpr float MIN_DRAW_SIZE = 1.0f;

}  // namespace ov::math
