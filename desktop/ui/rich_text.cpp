/*
 * Splits styled runs into lines of pieces, one word with its trailing spaces each. Each piece gets
 * an x position and each line a height, and these are painted on the window's draw list. rich_text
 * and link submit the laid-out size as a single ImGui item. measure_rich_text returns that same
 * size without drawing, since it runs the same layout. Italics are made by shearing the vertices
 * of glyphs just added.
 */
#include "ui/rich_text.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>

#include "ui/item_rects.h"
#include "ui/tooltip.h"

namespace ov::ui {
namespace {

// One word of one run. Its x is measured from the line's start, and its width includes trailing
// spaces.
struct Piece {
    std::size_t run;
    std::string_view text;  // what is drawn
    float x = 0;
    float width = 0;
};

// The width ends at the last ink, not trailing spaces. The height is the largest run size touching
// the line.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

ImFont* font_of(const TextRun& run) {
    return run.font ? run.font : ImGui::GetFont();
}
float size_of(const TextRun& run) {
    return run.size > 0 ? run.size : ImGui::GetFontSize();
}

float width_of(const TextRun& run, std::string_view text) {
    if (text.empty()) return 0;
    return font_of(run)
        ->CalcTextSizeA(size_of(run), FLT_MAX, 0, text.data(), text.data() + text.size())
        .x;
}

// Words with the spaces that follow them; a line break is a word of its own.
std::vector<std::string_view> words_of(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            words.push_back(text.substr(i, 1));
            ++i;
            continue;
        }
        // For example, "a  b\nc" yields "a  ", "b", "\n" and "c". Leading spaces form a word of
        // their own.
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\n') ++j;
        while (j < text.size() && text[j] == ' ') ++j;
        words.push_back(text.substr(i, j - i));
        i = j;
    }
    return words;
}

std::vector<Line> lay_out(const std::vector<TextRun>& runs, float wrap_width) {
    // Starts with one empty line, so no runs measure as a zero size.
    std::vector<Line> lines(1);
    float x = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const float size = size_of(runs[r]);
        // Every run raises the current line's height to its size, even when its text is empty.
        lines.back().height = std::max(lines.back().height, size);
        for (std::string_view word : words_of(runs[r].text)) {
            if (word == "\n") {
                lines.emplace_back();
                lines.back().height = size;
                x = 0;
                continue;
            }
            // Fit is judged on ink only, so trailing spaces may pass the wrap width. With wrap 100
            // and x 60, "abc " with ink 40 stays on the line.
            std::string_view ink = word.substr(0, word.find_last_not_of(' ') + 1);
            const float ink_width = width_of(runs[r], ink);
            // The x > 0 test keeps a word wider than the wrap width on a line of its own instead
            // of emitting an empty line first.
            if (wrap_width > 0 && x > 0 && x + ink_width > wrap_width) {
                lines.emplace_back();
                lines.back().height = size;
                x = 0;
            }
            const float full = width_of(runs[r], word);
            lines.back().pieces.push_back({r, word, x, full});
            lines.back().width = std::max(lines.back().width, x + ink_width);
            x += full;
        }
    }
    return lines;
}

ImVec2 size_of_lines(const std::vector<Line>& lines) {
    ImVec2 size(0, 0);
    for (const Line& line : lines) {
        size.x = std::max(size.x, line.width);
        size.y += line.height;
    }
    return size;
}

// The slant of italics: ImGui has no synthetic italic, so the glyphs' corners move right by a
// quarter of their height above the baseline.
constexpr float kItalicSlant = 0.25f;

void slant_since(ImDrawList& list, int first_vertex, float baseline) {
    for (int i = first_vertex; i < list.VtxBuffer.Size; ++i) {
        ImDrawVert& v = list.VtxBuffer[i];
        // A vertex h above the baseline moves right by h/4, so 20 above moves 5; vertices below
        // the baseline move left.
        v.pos.x += (baseline - v.pos.y) * kItalicSlant;
    }
}

// Where ImGui puts the glyphs' baseline below the top of a line of this font at this size.
float baseline_of(ImFont* font, float size) {
    const ImFontBaked* baked = font->GetFontBaked(size);
    // The ascent is stored for the baked size, so it is scaled to the requested size.
    return baked->Ascent * size / baked->Size;
}

// Paints laid-out lines from `origin`; with an underline colour, each line is underlined.
void paint_lines(const std::vector<Line>& lines, const std::vector<TextRun>& runs, ImVec2 origin,
                 ImU32 underline) {
    ImDrawList* list = ImGui::GetWindowDrawList();
    const ImU32 default_colour = ImGui::GetColorU32(ImGuiCol_Text);
    float y = origin.y;
    for (const Line& line : lines) {
        for (const Piece& piece : line.pieces) {
            const TextRun& run = runs[piece.run];
            const float s = size_of(run);
            float dy = 0;
            // Top leaves dy at 0. With a line height of 19 and a run of 17, Bottom shifts the run
            // down by 2 and Centre by 1.
            if (run.align == Align::Bottom) dy = line.height - s;
            if (run.align == Align::Centre) dy = (line.height - s) * 0.5f;
            // Counting vertices before AddText lets slant_since shear only this piece's glyphs.
            const int first_vertex = list->VtxBuffer.Size;
            const ImVec2 at(origin.x + piece.x, y + dy);
            list->AddText(font_of(run), s, at, run.colour ? run.colour : default_colour,
                          piece.text.data(), piece.text.data() + piece.text.size());
            if (run.italics)
                slant_since(*list, first_vertex, IM_TRUNC(at.y) + baseline_of(font_of(run), s));
        }
        y += line.height;
        // The underline sits at each line's bottom and spans only its ink.
        if (underline)
            list->AddLine(ImVec2(origin.x, y), ImVec2(origin.x + line.width, y), underline, 1.0f);
    }
}

}  // namespace

ImVec2 measure_rich_text(const std::vector<TextRun>& runs, float wrap_width) {
    return size_of_lines(lay_out(runs, wrap_width));
}

RichTextResult rich_text(const std::vector<TextRun>& runs, float wrap_width,
                         std::string_view tooltip) {
    const std::vector<Line> lines = lay_out(runs, wrap_width);
    const ImVec2 size = size_of_lines(lines);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImRect rect(origin, ImVec2(origin.x + size.x, origin.y + size.y));
    ImGui::ItemSize(size);
    RichTextResult result{rect.Min, rect.Max, false};
    // A clipped item is neither painted nor hovered, but its rectangle is still returned.
    if (!ImGui::ItemAdd(rect, 0)) return result;
    paint_lines(lines, runs, origin, 0);
    result.hovered = ImGui::IsItemHovered();
    if (result.hovered && !tooltip.empty()) ui::tooltip(tooltip);
    return result;
}

float text_width(std::string_view text, ImFont* font, float size) {
    // Only the font and size matter to width_of; the text field stays empty.
    TextRun run{std::string(), font, size, 0, Align::Bottom};
    return width_of(run, text);
}

bool link(std::string_view id, std::string_view text, ImFont* font, float size, ImU32 colour) {
    // A link longer than the room left wraps like any label.
    const std::vector<TextRun> runs{{std::string(text), font, size, colour, Align::Bottom}};
    // Wraps at the room left. All lines form one hit rectangle, so hovering any part underlines
    // every line.
    const std::vector<Line> lines = lay_out(runs, ImGui::GetContentRegionAvail().x);
    const ImVec2 extent = size_of_lines(lines);
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImRect rect(origin, ImVec2(origin.x + extent.x, origin.y + extent.y));
    ImGui::ItemSize(rect.GetSize());
    const ImGuiID gui_id = ImGui::GetID(id.data(), id.data() + id.size());
    if (!ImGui::ItemAdd(rect, gui_id)) return false;
    bool hovered = false, held = false;
    const bool clicked = ImGui::ButtonBehavior(rect, gui_id, &hovered, &held);
    paint_lines(lines, runs, origin, hovered ? colour : 0);
    if (hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    // The centre is recorded under the link's id only while recording is on.
    note_item(id);
    return clicked;
}

}  // namespace ov::ui
