#pragma once
// What every panel of one frame works with: the App, the theme's palette, the frame's key
// presses (after the window-wide shortcuts took theirs) and the fonts.
#include <string>
#include <string_view>

#include "ui/key_presses.h"
#include "ui/rich_text.h"
#include "window/app_state.h"
#include "window/theme.h"
#include "window/window_fonts.h"

namespace ov::window {

struct TextStyle {
    Family family;
    float size;
};

inline constexpr TextStyle kHeading{Family::Bold, kHeadingSize};
inline constexpr TextStyle kBody{Family::Proportional, kBodySize};
inline constexpr TextStyle kBodyBold{Family::Bold, kBodySize};
inline constexpr TextStyle kSmall{Family::Proportional, kSmallSize};
inline constexpr TextStyle kMonospace{Family::Monospace, kMonospaceSize};
inline constexpr TextStyle kItalic{Family::Italic, kBodySize};

struct Frame {
    App& app;
    Palette palette;
    ui::FramePresses presses;

    const WindowFonts& fonts() const { return *app.fonts; }
    ImFont* font(TextStyle style) const { return app.fonts->get(style.family, style.size); }
    ui::TextRun run(std::string text, TextStyle style, ImU32 colour = 0,
                    ui::Align align = ui::Align::Bottom) const {
        return {std::move(text), font(style), style.size, colour, align};
    }
    // A label wrapped at the available width.
    void text(std::string_view text, TextStyle style, ImU32 colour = 0) const {
        ui::label(text, font(style), style.size, colour);
    }
    bool link(std::string_view id, std::string_view text, TextStyle style = kBody) const {
        return ui::link(id, text, font(style), style.size, palette.accent);
    }
    bool enter_pressed() const { return presses.count(ui::kKeyEnter) > 0; }
};

// The panel bodies.
void top_bar(Frame& frame);
void about_window(Frame& frame);
void search_panel(Frame& frame);
void central_panel(Frame& frame);
void capability_page(Frame& frame, float width);
void model_overview(Frame& frame, std::string_view model);
void label_row(Frame& frame, std::string_view text);
void card_begin(Frame& frame);
void card_end();

struct FormRequests {
    bool compute = false;
    bool reset = false;
};
void input_form(Frame& frame, CapabilityPage& page, const std::optional<std::string>& focus,
                FormRequests& requests);
void outcome_block(Frame& frame, const shell::ComputeOutcome& outcome);
void draw_math_tree(Frame& frame, const CapData& data);
void typeset_condition(Frame& frame, const JsonValue& condition, const JsonValue* tree);

}  // namespace ov::window
