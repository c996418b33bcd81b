#pragma once
// The bar chart: one group of bars per label, one bar per series in a group. The value axis
// always holds zero unless every value is positive and they span more than a factor of 10^4 (then
// it is logarithmic). Values are written on the bars when there are at most 16 bars in all; group
// labels are thinned out to at most 14. With one series, highlighted groups stand out in the first
// colour against grey bars.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ov::figures {

struct BarSeries {
    std::string name;
    // One value per group; a missing value, or a list shorter than the groups, leaves a bar out.
    std::vector<std::optional<double>> values;
};

struct BarChartArgs {
    std::vector<std::string> group_labels;
    std::vector<BarSeries> series;
    std::vector<std::size_t> highlighted;  // group indices
    std::string x_title;
    std::string y_title;
    std::string note;
};

// The empty text when there is no group or no value at all.
std::string bar_chart(const BarChartArgs& chart);

}  // namespace ov::figures
