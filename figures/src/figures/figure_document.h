#pragma once
// A figure as the desktop receives it, and the one place where a figure kind's drawing becomes a
// complete document: a one-line, self-contained SVG of 520 x 340 user units with the embedded
// style sheet (the only source of colours), a title and a description for screen readers, and ids
// derived from the capability key and the figure's number.
//
//   <svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby="ovr-enveng-box-model-1-t"
//    aria-describedby="ovr-enveng-box-model-1-d" xmlns="http://www.w3.org/2000/svg" ...>
//   <style>...</style><title id="...-t">title</title><desc id="...-d">caption</desc>drawing</svg>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

inline constexpr std::size_t kMaxFigures = 4;

// What a figure kind returns: plain-text title and caption, and SVG elements without the outer
// document, which may hold the token CLIPID where the figure's clip-path id belongs. Writers of
// drawings escape the texts they put in.
struct FigureBody {
    std::string title;
    std::string drawing;
    std::string caption;
};

// One figure: slug "{key-slug}-live-{n}", plain title and caption (unescaped), whole document.
struct Figure {
    std::string slug;
    std::string title;
    std::string svg;
    std::string caption;

    friend bool operator==(const Figure&, const Figure&) = default;
};

// The 30 class rules, 1,230 characters.
std::string_view figure_style_sheet();

// Appends the body as the next figure unless it is absent or the list already holds four. The
// caption gets the inputs sentence appended as it is (it starts with its own space). CLIPID is
// replaced only where the chart writers put it, as the clip path's id and its url reference,
// never inside a text of the drawing.
void push_figure(std::string_view inputs_sentence, std::string_view key_slug,
                 std::vector<Figure>& figures, std::optional<FigureBody> body);

}  // namespace ov::figures
