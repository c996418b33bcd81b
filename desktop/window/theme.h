#pragma once
// The window's two themes: the palette its own drawing uses, and the ImGui style (colours, corner
// radii and the text styles' spacing) applied on start and on every switch.
#include <imgui.h>

#include <array>
#include <cstdint>

namespace ov::window {

struct Palette {
    ImU32 backdrop;     // central panel fill
    ImU32 bar;          // top and side panel fill
    ImU32 surface;      // card fill
    ImU32 border;       // card and panel strokes
    ImU32 ink;          // text, formulas, answer values
    ImU32 muted;        // captions, notes, hints
    ImU32 accent;       // links, symbols, the name
    ImU32 green;        // a solved answer's heading
    ImU32 red;          // reader messages, unsolved headings
    ImU32 surface_alt;  // formula box and value cards
};

Palette palette_for(bool dark);

// The accent with every channel (alpha 255 included) times `factor`, plus 0.5, truncated: a
// premultiplied colour, as {r, g, b, a}.
std::array<std::uint8_t, 4> accent_at_factor(ImU32 accent, float factor);

// The text styles' part of a style: Body text by default, items 8 x 7 apart, and 10 x 5 between a
// button's border and its text.
void set_text_styles(ImGuiStyle& style);

// Installs the theme's visuals and the text styles into the current ImGui context.
void apply_theme(bool dark);
// The style apply_theme installs, for tests.
ImGuiStyle theme_style(bool dark);

}  // namespace ov::window
