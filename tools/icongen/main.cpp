// icongen: draws the program's icon, a 256 x 256 RGBA PNG: a water drop over a rounded tile in
// the program's accent colour, with a wave through the drop and a leaf beside it.
#include <cairo.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kSize = 256;
constexpr double kPi = 3.14159265358979323846;

void rounded_square(cairo_t* cr, double x, double y, double side, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A drop: a circle below and its two tangents from the tip above.
void drop(cairo_t* cr, double cx, double cy, double r, double tip_y) {
    const double theta = std::acos(r / (cy - tip_y));  // from straight up to a tangent point
    cairo_move_to(cr, cx, tip_y);
    cairo_arc(cr, cx, cy, r, -kPi / 2 + theta, 3 * kPi / 2 - theta);
    cairo_close_path(cr);
}

void draw(cairo_t* cr) {
    // The tile.
    cairo_pattern_t* tile = cairo_pattern_create_linear(0, 0, kSize, kSize);
    cairo_pattern_add_color_stop_rgb(tile, 0.0, 1.0, 0.361, 0.576);    // #ff5c93
    cairo_pattern_add_color_stop_rgb(tile, 1.0, 0.561, 0.118, 0.310);  // #8f1e4f
    rounded_square(cr, 12, 12, kSize - 24, 56);
    cairo_set_source(cr, tile);
    cairo_fill(cr);
    cairo_pattern_destroy(tile);

    // The drop, white, with a soft shadow.
    cairo_save(cr);
    cairo_translate(cr, 0, 5);
    drop(cr, 122, 150, 64, 38);
    cairo_set_source_rgba(cr, 0.2, 0.02, 0.1, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
    drop(cr, 122, 150, 64, 38);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);

    // A wave across the drop, clipped to it.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.878, 0.188, 0.435);  // #e0306f
    cairo_move_to(cr, 40, 162);
    cairo_curve_to(cr, 80, 136, 104, 188, 142, 160);
    cairo_curve_to(cr, 170, 140, 190, 150, 210, 158);
    cairo_line_to(cr, 210, 230);
    cairo_line_to(cr, 40, 230);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 62, 190);
    cairo_curve_to(cr, 92, 174, 112, 204, 146, 186);
    cairo_curve_to(cr, 162, 178, 176, 180, 190, 186);
    cairo_stroke(cr);
    cairo_restore(cr);

    // A leaf at the drop's right shoulder.
    cairo_save(cr);
    cairo_translate(cr, 188, 86);
    cairo_rotate(cr, -0.6);
    cairo_move_to(cr, 0, 26);
    cairo_curve_to(cr, -22, 8, -16, -20, 0, -30);
    cairo_curve_to(cr, 16, -20, 22, 8, 0, 26);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.239, 0.839, 0.608);  // #3dd69b
    cairo_fill(cr);
    cairo_move_to(cr, 0, 22);
    cairo_line_to(cr, 0, -20);
    cairo_set_source_rgba(cr, 0.05, 0.35, 0.22, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: icongen <output.png>\n", stderr);
        return 2;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "icongen: %s\n", cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
