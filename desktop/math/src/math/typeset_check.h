#pragma once
// The self-test's probe of one formula: does the tree typeset at `size` into a non-empty, finite
// box? It checks the tree's shape first, lays it out in display style and keeps only the box's
// extent.
#include <string>

#include "json/json_value.h"
#include "lib/checked.h"
#include "math/text_measurer.h"

namespace ov::math {

struct BoxExtent {
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

// The box's extent, or the shape check's message, or "empty or not finite: {w} x {a}+{d}".
Checked<BoxExtent> selftest_typeset_check(const TextMeasurer& fonts, const JsonValue& node,
                                          float size);

// A single-precision value in plain decimal notation, the shortest that reads back to it ("NaN",
// "inf" and "-inf" for the special values).
std::string float_plain_text(float x);

}  // namespace ov::math
