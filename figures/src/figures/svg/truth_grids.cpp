/*
 * Writes two SVG layouts of a boolean outcome's values: a truth table with one row per assignment,
 * and a Karnaugh map with Gray-ordered rows and columns. Both use the same helpers: rect, centred
 * table_text, cell_class for the colour and value_at for the lookup. The map cell at row q and
 * column j shows value index (gray(q) << column bits) | gray(j), which is the truth-table row of
 * that assignment.
 */
#include "figures/svg/truth_grids.h"

#include <algorithm>
#include <cmath>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/base/saturate.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/xml_escape.h"
#include "num/format_number.h"
#include "text/join.h"

namespace ov::figures {
namespace {

// Both drawings stop above 6 variables, which caps the rows at 1 << 6 = 64.
constexpr std::size_t kMostVariables = 6;

// A centred text of the table with its font size.
void table_text(std::string& out, const char* cls, double x, double y, double font,
                std::string_view text) {
    out += R"(<text class=")";
    out += cls;
    out += R"(" x=")" + one_decimal(x) + R"(" y=")" + one_decimal(y) +
           R"(" text-anchor="middle" font-size=")" + plain_number(font) + R"(">)";
    append_xml_escaped(out, text);
    out += "</text>";
}

void rect(std::string& out, const char* cls, double x, double y, double w, double h) {
    out += R"(<rect class=")";
    out += cls;
    out += R"(" x=")" + one_decimal(x) + R"(" y=")" + one_decimal(y) + R"(" width=")" +
           one_decimal(w) + R"(" height=")" + one_decimal(h) + R"("/>)";
}

// Only an exact zero takes the grey class; NaN compares unequal to 0 and gets the coloured one.
const char* cell_class(double v) {
    return v == 0.0 ? "ovp-b4" : "ovp-b";
}

// An index past the end of the list reads as no value, so short lists are allowed.
std::optional<double> value_at(const std::vector<std::optional<double>>& values, std::uint64_t i) {
    return i < values.size() ? values[i] : std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> row_bits(unsigned n, std::uint64_t r) {
    std::vector<std::uint8_t> bits;
    bits.reserve(n);
    // Counting k down from n - 1 puts the most significant bit first. Bits at position 64 or above
    // are 0 rather than an out-of-range shift. For example, n 3 and r 5 give 1, 0, 1.
    for (unsigned k = n; k-- > 0;) bits.push_back(k < 64 ? (r >> k) & 1u : 0u);
    return bits;
}

std::string bits_text(std::uint64_t value, unsigned n) {
    std::string text;
    for (std::uint8_t b : row_bits(n, value)) text += b ? '1' : '0';
    return text;
}

void truth_table_grid(std::string& out, const std::vector<std::string>& variables,
                      const std::vector<TruthColumn>& columns, std::optional<std::uint64_t> ring,
                      std::string_view note) {
    plot_note(out, note);
    const std::size_t a = variables.size();
    const std::size_t b = columns.size();
    // With no variables and no columns there is nothing to draw beyond the note already written.
    if (a > kMostVariables || a + b == 0) return;
    const std::uint64_t m = std::uint64_t{1} << a;
    const double rows = static_cast<double>(m);
    const double cols = static_cast<double>(a + b);
    // The row height covers the rows plus one header row and is capped at 24. For example, 4
    // variables give 16 rows and h = 300 / 17 = 17.6.
    const double h = std::min(300.0 / (rows + 1.0), 24.0);
    const double w = std::min(440.0 / cols, 72.0);
    // This centres the table in a band 300 high starting at y 34. For example, 2 variables give h
    // 24, a height of 120 and top 124.
    const double top = (300.0 - h * (rows + 1.0)) / 2.0 + 34.0;
    const double left = (520.0 - w * cols) / 2.0;
    // The font is 0.72 h clamped to 8..14, while the baseline offset t stays 0.72 h unclamped.
    const double font = std::min(14.0, std::max(8.0, 0.72 * h));
    const double t = 0.72 * h;
    // The cut allows about 6.8 units per character, at least 3. For example, w 72 keeps 10
    // characters.
    const std::size_t cut =
        std::max<std::size_t>(saturating_cast<std::size_t>(std::floor(w / 6.8)), 3);

    for (std::size_t k = 0; k < a + b; ++k) {
        const std::string& name = k < a ? variables[k] : columns[k - a].name;
        table_text(out, "ovp-bt", left + (static_cast<double>(k) + 0.5) * w, top + t, font,
                   truncate_chars(name, cut));
    }
    // One rule separates the variable bits from the value columns, and another runs under the
    // header row.
    const double rule_x = left + static_cast<double>(a) * w;
    out += R"(<line class="ovp-g" x1=")" + one_decimal(rule_x) + R"(" y1=")" + one_decimal(top) +
           R"(" x2=")" + one_decimal(rule_x) + R"(" y2=")" + one_decimal(top + h * (rows + 1.0)) +
           R"("/><line class="ovp-g" x1=")" + one_decimal(left) + R"(" y1=")" +
           one_decimal(top + h) + R"(" x2=")" + one_decimal(left + cols * w) + R"(" y2=")" +
           one_decimal(top + h) + R"("/>)";

    for (std::uint64_t r = 0; r < m; ++r) {
        // Row r sits in band r + 1 because band 0 is the header.
        const double y = top + static_cast<double>(r + 1) * h;
        const std::vector<std::uint8_t> bits = row_bits(static_cast<unsigned>(a), r);
        for (std::size_t k = 0; k < a; ++k) {
            table_text(out, "ovp-t", left + (static_cast<double>(k) + 0.5) * w, y + t, font,
                       bits[k] ? "1" : "0");
        }
        for (std::size_t j = 0; j < b; ++j) {
            const double x0 = left + static_cast<double>(a + j) * w;
            if (const std::optional<double> v = value_at(columns[j].values, r)) {
                rect(out, cell_class(*v), x0 + 3.0, y + 1.0, w - 6.0, h - 2.0);
                table_text(out, "ovp-bt", x0 + w / 2.0, y + t, font, format_number(*v, 4));
            } else {
                table_text(out, "ovp-t", x0 + w / 2.0, y + t, font, "-");
            }
        }
        // The ring frames the whole row, 2 wider on each side; a ring past the last row frames
        // nothing.
        if (ring && *ring == r) rect(out, "ovp-k", left - 2.0, y, cols * w + 4.0, h);
    }
}

void karnaugh_grid(std::string& out, const std::vector<std::string>& variables,
                   const std::vector<std::optional<double>>& values,
                   std::optional<std::uint64_t> ring, std::string_view note) {
    plot_note(out, note);
    const std::size_t n = variables.size();
    if (n > kMostVariables) return;
    // The first floor(n / 2) variables index the rows and the rest the columns. For example, 5
    // variables give 4 rows by 8 columns.
    const unsigned row_vars = static_cast<unsigned>(n / 2);
    const unsigned col_vars = static_cast<unsigned>(n) - row_vars;
    const std::uint64_t R = std::uint64_t{1} << row_vars;
    const std::uint64_t C = std::uint64_t{1} << col_vars;
    // The cell side fits 380 wide and 240 tall and is at most 48. For example, 4 by 8 gives 47.5,
    // and 8 by 8 gives 30.
    const double s =
        std::min({380.0 / static_cast<double>(C), 240.0 / static_cast<double>(R), 48.0});
    const double font = std::min(14.0, std::max(8.0, 0.4 * s));
    // u is the left edge that centres the columns in the 380-wide area starting at x 120.
    const double u = (380.0 - static_cast<double>(C) * s) / 2.0 + 120.0;

    const std::vector<std::string> row_names(variables.begin(), variables.begin() + row_vars);
    const std::vector<std::string> column_names(variables.begin() + row_vars, variables.end());
    out += R"(<text class="ovp-l" x=")" + one_decimal(u + static_cast<double>(C) * s / 2.0) +
           R"(" y="48" text-anchor="middle">)";
    append_xml_escaped(out, join(column_names, " "));
    out += R"(</text><text class="ovp-l" x=")" + one_decimal(u - 40.0) +
           R"(" y="68.0" text-anchor="end">)";
    append_xml_escaped(out, join(row_names, " "));
    out += "</text>";

    for (std::uint64_t i = 0; i < C; ++i) {
        out += R"(<text class="ovp-lt" x=")" + one_decimal(u + (static_cast<double>(i) + 0.5) * s) +
               R"(" y="68.0" text-anchor="middle">)" + bits_text(gray_code(i), col_vars) +
               "</text>";
    }
    for (std::uint64_t q = 0; q < R; ++q) {
        const double y0 = 74.0 + static_cast<double>(q) * s;
        out += R"(<text class="ovp-lt" x=")" + one_decimal(u - 6.0) + R"(" y=")" +
               one_decimal(y0 + s / 2.0 + 4.0) + R"(" text-anchor="end">)" +
               bits_text(gray_code(q), row_vars) + "</text>";
        for (std::uint64_t j = 0; j < C; ++j) {
            const double x0 = u + static_cast<double>(j) * s;
            // For example, q 2 (Gray 3) and j 3 (Gray 2) with 3 column variables give index (3 <<
            // 3) | 2 = 26.
            const std::uint64_t index = (gray_code(q) << col_vars) | gray_code(j);
            if (const std::optional<double> v = value_at(values, index)) {
                rect(out, cell_class(*v), x0, y0, s - 2.0, s - 2.0);
                table_text(out, "ovp-bt", x0 + s / 2.0 - 1.0, y0 + s / 2.0 + 0.35 * font, font,
                           format_number(*v, 4));
            } else {
                // A cell without value gets class ovp-f and no number.
                rect(out, "ovp-f", x0, y0, s - 2.0, s - 2.0);
            }
            if (ring && *ring == index) rect(out, "ovp-k", x0 - 2.0, y0 - 2.0, s + 2.0, s + 2.0);
        }
    }
}

}  // namespace ov::figures
