#pragma once
// Labels made of styled runs: each run has its own font, size, colour, vertical alignment and
// slant, and the runs wrap together as one text at word boundaries. ImGui draws one font per text
// item and nothing finer, so the runs are laid out here and painted on the window's draw list.
//
//   ui::rich_text({{"C", mono, 17, accent, Align::Bottom}, {" = ", mono, 17, muted, Align::Bottom},
//                  {"4.54e-08", bold, 19, ink, Align::Bottom}}, wrap_width);
#include <imgui.h>

#include <string>
#include <string_view>
#include <vector>

namespace ov::ui {

enum class Align { Top, Centre, Bottom };

struct TextRun {
    std::string text;
    ImFont* font = nullptr;  // null: the current font
    float size = 0;          // 0: the current font size
    ImU32 colour = 0;        // 0: the style's text colour
    Align align = Align::Bottom;
    bool italics = false;  // slanted by a quarter of the height above the baseline
};

struct RichTextResult {
    ImVec2 min, max;
    bool hovered = false;
};

// Lays out and draws the runs as one item, wrapped at `wrap_width` (0 or less: no wrapping); a
// hover text is shown while the mouse rests on it when `tooltip` is not empty.
RichTextResult rich_text(const std::vector<TextRun>& runs, float wrap_width,
                         std::string_view tooltip = {});
// The size the runs take, without drawing.
ImVec2 measure_rich_text(const std::vector<TextRun>& runs, float wrap_width);

// Clickable text, underlined while hovered. Returns true on the frame it is clicked.
bool link(std::string_view id, std::string_view text, ImFont* font, float size, ImU32 colour);
// The width a one-line text takes.
float text_width(std::string_view text, ImFont* font, float size);

}  // namespace ov::ui
