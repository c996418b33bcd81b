#pragma once
// The legend above the plot: swatch and label per item, right-aligned at x 504 with the last item
// rightmost. Items without a label are left out; with more than four labelled items only the last
// four appear. Labels are cut to 22 characters.
#include <string>
#include <vector>

namespace ov::figures {

struct LegendItem {
    std::string label;
    std::string swatch_class;
};

void legend_entry(std::string& out, const std::vector<LegendItem>& items);

}  // namespace ov::figures
