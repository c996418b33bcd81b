#pragma once
// SVG path data of a curve: "M" or "L", the pixel x and y with one decimal, one blank after each
// point, trailing blank removed.
//
// The pen lifts at a missing point, at a point that cannot be drawn (a coordinate that is not
// finite; a value that is not positive on a logarithmic axis) and, so that a pole is not joined
// across, where y changes sign between two drawn points while the pixel height jumps by more than
// 140.4 (0.6 of the plot height).
#include <optional>
#include <string>
#include <vector>

#include "figures/svg/plot_axis.h"

namespace ov::figures {

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};
using MaybePoint = std::optional<PlotPoint>;

std::string path_points(const std::vector<MaybePoint>& points, const PlotAxis& x,
                        const PlotAxis& y);

}  // namespace ov::figures
