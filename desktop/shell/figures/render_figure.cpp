/*
 * Turns one SVG document into straight-alpha pixels. The attribute guard bounds its numbers, the
 * dark theme lightens three greys, and this thread's font map is pointed at the program's fonts.
 * librsvg then draws the document onto a Cairo surface sized from its intrinsic size times the
 * scale, and the premultiplied surface is converted to RGBA. Any failure along the way gives null,
 * never a partial image.
 */
#include "shell/figures/render_figure.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>

#include "shell/figures/figure_fonts.h"
#include "shell/figures/svg_guard.h"
#include "shell/figures/unpremultiply.h"

namespace ov::shell {
namespace {

// Caps each pixel side, so the int casts for Cairo always fit and every side stays within the 1 to
// 4096 that FigurePixels promises.
constexpr std::uint32_t kMaxSide = 4096;

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes just past each inserted text, so a replacement is never scanned again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Releases the handle on every return path below; a null handle from a failed parse is skipped.
struct HandleOwner {
    RsvgHandle* handle;
    ~HandleOwner() {
        if (handle) g_object_unref(handle);
    }
};

// Cairo gives an error surface rather than null when creation fails, and that surface is destroyed
// here too.
struct SurfaceOwner {
    cairo_surface_t* surface;
    ~SurfaceOwner() { cairo_surface_destroy(surface); }
};

}  // namespace

// Each grey is replaced everywhere before the next one is looked for; the match is case-sensitive,
// so "#85828F" stays as it is.
std::string recolour_for_dark(std::string_view svg) {
    std::string text(svg);
    replace_all(text, "#85828f", "#b4b1bf");
    replace_all(text, "#7f7c8a", "#b9b6c4");
    replace_all(text, "#8a8794", "#a19eac");
    return text;
}

std::uint32_t pixel_side(float document_side, float scale) {
    const float side = std::ceil(document_side * scale);
    std::uint32_t pixels = 0;
    // The float constant rounds to 2^32, so anything at or above it saturates here before the cast
    // could overflow. For example, 3000 at scale 2 gives 6000 and is cut to 4096.
    if (side >= 4294967295.0f) {
        pixels = 4294967295u;
    } else if (side > 0.0f) {  // false for NaN and negatives
        pixels = static_cast<std::uint32_t>(side);
    }
    // NaN, negative or zero sizes end up as one pixel. 0.1 at scale 0.5 rounds up to 1 on its own.
    if (pixels == 0) return 1;
    return pixels > kMaxSide ? kMaxSide : pixels;
}

std::shared_ptr<const FigurePixels> render_figure(std::string_view svg, bool dark, float scale) {
    // An empty document gives null before any fonts are set up.
    if (svg.empty()) return nullptr;
    std::string text = guard_svg_attributes(svg);
    if (dark) text = recolour_for_dark(text);
    // Must come before librsvg lays out any text, because Pango's font map is per thread.
    use_figure_fonts_on_this_thread();

    GError* error = nullptr;
    HandleOwner owner{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                text.size(), &error)};
    // The error text is dropped; success is judged by the handle alone.
    if (error) g_error_free(error);
    if (!owner.handle) return nullptr;
    double doc_width = 0.0, doc_height = 0.0;
    // A document whose size can't be resolved to pixels gives null.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(owner.handle, &doc_width, &doc_height))
        return nullptr;

    const std::uint32_t width = pixel_side(static_cast<float>(doc_width), scale);
    const std::uint32_t height = pixel_side(static_cast<float>(doc_height), scale);
    SurfaceOwner surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width),
                                                    static_cast<int>(height))};
    if (cairo_surface_status(surface.surface) != CAIRO_STATUS_SUCCESS) return nullptr;
    cairo_t* cr = cairo_create(surface.surface);
    // The viewport stays in document units and the scale is applied to the context, so a 520 by
    // 340 document at scale 2 fills 1040 by 680 pixels.
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0.0, 0.0, doc_width, doc_height};
    const gboolean drawn = rsvg_handle_render_document(owner.handle, cr, &viewport, &error);
    if (error) g_error_free(error);
    cairo_destroy(cr);
    if (!drawn) return nullptr;
    // Flushes pending drawing before the raw bytes are read directly.
    cairo_surface_flush(surface.surface);

    auto pixels = std::make_shared<FigurePixels>();
    pixels->width = width;
    pixels->height = height;
    // Cairo's stride can exceed width times 4, so it is passed on rather than assumed.
    pixels->rgba = unpremultiply_argb32(
        cairo_image_surface_get_data(surface.surface), width, height,
        static_cast<std::size_t>(cairo_image_surface_get_stride(surface.surface)));
    return pixels;
}

}  // namespace ov::shell
