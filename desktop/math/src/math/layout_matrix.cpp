// Matrices: cells in text style on a grid centred on the math axis, between drawn delimiters.
// Rows may differ in length; a short row leaves holes.
#include <algorithm>

#include "math/math_layout.h"

namespace ov::math {
namespace {

float column_gap(std::string_view alignment, std::size_t column, float size) {
    if (alignment == "l") return 1.0f * size;
    // "rl" pairs columns, right-aligned then left-aligned, like the two sides of an equation.
    if (alignment == "rl") return column % 2 == 0 ? 1.0f * size : 0.0f;
    return 0.8f * size;
}

// Where a cell sits within its column: flush left for "l"; in "rl", even columns align right and
// odd ones left; any other alignment centres the cell.
float cell_offset(std::string_view alignment, std::size_t column, float column_width,
                  float cell_width) {
    if (alignment == "l") return 0.0f;
    if (alignment == "rl") return column % 2 == 0 ? column_width - cell_width : 0.0f;
    return (column_width - cell_width) / 2.0f;
}

}  // namespace

MathBox layout_matrix(const MathContext& ctx, const JsonValue& rows, std::string_view left,
                      std::string_view right, std::string_view alignment, float size,
                      float base_size) {
    // Cells keep the given size and are never set in display style.
    const MathStyle cell_style{size, base_size, false};
    std::vector<std::vector<MathBox>> cells;
    // If rows is not an array, the result is an empty grid. A row that is not an array becomes an
    // empty row, which still takes a row's minimum height below.
    if (rows.is_array())
        for (const JsonValue& row : rows.as_array()) {
            std::vector<MathBox>& laid = cells.emplace_back();
            if (row.is_array())
                for (const JsonValue& cell : row.as_array())
                    laid.push_back(layout_node(ctx, cell, cell_style));
        }
    const std::size_t n = cells.size();
    std::size_t c = 0;
    // The column count is that of the longest row; shorter rows leave their trailing columns
    // empty.
    for (const auto& row : cells) c = std::max(c, row.size());

    std::vector<float> cw(c, 0.0f);
    std::vector<float> ra(n), rd(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Each row reaches at least 0.7 em above and 0.2 em below its baseline, so rows of small
        // or empty cells keep an even pitch.
        ra[i] = 0.7f * size;
        rd[i] = 0.2f * size;
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            cw[j] = max_of(cw[j], cells[i][j].width);
            ra[i] = max_of(ra[i], cells[i][j].ascent);
            rd[i] = max_of(rd[i], cells[i][j].descent);
        }
    }
    const float row_gap = 0.28f * size;
    float h = 0;
    for (std::size_t i = 0; i < n; ++i) h += ra[i] + rd[i];
    if (n > 0) h += static_cast<float>(n - 1) * row_gap;
    // Centres the grid on the math axis. For example, two minimum rows at size 20 give h = 18 + 18
    // + 5.6 = 41.6, so the top lies AXIS_HEIGHT * 20 + 20.8 above the baseline.
    const float top = AXIS_HEIGHT * size + h / 2.0f;

    std::vector<float> x(c, 0.0f);
    float width = 0;
    for (std::size_t j = 0; j < c; ++j) {
        x[j] = width;
        width += cw[j];
        // No gap follows the last column.
        if (j + 1 < c) width += column_gap(alignment, j, size);
    }

    MathBox m;
    m.width = width;
    float y = -top;
    for (std::size_t i = 0; i < n; ++i) {
        // y is the row's top edge; its cells share a baseline ra[i] below it.
        const float baseline = y + ra[i];
        for (std::size_t j = 0; j < cells[i].size(); ++j) {
            MathBox& cell = cells[i][j];
            const float o = cell_offset(alignment, j, cw[j], cell.width);
            place_box(m, std::move(cell), x[j] + o, baseline);
        }
        y += ra[i] + rd[i] + row_gap;
    }
    // max keeps the extent of any cell that reaches past the grid's nominal top or bottom.
    m.ascent = max_of(m.ascent, top);
    m.descent = max_of(m.descent, h - top);
    if (left.empty() && right.empty()) return m;

    const auto delimiter = [&](std::string_view text) {
        if (text.empty()) return MathBox{};
        // Each delimiter reaches 0.06 em beyond the grid above and below.
        return stretchy_delimiter(ctx.fonts, ctx.colour, text, m.ascent + 0.06f * size,
                                  m.descent + 0.06f * size, size);
    };
    MathBox l = delimiter(left);
    MathBox r = delimiter(right);
    const float space = 0.18f * size;
    const float lw = l.width, mw = m.width, rw = r.width;
    MathBox row;
    place_box(row, std::move(l), 0.0f, 0.0f);
    place_box(row, std::move(m), lw + space, 0.0f);
    place_box(row, std::move(r), lw + space + mw + space, 0.0f);
    // Set explicitly as both delimiters, the matrix and a 0.18 em space on each side. A missing
    // delimiter is an empty box of zero width, yet its space is still added.
    row.width = lw + space + mw + space + rw;
    return row;
}

}  // namespace ov::math
