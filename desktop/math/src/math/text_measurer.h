#pragma once
// What the typesetter needs of the GUI toolkit's fonts: one unwrapped line of text in a font
// family at a size and a colour, with its advance width and the baseline of its first glyph.
// The ImGui fonts implement it for the window; tests use fixed metrics.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ov::math {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// "math" upright serif, "math-it" serif italic, "math-bf" serif bold (each falling back to the
// other serif faces and then the sans face), and the window's proportional family for prose.
enum class FontFamily : std::uint8_t { Math, MathItalic, MathBold, Prose };

// A laid-out line of text, shared read-only by the boxes that hold it and by the painter.
struct LaidText {
    const void* font = nullptr;  // the measurer's own handle of the face it measured with
    FontFamily family = FontFamily::Math;
    float size = 0;       // the size asked for: 1 em, in points
    float draw_size = 0;  // the size to hand the toolkit's painter for that em with this face
    Rgba colour;
    std::string text;
    float width = 0;                 // advance width of the line
    std::optional<float> baseline;  // first glyph's baseline below the top; absent without glyphs
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual std::shared_ptr<const LaidText> lay_out(std::string_view text, FontFamily family,
                                                    float size, Rgba colour) const = 0;
};

}  // namespace ov::math
