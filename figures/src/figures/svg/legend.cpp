/*
 * Writes the legend swatches and labels from right to left. It walks the items from the last one,
 * so the last labelled item sits rightmost, ending at x 504, and it stops after four labelled
 * items.
 */
#include "figures/svg/legend.h"

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/svg/xml_escape.h"

namespace ov::figures {

void legend_entry(std::string& out, const std::vector<LegendItem>& items) {
    double x = 504.0;
    int written = 0;
    // Counting down with i-- > 0 visits index 0 last and never wraps the unsigned index below
    // zero.
    for (std::size_t i = items.size(); i-- > 0 && written < 4;) {
        const LegendItem& item = items[i];
        if (item.label.empty()) continue;
        const std::string label = truncate_chars(item.label, 22);
        // Each entry takes 7 units per character plus 22 for the swatch and gap. For example, a
        // 5-character label moves x left by 57, from 504 to 447, and the text starts 16 further
        // right.
        x -= static_cast<double>(count_chars(label)) * 7.0 + 22.0;
        out += R"(<rect class=")";
        append_xml_escaped(out, item.swatch_class);
        out += R"(" x=")" + one_decimal(x) +
               R"(" y="28" width="12" height="10"/><text class="ovp-lt" x=")" +
               one_decimal(x + 16.0) + R"(" y="37">)";
        append_xml_escaped(out, label);
        out += "</text>";
        ++written;
    }
}

}  // namespace ov::figures
