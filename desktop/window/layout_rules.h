#pragma once
// The window's layout arithmetic: columns and widths, apart from any drawing so that tests can
// check them.
#include <cstddef>
#include <string_view>

namespace ov::window {

// Form columns: floor(width / 330), at least 1, at most 3 (NaN or negative: 1).
std::size_t form_columns(float available_width);
// Figures side by side: 2 from 900 points of width, else 1.
std::size_t figures_per_row(float available_width);
// Overview topic columns: floor(width / 360), at least 1, at most 3.
std::size_t overview_columns(float available_width);
// A value field's width: the cell less the unit field (96 when the unit hint is neither empty nor
// "1") less 8, at least 60.
float unit_field_width(std::string_view unit_hint);
float value_field_width(float cell_width, std::string_view unit_hint);
// The side panel's width: 250 to 560, never more than the window gives.
float clamp_side_width(float wanted, float available);
// The central column: its width and the margin before it.
float column_width(float available);
float column_margin(float available);

}  // namespace ov::window
