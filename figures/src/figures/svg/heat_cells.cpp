/*
 * Draws a matrix as a grid of square SVG cells. The note is written first. Each cell's class shows
 * the sign, and its fill opacity scales with the magnitude relative to the largest finite one.
 * Numbers are written inside the cells when there are few enough, and thinned row and column
 * labels are added along the left and bottom.
 */
#include "figures/svg/heat_cells.h"

#include <algorithm>
#include <cmath>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/base/saturate.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/xml_escape.h"
#include "num/format_number.h"

namespace ov::figures {

std::string heat_cells(const std::vector<std::vector<double>>& rows,
                       const std::vector<std::string>& row_labels,
                       const std::vector<std::string>& column_labels, std::string_view note) {
    std::string out;
    plot_note(out, note);
    // With no rows or an empty first row, only the note is returned.
    if (rows.empty() || rows.front().empty()) return out;
    const std::size_t n_rows = rows.size();
    // The column count comes from the first row, but each row draws its own length below.
    const std::size_t n_cols = rows.front().size();
    const double R = static_cast<double>(n_rows);
    const double C = static_cast<double>(n_cols);
    // The cell side fits the grid into a 394 by 254 area, at most 70. For example, 3 rows by 5
    // columns give min(78.8, 84.7, 70) = 70.
    const double f = std::min({394.0 / C, 254.0 / R, 70.0});
    double largest = 0.0;
    for (const auto& row : rows) {
        for (double v : row) {
            if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
        }
    }
    const double fs = std::min(std::max(f * 0.32, 8.0), 14.0);
    // The grid is centred in the 394-wide band that starts at x 110.
    const double x0 = (394.0 - f * C) / 2.0 + 110.0;
    const bool values = n_rows * n_cols <= 144;

    for (std::size_t r = 0; r < n_rows; ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const double v = rows[r][c];
            const double X = static_cast<double>(c) * f + x0;
            const double Y = static_cast<double>(r) * f + 52.0;
            if (!std::isfinite(v)) {
                // A non-finite cell is drawn as an outline only, with no fill and no number.
                out += R"(<rect class="ovp-f" x=")" + one_decimal(X) + R"(" y=")" + one_decimal(Y) +
                       R"(" width=")" + one_decimal(f) + R"(" height=")" + one_decimal(f) +
                       R"("/>)";
                continue;
            }
            // Opacity runs from 0.12 for zero to 0.90 for the largest magnitude, so small values
            // stay faintly visible.
            const double opacity = largest > 0.0 ? std::fabs(v) * 0.78 / largest + 0.12 : 0.12;
            out += R"(<rect class=")" + std::string(v < 0.0 ? "ovp-hn" : "ovp-hp") + R"(" x=")" +
                   one_decimal(X) + R"(" y=")" + one_decimal(Y) + R"(" width=")" +
                   one_decimal(f - 1.0) + R"(" height=")" + one_decimal(f - 1.0) +
                   R"(" fill-opacity=")" + two_decimals(opacity) + R"("/>)";
            if (values) {
                out += R"(<text class="ovp-ht" x=")" + one_decimal(X + f / 2.0) + R"(" y=")" +
                       one_decimal(Y + f / 2.0 + 0.35 * fs) +
                       R"(" text-anchor="middle" font-size=")" + plain_number(fs) + R"(">)";
                append_xml_escaped(out, format_number(v, 3));
                out += "</text>";
            }
        }
    }

    const double lf = std::max(std::min(f * 0.6, 12.0), 8.0);
    // This is a ceiling division, so at most 16 row and 16 column labels are written. For example,
    // 40 rows give a step of 3.
    const std::size_t row_step = std::max<std::size_t>((n_rows + 15) / 16, 1);
    const std::size_t col_step = std::max<std::size_t>((n_cols + 15) / 16, 1);
    for (std::size_t k = 0; k < row_labels.size(); k += row_step) {
        out += R"(<text class="ovp-lt" x=")" + one_decimal(x0 - 5.0) + R"(" y=")" +
               one_decimal((static_cast<double>(k) + 0.5) * f + 56.0) +
               R"(" text-anchor="end" font-size=")" + plain_number(lf) + R"(">)";
        append_xml_escaped(out, truncate_chars(row_labels[k], 10));
        out += "</text>";
    }
    const std::size_t kept = std::clamp<std::size_t>(
        saturating_cast<std::size_t>(std::floor(f * static_cast<double>(col_step) / 7.5)), 2, 8);
    for (std::size_t k = 0; k < column_labels.size(); k += col_step) {
        out += R"(<text class="ovp-lt" x=")" +
               one_decimal((static_cast<double>(k) + 0.5) * f + x0) + R"(" y=")" +
               one_decimal(R * f + 67.0) + R"(" text-anchor="middle" font-size=")" +
               plain_number(lf) + R"(">)";
        append_xml_escaped(out, keep_tail(column_labels[k], kept));
        out += "</text>";
    }
    return out;
}

}  // namespace ov::figures
