#pragma once
// Rasterising one figure document: the attribute guard, the dark theme's lighter greys, the SVG
// rasteriser (librsvg with the program's own fonts; no base location, so a document can load
// nothing from outside), and straight-alpha pixels of at most 4096 on a side.
//
//   std::shared_ptr<const FigurePixels> image = render_figure(svg, /*dark=*/false, 2.0f);
//   // a 520 x 340 document gives 1040 x 680 pixels; null when the document does not draw
// Safe on several threads at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shell/figures/figure_image.h"

namespace ov::shell {

std::shared_ptr<const FigurePixels> render_figure(std::string_view svg, bool dark, float scale);

// The three greys of the figure style sheet replaced by lighter ones (case-sensitive, in order).
std::string recolour_for_dark(std::string_view svg);

// ceil(side * scale) in f32, saturated to 0..2^32-1 (NaN and negatives give 0), then 0 -> 1 and
// anything above 4096 -> 4096.
std::uint32_t pixel_side(float document_side, float scale);

}  // namespace ov::shell
