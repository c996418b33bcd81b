/*
 * Turns a figure kind's FigureBody into the finished one-line SVG document and appends it to the
 * figure list. push_figure appends the inputs sentence to the caption and builds an id from the
 * key slug and the 1-based figure number. It then puts that id, followed by "-k", in place of each
 * CLIPID token. Finally it wraps the drawing with the shared style sheet, plus a title and a
 * description that the root element references by "-t" and "-d" ids. figure_style_sheet returns
 * that same constant sheet.
 */
#include "figures/figure_document.h"

#include "figures/svg/xml_escape.h"

namespace ov::figures {
namespace {

// One rule per line, in the order of the sheet.
// clang-format off
constexpr std::string_view kStyleSheet =
    ".ovp-g{stroke:#8a879455;stroke-width:1}"
    ".ovp-f{fill:none;stroke:#8a8794}"
    ".ovp-t{fill:#85828f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".ovp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
    ".ovp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".ovp-c2,.ovp-c3,.ovp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".ovp-c2{stroke:#18a874}"
    ".ovp-c3{stroke:#7a5cf0}"
    ".ovp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".ovp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".ovp-mt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".ovp-d{fill:#e0306f}"
    ".ovp-d2{fill:#18a874}"
    ".ovp-d3{fill:#7a5cf0}"
    ".ovp-d4{fill:#8a8794}"
    ".ovp-b{fill:#e0306f99}"
    ".ovp-b2{fill:#18a87499}"
    ".ovp-b3{fill:#7a5cf099}"
    ".ovp-b4{fill:#8a879473}"
    ".ovp-s{fill:#e0306f40}"
    ".ovp-s2{fill:#18a87440}"
    ".ovp-s3{fill:#7a5cf040}"
    ".ovp-s4{fill:#8a879440}"
    ".ovp-bt{fill:#7f7c8a;font-size:13px;font-weight:600}"
    ".ovp-lt{fill:#7f7c8a;font-size:13px}"
    ".ovp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".ovp-vt{fill:#18a874;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".ovp-hp{fill:#e0306f}"
    ".ovp-hn{fill:#7a5cf0}"
    ".ovp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";
// clang-format on

// The two places where chart writers put the token: the clip path's id and the group's
// reference to it. A CLIPID inside a label (already escaped text) never has this shape.
constexpr std::string_view kClipIdAttribute = R"(<clipPath id="CLIPID">)";
// The raw-string delimiter x is needed because the text itself contains the sequence )" .
constexpr std::string_view kClipUrlAttribute = R"x(clip-path="url(#CLIPID)")x";

// The search resumes after the inserted text, so a replacement that contains the searched text is
// never scanned again.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Only the two full attribute forms are searched for. A bare CLIPID anywhere else in the drawing,
// such as inside escaped label text, is left as it is.
void put_clip_id(std::string& drawing, const std::string& clip_id) {
    replace_all(drawing, kClipIdAttribute, R"(<clipPath id=")" + clip_id + R"(">)");
    replace_all(drawing, kClipUrlAttribute, R"x(clip-path="url(#)x" + clip_id + R"x()")x");
}

}  // namespace

std::string_view figure_style_sheet() {
    return kStyleSheet;
}

void push_figure(std::string_view inputs_sentence, std::string_view key_slug,
                 std::vector<Figure>& figures, std::optional<FigureBody> body) {
    // An absent body appends nothing.
    if (!body) return;
    std::string caption = std::move(body->caption);
    caption += inputs_sentence;
    // Once the list holds kMaxFigures (four) figures, further bodies are dropped, even though
    // their caption has already been built.
    if (figures.size() >= kMaxFigures) return;
    // Worked example: with two figures already in the list, n is "3", giving the id
    // "ovr-{slug}-3", the clip id "ovr-{slug}-3-k" and the slug "{slug}-live-3".
    const std::string n = std::to_string(figures.size() + 1);
    // Capability keys are plain identifiers; escaping the id anyway keeps any key from breaking
    // the attributes it is written into.
    const std::string id = xml_escape("ovr-" + std::string(key_slug) + "-" + n);
    std::string drawing = std::move(body->drawing);
    // The "-k" suffix keeps the clip id apart from the "-t" title id and the "-d" description id
    // made from the same base.
    put_clip_id(drawing, id + "-k");

    std::string svg;
    // The extra 400 characters leave room for the fixed markup and ids that surround the four
    // variable parts.
    svg.reserve(kStyleSheet.size() + drawing.size() + caption.size() + body->title.size() + 400);
    svg +=
        R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby=")" + id +
        R"(-t" aria-describedby=")" + id +
        R"(-d" xmlns="http://www.w3.org/2000/svg" font-family="system-ui, sans-serif" font-size="12" width="520" height="340">)";
    svg += "<style>";
    svg += kStyleSheet;
    svg += "</style>";
    svg += R"(<title id=")" + id + R"(-t">)";
    // The title and caption are plain text and get escaped here. The drawing is appended
    // unchanged, because its writers escape their own texts.
    append_xml_escaped(svg, body->title);
    svg += R"(</title><desc id=")" + id + R"(-d">)";
    append_xml_escaped(svg, caption);
    svg += "</desc>";
    svg += drawing;
    svg += "</svg>";
    // The Figure keeps the unescaped title and caption, while its svg holds the escaped copies.
    figures.push_back(Figure{std::string(key_slug) + "-live-" + n, std::move(body->title),
                             std::move(svg), std::move(caption)});
}

}  // namespace ov::figures
