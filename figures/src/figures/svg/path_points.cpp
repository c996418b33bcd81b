/*
 * Turns a sequence of optional points into SVG path data. A pen state carried across the points
 * decides between M (start a piece) and L (continue it). The last drawn point is remembered even
 * across gaps for the sign-change test.
 */
#include "figures/svg/path_points.h"

#include <cmath>

#include "figures/base/number_text.h"

namespace ov::figures {

std::string path_points(const std::vector<MaybePoint>& points, const PlotAxis& x,
                        const PlotAxis& y) {
    std::string out;
    bool pen_down = false;
    bool drawn_before = false;
    double last_y = 0.0;
    double last_pixel_y = 0.0;
    for (const MaybePoint& p : points) {
        if (!p || (x.log && !(p->x > 0.0)) || (y.log && !(p->y > 0.0))) {
            pen_down = false;
            continue;
        }
        const double px = x.map(p->x);
        const double py = y.map(p->y);
        if (!std::isfinite(px) || !std::isfinite(py)) {
            pen_down = false;
            continue;
        }
        char letter = pen_down ? 'L' : 'M';
        // The product is negative only when the two y values have strictly opposite signs. For
        // example, y going from 5 to -5 with a pixel jump of 200 starts a new piece.
        if (drawn_before && last_y * p->y < 0.0 && std::fabs(py - last_pixel_y) > 140.4) {
            letter = 'M';
        }
        out += letter;
        out += one_decimal(px);
        out += ',';
        out += one_decimal(py);
        out += ' ';
        pen_down = true;
        drawn_before = true;
        last_y = p->y;
        last_pixel_y = py;
    }
    // This drops the trailing blank; when nothing was drawable the result stays empty.
    if (!out.empty()) out.pop_back();
    return out;
}

}  // namespace ov::figures
