// The ImGui measurer over the DejaVu faces: glyph coverage, em sizing, widths that scale linearly
// with the size, and formulas that lay out with real metrics.
#include <gtest/gtest.h>

#include <cmath>

#include "json/json_read.h"
#include "math/letter_classes.h"
#include "math/math_layout.h"
#include "math_imgui/windowless_context.h"

namespace ov::math {
namespace {

// Built once and never deleted, so every RealFonts test shares one context and its font atlas.
WindowlessContext& measurer_context() {
    static WindowlessContext* c = new WindowlessContext;
    return *c;
}

class RealFonts : public ::testing::Test {
  protected:
    // A fatal assertion in SetUp skips the test body, so fonts() is never dereferenced when the
    // families were not found.
    void SetUp() override { ASSERT_TRUE(measurer_context().ok()) << measurer_context().error(); }
    const ImGuiMeasurer& fonts() { return measurer_context().fonts(); }
};

TEST_F(RealFonts, EveryMathFamilyHasTheGlyphsFormulasUse) {
    // The glyph set is written as UTF-8 text and checked code point by code point.
    const std::u32string glyphs = code_points(
        "xyzABCQ0123456789αβγδεζηθκλμνξπρστφχψωΓΔΘΛΞΠΣΦΨΩ∑∫√∂−±·×÷∓≤≥≈≠∞′″‴⌈⌉⌊⌋⟨⟩‖ℓ∘∗∙→");
    // Prose is left out: only the three math families must carry these glyphs.
    for (FontFamily family : {FontFamily::Math, FontFamily::MathItalic, FontFamily::MathBold}) {
        // The font is read back through a laid-out text, whose font field holds the ImFont as an
        // untyped const pointer.
        auto* font = static_cast<ImFont*>(
            const_cast<void*>(fonts().lay_out("x", family, 21.0f, {})->font));
        ASSERT_NE(font, nullptr);
        for (char32_t c : glyphs)
            EXPECT_TRUE(font->IsGlyphInFont(static_cast<ImWchar>(c)))
                << "family " << static_cast<int>(family) << " lacks U+" << std::hex
                << static_cast<unsigned>(c);
    }
}

TEST_F(RealFonts, TextIsSizedByTheEm) {
    // DejaVu's ascender lies 0.928 em above the baseline; ImGui rounds it up to a whole pixel of
    // the size it rasterises at, so allow a pixel.
    for (FontFamily family : {FontFamily::Math, FontFamily::MathItalic, FontFamily::Prose}) {
        const auto laid = fonts().lay_out("M", family, 21.0f, {1, 2, 3, 255});
        ASSERT_TRUE(laid->baseline.has_value());
        EXPECT_NEAR(*laid->baseline, 0.928f * 21.0f, 1.1f);
        EXPECT_FLOAT_EQ(laid->size, 21.0f);
        EXPECT_GT(laid->draw_size, 21.0f);  // ImGui's size spans ascender to descender
        EXPECT_EQ(laid->colour, (Rgba{1, 2, 3, 255}));
    }
    // An em-wide dash is one em wide.
    EXPECT_NEAR(fonts().lay_out("—", FontFamily::Math, 20.0f, {})->width, 20.0f, 0.5f);
    // Empty text has no baseline and zero width, the same contract FixedMetrics keeps.
    EXPECT_FALSE(fonts().lay_out("", FontFamily::Math, 20.0f, {})->baseline.has_value());
    EXPECT_EQ(fonts().lay_out("", FontFamily::Math, 20.0f, {})->width, 0.0f);
}

TEST_F(RealFonts, WidthsScaleLinearlyWithTheSize) {
    // The width at size 10 is the reference. At 21, for example, the width must be 2.1 times it,
    // within 0.021, which is one thousandth of the size.
    const float at10 = fonts().lay_out("x+y=∑", FontFamily::Math, 10.0f, {})->width;
    for (float size : {15.5f, 21.0f, 29.0f, 36.75f, 60.0f}) {
        SCOPED_TRACE(size);
        EXPECT_NEAR(fonts().lay_out("x+y=∑", FontFamily::Math, size, {})->width, at10 * size / 10.0f,
                    1e-3f * size);
    }
    // Faces differ: italic and upright advances are not the same.
    EXPECT_NE(fonts().lay_out("mm", FontFamily::Math, 20.0f, {})->width,
              fonts().lay_out("mm", FontFamily::Prose, 20.0f, {})->width);
}

TEST_F(RealFonts, HandWrittenFormulasLayOutToFiniteBoxes) {
    const char* trees[] = {
        R"j(["g",[["_",["i","C"],["g",[["i","s"],["i","s"]]]],["o","="],["f",["g",[["i","q"],["i","L"]]],["g",[["i","u"],["_",["i","H"],["g",[["i","m"]]]]]]]]])j",
        R"j(["g",[["i","x"],["o","="],["f",["g",[["o","−"],["i","b"],["o","±"],["q",["g",[["^",["i","b"],["n","2"]],["o","−"],["n","4"],["i","a"],["i","c"]]]]]],["g",[["n","2"],["i","a"]]]]]])j",
        R"j(["g",[["L","∑",["g",[["i","i"],["o","="],["n","1"]]],["i","n"]],["a","dot",["g",[["i","m"]]]],["s",1.0],["d","⌈","⌉",["f",["i","a"],["i","b"]]]]])j",
        R"j(["m",[[["i","a"],["i","b"]],[["i","c"],["i","d"]]],"(",")"])j",
        R"j(["g",[["L","min",null,null],["t","if "],["^",["i","f"],["r","′"]],["L","∫",["n","0"],["i","T"]]]])j",
    };
    // The colours play no part in the extents checked below.
    const MathContext ctx{fonts(), {255, 255, 255, 255}, {255, 255, 255, 255}};
    for (const char* text : trees) {
        SCOPED_TRACE(text);
        const Checked<JsonValue> tree = read_json(text);
        ASSERT_TRUE(tree.ok()) << tree.message();
        // Style {21, 21, true} sets the size equal to the base size with display style on.
        const MathBox box = layout_node(ctx, *tree, {21.0f, 21.0f, true});
        EXPECT_TRUE(std::isfinite(box.width) && box.width > 0);
        EXPECT_TRUE(std::isfinite(box.ascent) && box.ascent > 0);
        // Descent may be zero for a formula with nothing below the baseline, but width and ascent
        // must be positive.
        EXPECT_TRUE(std::isfinite(box.descent) && box.descent >= 0);
        EXPECT_FALSE(box.items.empty());
    }
}

}  // namespace
}  // namespace ov::math
