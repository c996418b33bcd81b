#include "math_imgui/math_fonts.h"

#include <cfloat>
#include <initializer_list>
#include <stb_truetype.h>

#include "math_imgui/font_files.h"

namespace ov::math {
namespace {

// Latin-1, Greek, the punctuation block (‖ ′ ″ ‴ • …), super- and subscripts, letter-like symbols
// (ℓ), arrows, mathematical operators, the ceiling and floor brackets and the angle brackets. With
// the three bakes of four families the atlas is 2048 x 4096 texels.
constexpr ImWchar GLYPH_RANGES[] = {
    0x0020, 0x00FF, 0x0370, 0x03FF, 0x2010, 0x205E, 0x2070, 0x209F, 0x2100, 0x214F,
    0x2190, 0x21FF, 0x2200, 0x22FF, 0x2308, 0x230B, 0x27E6, 0x27EB, 0,
};

// ImGui sizes a face by its ascender-to-descender height; this is that height per em.
std::optional<float> size_per_em(std::span<const unsigned char> ttf) {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)))
        return std::nullopt;
    return stbtt_ScaleForMappingEmToPixels(&info, 1.0f) / stbtt_ScaleForPixelHeight(&info, 1.0f);
}

ImFont* add_family(ImFontAtlas& atlas, std::initializer_list<std::span<const unsigned char>> faces,
                   float pixel_size) {
    ImFont* font = nullptr;
    bool merge = false;
    for (std::span<const unsigned char> face : faces) {
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the bytes live for the whole process
        config.MergeMode = merge;             // later faces only add the glyphs earlier ones lack
        config.OversampleH = 2;  // crisp glyphs at fractional positions
        config.OversampleV = 1;
        void* data = const_cast<unsigned char*>(face.data());
        ImFont* added = atlas.AddFontFromMemoryTTF(data, static_cast<int>(face.size()),
                                                   pixel_size, &config, GLYPH_RANGES);
        if (!merge) font = added;
        merge = true;
    }
    return font;
}

}  // namespace

const ImWchar* math_glyph_ranges() {
    return GLYPH_RANGES;
}

Checked<MathFonts> add_math_fonts(ImFontAtlas& atlas) {
    for (DejaVuFace face : {DejaVuFace::Sans, DejaVuFace::Serif, DejaVuFace::SerifItalic,
                            DejaVuFace::SerifBold})
        if (dejavu_face_bytes(face).empty())
            return Failure{std::string("cannot read the font file ") + dejavu_face_path(face)};
    const auto sans = dejavu_face_bytes(DejaVuFace::Sans);
    const auto serif = dejavu_face_bytes(DejaVuFace::Serif);
    const auto italic = dejavu_face_bytes(DejaVuFace::SerifItalic);
    const auto bold = dejavu_face_bytes(DejaVuFace::SerifBold);

    MathFonts fonts;
    const std::span<const unsigned char> first[FAMILY_COUNT] = {serif, italic, bold, sans};
    for (int f = 0; f < FAMILY_COUNT; ++f) {
        const std::optional<float> ratio = size_per_em(first[f]);
        if (!ratio) return Failure{"cannot read the font tables of a DejaVu face"};
        fonts.size_per_em[f] = *ratio;
    }
    for (std::size_t b = 0; b < BAKED_PIXEL_SIZES.size(); ++b) {
        const float px = BAKED_PIXEL_SIZES[b];
        auto& row = fonts.fonts;
        row[static_cast<int>(FontFamily::Math)][b] = add_family(atlas, {serif, sans}, px);
        row[static_cast<int>(FontFamily::MathItalic)][b] = add_family(atlas, {italic, serif, sans}, px);
        row[static_cast<int>(FontFamily::MathBold)][b] = add_family(atlas, {bold, serif, sans}, px);
        row[static_cast<int>(FontFamily::Prose)][b] = add_family(atlas, {sans}, px);
    }
    return fonts;
}

std::shared_ptr<const LaidText> ImGuiMeasurer::lay_out(std::string_view text, FontFamily family,
                                                       float size, Rgba colour) const {
    const int f = static_cast<int>(family);
    const float draw_size = size * fonts_.size_per_em[f];
    const auto& bakes = fonts_.fonts[f];
    ImFont* font = bakes.back();
    for (std::size_t b = 0; b < bakes.size(); ++b)
        if (BAKED_PIXEL_SIZES[b] >= draw_size) {
            font = bakes[b];
            break;
        }
    auto laid = std::make_shared<LaidText>();
    laid->font = font;
    laid->family = family;
    laid->size = size;
    laid->draw_size = draw_size;
    laid->colour = colour;
    laid->text = std::string(text);
    if (!text.empty()) {
        const char* begin = laid->text.data();
        laid->width = font->CalcTextSizeA(draw_size, FLT_MAX, 0.0f, begin, begin + text.size()).x;
        // ImGui puts the glyphs' baseline the font's (whole-pixel) ascent below the text's top.
        laid->baseline = font->Ascent * draw_size / font->FontSize;
    }
    return laid;
}

}  // namespace ov::math
