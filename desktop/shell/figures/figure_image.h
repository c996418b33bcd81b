#pragma once
// A figure as the desktop keeps it: the engine's four texts and, when it could be drawn, its
// pixels. The pixels never change once made and are shared between copies of the record and
// between threads (a worker makes them, the window shows them).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ov::shell {

// Straight (not premultiplied) RGBA, rows top to bottom, 4 bytes a pixel; each side 1 to 4096.
struct FigurePixels {
    std::vector<std::uint8_t> rgba;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct FigureImage {
    std::string slug;
    std::string title;
    std::string caption;
    std::string svg;  // as the engine wrote it: a theme switch draws it again from this
    std::shared_ptr<const FigurePixels> image;  // null when drawing failed
};

}  // namespace ov::shell
