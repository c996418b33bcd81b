#pragma once
// The frame every chart shares: grid lines and tick labels of the given axes, the plot frame,
// the axis titles and the note line at the top left.
#include <optional>
#include <string>
#include <string_view>

#include "figures/svg/plot_axis.h"

namespace ov::figures {

// Appends the note line (class "ovp-mt" at x 96, y 20); nothing for an empty note.
void plot_note(std::string& out, std::string_view note);

// Appends, in this order: per x tick a vertical grid line and its label under the plot; per y
// tick a horizontal grid line and its label left of the plot; the frame; the x title (cut to 62
// characters) centred under the plot; the y title (cut to 34) rotated along the left edge; the
// note. Empty titles write nothing.
void axes_frame(std::string& out, const std::optional<PlotAxis>& x,
                const std::optional<PlotAxis>& y, std::string_view x_title,
                std::string_view y_title, std::string_view note);

}  // namespace ov::figures
