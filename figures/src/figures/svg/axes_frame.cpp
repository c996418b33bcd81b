/*
 * Appends the shared SVG chart frame to the caller's string, in fixed plot coordinates. The plot
 * area spans x 96 to 504 and y 44 to 278. Tick positions come from nice_ticks and are placed
 * through each axis's map. An absent axis draws no grid or labels for that direction.
 */
#include "figures/svg/axes_frame.h"

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/svg/nice_ticks.h"
#include "figures/svg/xml_escape.h"
#include "num/format_number.h"

namespace ov::figures {

void plot_note(std::string& out, std::string_view note) {
    if (note.empty()) return;
    out += R"(<text class="ovp-mt" x="96" y="20">)";
    append_xml_escaped(out, note);
    out += "</text>";
}

void axes_frame(std::string& out, const std::optional<PlotAxis>& x,
                const std::optional<PlotAxis>& y, std::string_view x_title,
                std::string_view y_title, std::string_view note) {
    if (x) {
        for (double v : nice_ticks(*x)) {
            const std::string at = one_decimal(x->map(v));
            // Vertical grid lines run the full plot height, and each label sits under the plot at
            // y 298.
            out += R"(<line class="ovp-g" x1=")" + at + R"(" y1="44" x2=")" + at +
                   R"(" y2="278"/><text class="ovp-t" x=")" + at +
                   R"(" y="298" text-anchor="middle">)";
            append_xml_escaped(out, format_number(v, 4));
            out += "</text>";
        }
    }
    if (y) {
        for (double v : nice_ticks(*y)) {
            const double at = y->map(v);
            const std::string line_y = one_decimal(at);
            out += R"(<line class="ovp-g" x1="96" y1=")" + line_y + R"(" x2="504" y2=")" + line_y +
                   R"("/><text class="ovp-t" x="90" y=")" + one_decimal(at + 5) +
                   R"(" text-anchor="end">)";
            append_xml_escaped(out, format_number(v, 4));
            out += "</text>";
        }
    }
    // The frame is appended after the grid lines, so it is drawn on top of them.
    out += R"(<rect class="ovp-f" x="96" y="44" width="408" height="234"/>)";
    if (!x_title.empty()) {
        // 300 and 161 are the centres of the plot area across (96 + 204) and up (44 + 117).
        out += R"(<text class="ovp-l" x="300.0" y="326" text-anchor="middle">)";
        append_xml_escaped(out, truncate_chars(x_title, 62));
        out += "</text>";
    }
    if (!y_title.empty()) {
        out +=
            R"x(<text class="ovp-l" transform="translate(16,161.0) rotate(-90)" text-anchor="middle">)x";
        append_xml_escaped(out, truncate_chars(y_title, 34));
        out += "</text>";
    }
    plot_note(out, note);
}

}  // namespace ov::figures
