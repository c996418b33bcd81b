/*
 * Builds a LaidText from the character count alone and leaves draw_size equal to size. For
 * example, 4 characters at size 20 are 40 wide, with the baseline at 16; empty text gets no
 * baseline.
 */
#include "math/fixed_metrics.h"

#include "math/letter_classes.h"

namespace ov::math {

std::shared_ptr<const LaidText> FixedMetrics::lay_out(std::string_view text, FontFamily family,
                                                      float size, Rgba colour) const {
    auto laid = std::make_shared<LaidText>();
    laid->family = family;
    laid->size = size;
    laid->draw_size = size;
    laid->colour = colour;
    laid->text = std::string(text);
    laid->width = static_cast<float>(character_count(text)) * ADVANCE * size;
    if (!text.empty()) laid->baseline = BASELINE * size;
    return laid;
}

}  // namespace ov::math
