#include "math_imgui/math_fonts.h"

#include <cfloat>
#include <optional>
#include <stb_truetype.h>

#include "fonts/font_faces.h"
#include "fonts/install_fonts.h"

namespace ov::math {
namespace {

// ImGui sizes a face by its ascender-to-descender height; this is that height per em.
std::optional<float> size_per_em(std::string_view ttf) {
    const auto* data = reinterpret_cast<const unsigned char*>(ttf.data());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return std::nullopt;
    return stbtt_ScaleForMappingEmToPixels(&info, 1.0f) / stbtt_ScaleForPixelHeight(&info, 1.0f);
}

}  // namespace

Checked<MathFonts> math_fonts(ImGuiContext& context) {
    const shell::InstalledFamilies families = shell::installed_families(context);
    MathFonts fonts;
    fonts.fonts = {families.math, families.math_it, families.math_bf, families.proportional};
    for (int f = 0; f < FAMILY_COUNT; ++f) {
        ImFont* font = fonts.fonts[static_cast<std::size_t>(f)];
        if (!font) return Failure{"the window's fonts are not installed in this context"};
        const std::string_view face = shell::source_face(*font, 0);
        const std::optional<float> ratio = size_per_em(shell::font_face(face).bytes);
        if (!ratio) return Failure{"cannot read the font tables of the face " + std::string(face)};
        fonts.size_per_em[static_cast<std::size_t>(f)] = *ratio;
    }
    return fonts;
}

std::shared_ptr<const LaidText> ImGuiMeasurer::lay_out(std::string_view text, FontFamily family,
                                                       float size, Rgba colour) const {
    const auto f = static_cast<std::size_t>(family);
    ImFont* font = fonts_.fonts[f];
    const float draw_size = size * fonts_.size_per_em[f];
    auto laid = std::make_shared<LaidText>();
    laid->font = font;
    laid->family = family;
    laid->size = size;
    laid->draw_size = draw_size;
    laid->colour = colour;
    laid->text = std::string(text);
    if (!text.empty()) {
        // Advances scale linearly: a text too small to draw is measured at the smallest size.
        const float measured = draw_size >= MIN_DRAW_SIZE ? draw_size : MIN_DRAW_SIZE;
        const char* begin = laid->text.data();
        const float width =
            font->CalcTextSizeA(measured, FLT_MAX, 0.0f, begin, begin + text.size()).x;
        // ImGui puts the glyphs' baseline the font's (whole-pixel) ascent below the text's top,
        // in the pixels of the size it rasterised at.
        const ImFontBaked* baked = font->GetFontBaked(measured);
        laid->width = width * draw_size / measured;
        laid->baseline = baked->Ascent * draw_size / baked->Size;
    }
    return laid;
}

}  // namespace ov::math
