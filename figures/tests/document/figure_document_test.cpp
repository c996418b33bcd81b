// One figure body becomes a complete document: start tag, style sheet, ids, escaped title and
// caption, the drawing with its clip-path id.
#include "figures/figure_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/xml_check.h"

namespace ov::figures {
namespace {

// `push_figure` takes the inputs sentence, the kind, the list and an optional body. The slug is
// "<kind>-live-<n>", while the ids are "ovr-<kind>-<n>-t" and "-d", without "live". The caption is
// the body's caption followed directly by the sentence.
TEST(FigureDocument, GoldenDocumentOfATinyBody) {
    std::vector<Figure> figures;
    push_figure(" Your inputs: a = 1.", "enveng-box-model", figures,
                FigureBody{"T", R"(<circle r="1"/>)", "Caption."});
    ASSERT_EQ(figures.size(), 1u);
    const Figure& f = figures[0];
    EXPECT_EQ(f.slug, "enveng-box-model-live-1");
    EXPECT_EQ(f.title, "T");
    EXPECT_EQ(f.caption, "Caption. Your inputs: a = 1.");
    // The document has a fixed 520 by 340 viewBox, aria links to the title and desc ids, and the
    // style sheet inlined before the title. The drawing is placed after the desc, unchanged.
    const std::string expected =
        R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby="ovr-enveng-box-model-1-t" )"
        R"(aria-describedby="ovr-enveng-box-model-1-d" xmlns="http://www.w3.org/2000/svg" )"
        R"(font-family="system-ui, sans-serif" font-size="12" width="520" height="340">)"
        "<style>" +
        std::string(figure_style_sheet()) + "</style>" +
        R"(<title id="ovr-enveng-box-model-1-t">T</title><desc id="ovr-enveng-box-model-1-d">Caption. Your inputs: a = 1.</desc><circle r="1"/></svg>)";
    EXPECT_EQ(f.svg, expected);
    EXPECT_EQ(figtest::xml_error(f.svg), "");
}

// The sheet is pinned to 1230 characters. Its 30 closing braces count 30 rules, since no rule
// holds a nested brace.
TEST(FigureDocument, StyleSheetOfThirtyRules) {
    const std::string_view sheet = figure_style_sheet();
    EXPECT_EQ(sheet.size(), 1230u);
    EXPECT_EQ(figtest::count_of(sheet, "}"), 30u);
    EXPECT_EQ(sheet.substr(0, 39), ".ovp-g{stroke:#8a879455;stroke-width:1}");
    EXPECT_TRUE(
        sheet.ends_with(".ovp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}"));
}

// A nullopt body adds nothing and takes no number. Of five bodies only four are kept, numbered 1
// to 4 by position, and the fifth is dropped.
TEST(FigureDocument, NumbersSlugsAndTheFifthBody) {
    std::vector<Figure> figures;
    push_figure("", "k", figures, std::nullopt);
    EXPECT_TRUE(figures.empty());
    for (int i = 0; i < 5; ++i)
        push_figure("", "k", figures, FigureBody{"t" + std::to_string(i), "", ""});
    ASSERT_EQ(figures.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(figures[i].slug, "k-live-" + std::to_string(i + 1));
        EXPECT_EQ(figures[i].title, "t" + std::to_string(i));
        EXPECT_NE(figures[i].svg.find("ovr-k-" + std::to_string(i + 1) + "-t"), std::string::npos);
    }
}

// Title and caption are stored raw in the Figure and escaped only inside the svg. So a caption
// that already contains "&amp;" becomes "&amp;amp;" there. Apostrophes in the sentence stay as
// they are.
TEST(FigureDocument, TitleAndCaptionEscapedOnlyInTheDocument) {
    std::vector<Figure> figures;
    push_figure(" Your inputs: x = 'q'.", "k", figures,
                FigureBody{R"(a < b & "c")", "", "&amp; >"});
    const Figure& f = figures[0];
    EXPECT_EQ(f.title, R"(a < b & "c")");
    EXPECT_EQ(f.caption, "&amp; > Your inputs: x = 'q'.");
    EXPECT_NE(f.svg.find(R"(<title id="ovr-k-1-t">a &lt; b &amp; &quot;c&quot;</title>)"),
              std::string::npos);
    EXPECT_NE(f.svg.find(R"(<desc id="ovr-k-1-d">&amp;amp; &gt; Your inputs: x = 'q'.</desc>)"),
              std::string::npos);
}

// CLIPID is replaced only in the forms id="CLIPID" and url(#CLIPID) inside a clip-path attribute.
// It becomes "ovr-<kind>-<n>-k", so each figure's clip id stays distinct.
TEST(FigureDocument, ClipIdReplacedOnlyWhereTheWritersPutIt) {
    std::vector<Figure> figures;
    const std::string drawing =
        R"x(<clipPath id="CLIPID"><rect/></clipPath><g clip-path="url(#CLIPID)"><path/></g>)x"
        R"x(<g clip-path="url(#CLIPID)"></g><text>CLIPID and url(#CLIPID)</text>)x";
    push_figure("", "k", figures, FigureBody{"CLIPID", drawing, "CLIPID"});
    const std::string& svg = figures[0].svg;
    EXPECT_EQ(figtest::count_of(svg, R"(<clipPath id="ovr-k-1-k">)"), 1u);
    EXPECT_EQ(figtest::count_of(svg, R"x(clip-path="url(#ovr-k-1-k)")x"), 2u);
    // A label, the title and the caption keep the word as the user wrote it.
    EXPECT_NE(svg.find("<text>CLIPID and url(#CLIPID)</text>"), std::string::npos);
    EXPECT_EQ(figures[0].title, "CLIPID");
    EXPECT_NE(svg.find(R"(<title id="ovr-k-1-t">CLIPID</title>)"), std::string::npos);
    // Without the token the drawing goes in unchanged.
    push_figure("", "k", figures, FigureBody{"", "<g/>", ""});
    EXPECT_NE(figures[1].svg.find(R"(</desc><g/></svg>)"), std::string::npos);
    EXPECT_NE(figures[1].svg.find(R"(<title id="ovr-k-2-t"></title>)"), std::string::npos);
}

}  // namespace
}  // namespace ov::figures
