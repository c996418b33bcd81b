#pragma once
// The six DejaVu faces the program carries (compiled in from Debian's font files): the window's
// text and math faces, and three of them for the figures.
#include <span>
#include <string_view>

namespace ov::shell {

struct FontFace {
    std::string_view key;        // "sans", "bold", "mono", "serif", "serif-it", "serif-bf"
    std::string_view file_name;  // the Debian file it comes from
    std::string_view bytes;      // TrueType data, read-only for the whole process
};

// In the order of the keys above.
std::span<const FontFace> font_faces();
// The face of a key; the key must be one of the six.
const FontFace& font_face(std::string_view key);

}  // namespace ov::shell
