/*
 * Checks that render_figure turns an SVG figure document into straight-alpha RGBA pixels at a
 * given scale. Text must be drawn from the program's own faces, the dark theme must swap three
 * greys, sizes must stay within bounds, bad input must give no image, and several threads at once
 * must give identical pixels. The file also checks the unpremultiply helpers that turn
 * native-endian ARGB words into RGBA, and figures_from_json, which gives one record per item of a
 * JSON figure list. Most tests wrap a body with figure_document, so they share its 520 by 340 page
 * and style classes.
 */
#include "shell/figures/render_figure.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "shell/figures/draw_figures.h"
#include "shell/figures/unpremultiply.h"

namespace ov::shell {
namespace {

// A figure document as the figure library writes them: 520 by 340 user units, a style sheet with
// classes and eight-digit colours, a clip path, labels in the proportional, bold and monospace
// faces.
std::string figure_document(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="520" height="340" viewBox="0 0 520 340">)"
           R"(<style>svg{font-family:system-ui,sans-serif}.ovp-bg{fill:#ffffff}.ovp-fill{fill:#e0306f99})"
           R"(.ovp-grid{fill:none;stroke:#85828f;stroke-width:1}.ovp-label{fill:#1d1b26;font-size:13px;font-weight:600})"
           R"(.ovp-mono{font-family:"DejaVu Sans Mono",monospace;font-size:12px}</style>)"
           R"(<defs><clipPath id="clip1"><rect x="96" y="44" width="408" height="234"/></clipPath></defs>)" +
           body + "</svg>";
}

// Shaped like a box-model figure: background, axes, a clipped path reaching far past the viewBox
// (1e5), a translucent fill over the background, a bold title and a monospace result line.
const std::string kBoxModelLike = figure_document(
    R"(<rect class="ovp-bg" x="0" y="0" width="520" height="340"/>)"
    R"(<path class="ovp-grid" d="M96,278 L504,278 M96,44 L96,278"/>)"
    R"svg(<g clip-path="url(#clip1)"><path class="ovp-grid" d="M96,270 L200,200 L1e5,100"/></g>)svg"
    R"(<rect class="ovp-fill" x="300" y="150" width="100" height="100"/>)"
    R"(<text class="ovp-label" x="260" y="24" text-anchor="middle">Concentration over time</text>)"
    R"(<text class="ovp-mono" x="100" y="320">C = 4.54357e-08 kg/m^3</text>)");

// The row-major offset (y*width+x)*4 is widened to std::size_t before the multiply.
const std::uint8_t* pixel(const FigurePixels& p, std::uint32_t x, std::uint32_t y) {
    return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}

// Pixels of a region that differ from the background.
int ink_in(const FigurePixels& p, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1,
           std::uint32_t y1) {
    // Only the red channel is read: the white background has 255 there, so any pixel with red
    // below 200 counts as drawn.
    int ink = 0;
    for (std::uint32_t y = y0; y < y1; ++y)
        for (std::uint32_t x = x0; x < x1; ++x)
            if (pixel(p, x, y)[0] < 200) ++ink;
    return ink;
}

TEST(RenderFigure, AFigureBecomesStraightAlphaPixelsWithItsTextDrawn) {
    // At scale 2 the 520 by 340 viewBox becomes 1040 by 680 pixels.
    auto image = render_figure(kBoxModelLike, false, 2.0f);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 1040u);
    EXPECT_EQ(image->height, 680u);
    ASSERT_EQ(image->rgba.size(), 1040u * 680u * 4u);
    // The title's letters and the monospace line are drawn.
    EXPECT_GT(ink_in(*image, 300, 20, 740, 56), 400);
    EXPECT_GT(ink_in(*image, 200, 610, 700, 650), 300);
    // The translucent fill lies over the opaque background: opaque pink.
    const std::uint8_t* fill = pixel(*image, 700, 460);
    EXPECT_NEAR(fill[0], 236, 2);
    EXPECT_NEAR(fill[1], 132, 2);
    EXPECT_NEAR(fill[2], 169, 2);
    EXPECT_EQ(fill[3], 255);
}

TEST(RenderFigure, TranslucentPixelsComeOutUnpremultiplied) {
    const std::string doc =
        figure_document(R"(<rect class="ovp-fill" x="0" y="0" width="520" height="340"/>)");
    // With no background the whole page keeps alpha 0x99, and the channels must come back as
    // written in the style, not premultiplied (0xe0*0.6≈134).
    auto image = render_figure(doc, false, 1.0f);
    ASSERT_TRUE(image);
    const std::uint8_t* p = pixel(*image, 10, 10);
    EXPECT_NEAR(p[0], 0xe0, 1);
    EXPECT_NEAR(p[1], 0x30, 1);
    EXPECT_NEAR(p[2], 0x6f, 1);
    EXPECT_EQ(p[3], 0x99);
}

TEST(RenderFigure, FontsComeFromTheProgramsOwnFaces) {
    // Renders the same text in each family at scale 1; comparing whole pixel buffers shows which
    // face drew it.
    auto text_in = [](const char* family) {
        return render_figure(
            figure_document(std::string(R"(<text x="10" y="100" font-size="40" font-family=")") +
                            family + R"(">Mmiw 0123</text>)"),
            false, 1.0f);
    };
    auto sans = text_in("sans-serif");
    auto serif = text_in("serif");
    auto mono = text_in("monospace");
    auto unknown = text_in("no such family");
    ASSERT_TRUE(sans && serif && mono && unknown);
    EXPECT_EQ(serif->rgba, sans->rgba);    // serif is DejaVu Sans as well
    EXPECT_EQ(unknown->rgba, sans->rgba);  // and so is any family no face has
    EXPECT_NE(mono->rgba, sans->rgba);     // monospace is DejaVu Sans Mono
}

TEST(RenderFigure, TheDarkThemeLightensThreeGreys) {
    // Only the three lower-case greys are replaced; an alpha suffix such as 73 is kept, and the
    // upper-case spelling is left as it was.
    EXPECT_EQ(recolour_for_dark("#85828f #7f7c8a #8a8794 #8a879473 #85828F"),
              "#b4b1bf #b9b6c4 #a19eac #a19eac73 #85828F");
    const std::string doc =
        figure_document(R"(<rect fill="#85828f" x="0" y="0" width="520" height="340"/>)");
    auto light = render_figure(doc, false, 1.0f);
    auto dark = render_figure(doc, true, 1.0f);
    ASSERT_TRUE(light && dark);
    // The light render keeps the grey's 0x85 red, while the dark one takes the replacement's
    // channels, b4 red and bf blue.
    EXPECT_EQ(pixel(*light, 5, 5)[0], 0x85);
    EXPECT_EQ(pixel(*dark, 5, 5)[0], 0xb4);
    EXPECT_EQ(pixel(*dark, 5, 5)[2], 0xbf);
}

TEST(RenderFigure, SizesAreBoundedAndBadDocumentsGiveNoImage) {
    struct Case {
        const char* name;
        std::string svg;
        float scale;
        std::uint32_t width, height;  // 0: no image
    };
    // At scale 1 a width of 5000 is cut to 4096 while the height stays 10, a 0.2 side rounds up to
    // one pixel, and empty, unclosed or non-SVG text gives no image.
    const Case cases[] = {
        {"too wide", R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000" height="10"/>)", 1.0f,
         4096, 10},
        {"too small", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0.2" height="0.2"/>)", 1.0f,
         1, 1},
        {"self-test scale", figure_document(""), 1.0f, 520, 340},
        {"empty", "", 1.0f, 0, 0},
        {"not XML", "<svg width=\"10\"", 1.0f, 0, 0},
        {"not SVG at all", "plain text", 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = render_figure(c.svg, false, c.scale);
        if (c.width == 0) {
            EXPECT_FALSE(image);
        } else {
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width, c.width);
            EXPECT_EQ(image->height, c.height);
        }
    }
    struct Side {
        float side, scale;
        std::uint32_t pixels;
    };
    // pixel_side rounds side times scale up (10.01 to 11), gives at least 1 for tiny, negative or
    // NaN sides, and at most 4096.
    const Side sides[] = {{520, 2, 1040}, {0.2f, 1, 1},     {-5, 1, 1},
                          {NAN, 1, 1},    {1e30f, 1, 4096}, {10.01f, 1, 11}};
    for (const Side& s : sides) EXPECT_EQ(pixel_side(s.side, s.scale), s.pixels) << s.side;
}

TEST(RenderFigure, SeveralThreadsRenderAtOnce) {
    // The single-threaded render is the reference that each of the four concurrent renders must
    // match byte for byte.
    auto reference = render_figure(kBoxModelLike, false, 1.0f);
    ASSERT_TRUE(reference);
    std::array<std::shared_ptr<const FigurePixels>, 4> images;
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < images.size(); ++i)
        threads.emplace_back([&, i] { images[i] = render_figure(kBoxModelLike, false, 1.0f); });
    for (std::thread& t : threads) t.join();
    for (const auto& image : images) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->rgba, reference->rgba);
    }
}

TEST(Unpremultiply, ChannelsAreDividedByTheirAlpha) {
    struct Case {
        std::uint8_t colour, alpha, straight;
    };
    // The straight value is colour*255/alpha rounded: 60*255/153=100, 76*255/153≈126.7 gives 127,
    // 1*255/2=127.5 gives 128, and a zero alpha gives 0 whatever the colour.
    const Case cases[] = {{200, 255, 200}, {0, 0, 0},   {50, 0, 0},    {60, 153, 100},
                          {100, 100, 255}, {1, 2, 128}, {76, 153, 127}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colour) + "/" + std::to_string(c.alpha));
        EXPECT_EQ(unpremultiply_channel(c.colour, c.alpha), c.straight);
    }
    // One native-endian ARGB word per pixel, rows padded to the stride.
    const std::uint32_t words[] = {0x99863a43u, 0xdeadbeefu, 0xff102030u, 0u};  // 2 padding
    std::vector<std::uint8_t> bytes(sizeof words);
    std::memcpy(bytes.data(), words, sizeof words);
    const std::vector<std::uint8_t> rgba = unpremultiply_argb32(bytes.data(), 1, 2, 8);
    EXPECT_EQ(rgba, (std::vector<std::uint8_t>{0xdf, 0x61, 0x70, 0x99, 0x10, 0x20, 0x30, 0xff}));
}

TEST(DrawFigures, OneRecordPerItemOfTheFigureList) {
    // An empty array, a root that is not an array, and text after the array all give no figures.
    EXPECT_TRUE(figures_from_json("[]", false, 1.0f).empty());
    EXPECT_TRUE(figures_from_json("{\"svg\":\"x\"}", false, 1.0f).empty());
    EXPECT_TRUE(figures_from_json("[] junk", false, 1.0f).empty());
    // A record of the wrong shape still yields a figure: an svg that is not a string leaves svg
    // empty and no image, and a bare number yields an empty record; only the third item, a valid 4
    // by 4 document, is drawn.
    const std::vector<FigureImage> figures = figures_from_json(
        R"([{"slug":"s","title":"t","svg":5,"caption":"c"},3,{"slug":"ok","svg":"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>"}] )",
        false, 1.0f);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].slug, "s");
    EXPECT_EQ(figures[0].title, "t");
    EXPECT_EQ(figures[0].caption, "c");
    EXPECT_EQ(figures[0].svg, "");
    EXPECT_FALSE(figures[0].image);
    EXPECT_EQ(figures[1].slug, "");
    EXPECT_FALSE(figures[1].image);
    EXPECT_EQ(figures[2].slug, "ok");
    ASSERT_TRUE(figures[2].image);
    EXPECT_EQ(figures[2].image->width, 4u);
}

}  // namespace
}  // namespace ov::shell
