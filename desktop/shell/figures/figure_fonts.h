#pragma once
// The rasteriser's fonts: DejaVu Sans, Sans Bold and Sans Mono from the program's own font data,
// and nothing else of the system. "serif" and "sans-serif" resolve to DejaVu Sans, "monospace" to
// DejaVu Sans Mono, and any family no face has falls back to DejaVu Sans.
//
// The text of an SVG is laid out by Pango over fontconfig. One private fontconfig configuration
// holds the three faces (handed to it as in-memory files, never written to disk); Pango's default
// font map is per thread, so each rendering thread installs a font map over that configuration
// before its first figure.
namespace ov::shell {

// Builds the configuration on first use (once per process) and makes this thread's default font
// map use it (once per thread). Safe to call from any thread, any number of times.
void use_figure_fonts_on_this_thread();

}  // namespace ov::shell
