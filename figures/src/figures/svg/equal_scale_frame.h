#pragma once
// The frame of the plane figures (networks at coordinates, plane points, complex roots): one
// data unit is as long across as up, so shapes keep their true proportions in the 408 x 234 plot
// area.
//
// Over the values to show, s = max(x span, y span, 1e-300); each range is centred on its midpoint
// with the half-range 0.58 s up and 0.58 s * 408 / 234 across. A range whose lower end is not
// below its upper end, or whose width is not finite, is widened on both sides by 1 when its lower
// end is 0, else by 0.1 |lower end|. A NaN never counts; without any value the frame is centred
// on 0.
#include <utility>
#include <vector>

#include "figures/svg/plot_axis.h"

namespace ov::figures {

std::pair<PlotAxis, PlotAxis> equal_scale_frame(const std::vector<double>& xs,
                                                const std::vector<double>& ys);

}  // namespace ov::figures
