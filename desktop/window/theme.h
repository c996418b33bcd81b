#pragma once
// The window's two themes: the palette its own drawing uses, and for each theme the whole look:
// the ImGui style and what the window paints itself because ImGui's style has no place for it
// (widgets' per-state outlines, text colours and growth; shadows; the text cursor's pace).
//
// Both themes are kept side by side; apply_theme replaces only the one it applies, then gives both
// the window's text styles. ImGui has one style at a time: the theme in use is installed between
// frames (a style variable pushed in a frame would put its old value back when popped).
#include <imgui.h>

#include <array>
#include <cstdint>

#include "ui/combo_box.h"
#include "ui/shadows.h"
#include "ui/text_field.h"
#include "ui/widget_looks.h"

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
// The straight-alpha colour that ImGui (which blends straight alpha) draws as the premultiplied
// colour {r, g, b, a}: each colour channel divided by the alpha, rounded.
ImU32 straight_alpha(const std::array<std::uint8_t, 4>& premultiplied);

// One theme's look, complete.
struct Visuals {
    bool dark_mode = false;
    ui::Caret caret;
    ui::WidgetLooks widgets;
    ui::Selection
        selection;  // the fill in straight alpha (straight_alpha of the accent at a factor)
    ImU32 hyperlink = 0;
    ImU32 faint_background = 0;    // striped rows
    ImU32 extreme_background = 0;  // text fields, scroll areas
    ImU32 code_background = 0;
    ImU32 warning_text = 0;
    ImU32 error_text = 0;
    float window_rounding = 0;
    ui::Shadow window_shadow;
    ImU32 window_fill = 0;
    ui::Stroke window_outline;
    float menu_rounding = 0;
    ImU32 panel_fill = 0;
    ui::Shadow popup_shadow;
    float resize_corner_size = 0;
    float clip_margin = 0;
};

Visuals visuals_for(bool dark);
// Writes the visuals into an ImGui style: its colours (from ImGui's own dark or light set, as the
// dark-mode flag says), corner radii, border sizes and text cursor. Spacing and sizes stay.
void write_visuals(ImGuiStyle& style, const Visuals& visuals);

struct Theme {
    ImGuiStyle style;
    Visuals visuals;  // all zero until the theme is first applied; nothing draws it before
};

struct ThemeStyles {
    ThemeStyles();     // ImGui's own dark and light styles
    bool dark = true;  // the theme in use
    Theme dark_theme, light_theme;
    bool install_pending = false;  // the theme in use is not ImGui's style yet

    Theme& of(bool dark_one) { return dark_one ? dark_theme : light_theme; }
    const Theme& current() const { return dark ? dark_theme : light_theme; }
};

// The text styles' part of a style: Body text by default, items 8 x 7 apart, and 10 x 5 between a
// button's border and its text.
void set_text_styles(ImGuiStyle& style);

// Makes `dark` the theme in use and replaces that theme's visuals (the other theme keeps its
// own), then writes the text styles into both. ImGui gets the style at once when no frame is
// being built, else at the next install_theme.
void apply_theme(ThemeStyles& themes, bool dark);
// Gives ImGui the style of the theme in use if apply_theme changed it since.
void install_theme(ThemeStyles& themes);

}  // namespace ov::window
