/*
 * Plain arithmetic on widths: column counts, field widths and the central column's width and
 * margin, each a function of the widths passed in, with no drawing.
 */
#include "window/layout_rules.h"

#include <algorithm>
#include <cmath>

namespace ov::window {
namespace {

// The negated test sends NaN as well as widths under one column to 1; e.g. 800 / 330 floors to 2,
// and 1200 / 330 to 3, the cap.
std::size_t columns(float width, float per_column) {
    const float n = std::floor(width / per_column);
    if (!(n >= 1.0f)) return 1;
    return n >= 3.0f ? 3 : static_cast<std::size_t>(n);
}

}  // namespace

std::size_t form_columns(float available_width) {
    return columns(available_width, 330.0f);
}

std::size_t figures_per_row(float available_width) {
    return available_width >= 900.0f ? 2 : 1;
}

std::size_t overview_columns(float available_width) {
    return columns(available_width, 360.0f);
}

float unit_field_width(std::string_view unit_hint) {
    return unit_hint.empty() || unit_hint == "1" ? 0.0f : 96.0f;
}

float value_field_width(float cell_width, std::string_view unit_hint) {
    return std::max(cell_width - unit_field_width(unit_hint) - 8.0f, 60.0f);
}

float clamp_side_width(float wanted, float available) {
    return std::min(std::min(std::max(wanted, 250.0f), 560.0f), available);
}

float column_width(float available) {
    return std::min(available - 14.0f, 1180.0f);
}

float column_margin(float available) {
    const float margin = std::max((available - column_width(available)) * 0.5f, 0.0f);
    // Rounds to a 1/32-point step; e.g. 1300 available gives a 1180 column and a margin of 60.
    return std::round(margin * 32.0f) / 32.0f;
}

}  // namespace ov::window
