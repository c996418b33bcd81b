#pragma once
// What every panel of one frame works with: the App, the theme's palette, the frame's key
// presses (after the window-wide shortcuts took theirs) and the fonts.
#include <algorithm>
#include <string>
#include <string_view>

#include "ui/button.h"
#include "ui/key_presses.h"
#include "ui/rich_text.h"
#include "window/app_state.h"
#include "window/theme.h"
#include "window/window_fonts.h"

namespace ov::window {

struct TextStyle {
    Family family;
    float size;
    bool italics = false;  // drawn slanted: the proportional family has no italic face
};

inline constexpr TextStyle kHeading{Family::Bold, kHeadingSize};
inline constexpr TextStyle kBody{Family::Proportional, kBodySize};
inline constexpr TextStyle kBodyBold{Family::Bold, kBodySize};
inline constexpr TextStyle kButton{Family::Proportional, kButtonSize};
inline constexpr TextStyle kButtonBold{Family::Bold, kButtonSize};
inline constexpr TextStyle kSmall{Family::Proportional, kSmallSize};
inline constexpr TextStyle kMonospace{Family::Monospace, kMonospaceSize};
inline constexpr TextStyle kItalic{Family::Proportional, kBodySize, true};

struct Frame {
    App& app;
    Palette palette;
    ui::FramePresses presses;

    const WindowFonts& fonts() const { return *app.fonts; }
    const Visuals& visuals() const { return app.themes.current().visuals; }
    ImFont* font(TextStyle style) const { return app.fonts->get(style.family); }
    ui::TextRun run(std::string text, TextStyle style, ImU32 colour = 0,
                    ui::Align align = ui::Align::Bottom) const {
        return {std::move(text), font(style), style.size, colour, align, style.italics};
    }
    // A label wrapped at the available width.
    void text(std::string_view text, TextStyle style, ImU32 colour = 0) const {
        ui::rich_text({run(std::string(text), style, colour)}, ImGui::GetContentRegionAvail().x);
    }
    bool link(std::string_view id, std::string_view text, TextStyle style = kBody) const {
        return ui::link(id, text, font(style), style.size, visuals().hyperlink);
    }
    bool enter_pressed() const { return presses.count(ui::kKeyEnter) > 0; }
};

// Widgets drawn in a text style: the style's font and size from here to the end of the scope.
class StyleScope {
  public:
    StyleScope(const Frame& frame, TextStyle style) { ImGui::PushFont(frame.font(style), style.size); }
    ~StyleScope() { ImGui::PopFont(); }
    StyleScope(const StyleScope&) = delete;
    StyleScope& operator=(const StyleScope&) = delete;
};

// A combo box in the Button style, at least as tall as an interactive widget, with its list.
class ComboScope {
  public:
    explicit ComboScope(const Frame& frame) : style_(frame, kButton) {
        const float margin = (kInteractHeight - ImGui::GetFontSize()) * 0.5f;
        ImGui::PushStyleVarY(ImGuiStyleVar_FramePadding,
                             std::max(ImGui::GetStyle().FramePadding.y, margin));
    }
    ~ComboScope() { ImGui::PopStyleVar(); }
    ComboScope(const ComboScope&) = delete;
    ComboScope& operator=(const ComboScope&) = delete;

  private:
    StyleScope style_;
};

// A button in the Button style: the style's margins around its text and at least the height of
// an interactive widget (and `min_size` when larger).
bool button(const Frame& frame, const char* text, ImVec2 min_size = ImVec2(0, 0),
            TextStyle style = kButton, const ui::ButtonPaint& paint = {});
// The width such a button takes.
float button_width(const Frame& frame, const char* text, TextStyle style = kButton);
// A button of text alone, in its own colour, with no frame in any state.
bool frameless_button(const Frame& frame, const char* text, TextStyle style, ImU32 colour);

// A one-line text field in the current text style, with `margin` between its frame and its text;
// true when the text changed in this frame.
bool text_field(const Frame& frame, const char* id, const char* hint, std::string& text,
                ImVec2 margin);
// A combo box (inside a ComboScope) showing `preview`; true while its list is open (then
// ImGui::EndCombo()). The entries of its list.
bool begin_combo(const Frame& frame, const char* id, const char* preview);
bool selectable(const Frame& frame, const char* text, bool selected);

// The panel bodies.
void top_bar(Frame& frame);
// The height of the top bar's row: its tallest item.
float top_bar_row_height(const Frame& frame);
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
