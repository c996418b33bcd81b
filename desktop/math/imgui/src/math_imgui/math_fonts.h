#pragma once
// The typesetter's font families in an ImGui font atlas, and the measurer over them.
//
// Each family is baked at a few pixel sizes; a text is measured and drawn with the smallest bake
// at least as large as it needs (else the largest), scaled by ImGui. Advances scale linearly, so
// layout does not depend on which bake serves, only the crispness of the glyphs does.
//
// ImGui's font size is the height from the face's ascender to its descender, while the typesetter
// sizes text by the em; the measurer converts with each face's own ratio.
//
//   ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
//   Checked<MathFonts> load = add_math_fonts(atlas);   // before the atlas is built
//   atlas.Build();
//   ImGuiMeasurer fonts(*load);
#include <array>

#include <imgui.h>

#include "lib/checked.h"
#include "math/text_measurer.h"

namespace ov::math {

inline constexpr std::array<float, 3> BAKED_PIXEL_SIZES = {18.0f, 25.0f, 44.0f};
inline constexpr int FAMILY_COUNT = 4;

struct MathFonts {
    // [family][bake], families in FontFamily order.
    std::array<std::array<ImFont*, BAKED_PIXEL_SIZES.size()>, FAMILY_COUNT> fonts{};
    // ImGui size per em of each family's first face.
    std::array<float, FAMILY_COUNT> size_per_em{};
};

// Adds the four families: "math" (DejaVu Serif, then Sans for what Serif lacks), "math-it"
// (Serif Italic, Serif, Sans), "math-bf" (Serif Bold, Serif, Sans) and prose (Sans), with Latin,
// Greek and the mathematical symbol blocks. Fails when a face file cannot be read.
Checked<MathFonts> add_math_fonts(ImFontAtlas& atlas);

// The glyph ranges every face is baked with (zero-terminated pairs).
const ImWchar* math_glyph_ranges();

class ImGuiMeasurer final : public TextMeasurer {
  public:
    explicit ImGuiMeasurer(const MathFonts& fonts) : fonts_(fonts) {}
    std::shared_ptr<const LaidText> lay_out(std::string_view text, FontFamily family, float size,
                                            Rgba colour) const override;

  private:
    MathFonts fonts_;
};

}  // namespace ov::math
