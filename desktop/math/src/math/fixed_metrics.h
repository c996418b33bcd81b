#pragma once
// A measurer with fixed metrics, for tests and benchmarks that need layout without real fonts:
// every character advances 0.5 em and a text's first baseline lies 0.8 em below its top.
#include "math/text_measurer.h"

namespace ov::math {

class FixedMetrics final : public TextMeasurer {
  public:
    static constexpr float ADVANCE = 0.5f;   // em per character
    static constexpr float BASELINE = 0.8f;  // em below the top

    std::shared_ptr<const LaidText> lay_out(std::string_view text, FontFamily family, float size,
                                            Rgba colour) const override;
};

}  // namespace ov::math
