#include "window/window_fonts.h"

#include <array>
#include <memory>

#include "fonts/font_faces.h"

namespace ov::window {
namespace {

// Latin with its first extension, combining marks, Greek, punctuation, scripts, letter-like
// symbols, the four arrows, and the sun and moon of the theme switch; the proportional family adds
// the few operators that descriptions and conditions use. The atlas is built at every start and
// its cost grows with every glyph, so it holds only these.
#define OV_TEXT_RANGES                                                                      \
    0x0020, 0x017F, 0x0300, 0x030F, 0x0370, 0x03FF, 0x2000, 0x206F, 0x2070, 0x209F, 0x2100, \
        0x214F, 0x2190, 0x2193, 0x2600, 0x2600, 0x263E, 0x263E
const ImWchar kTextRanges[] = {OV_TEXT_RANGES, 0};
const ImWchar kProseRanges[] = {OV_TEXT_RANGES, 0x2200, 0x221E, 0x2227, 0x222B, 0x2248,
                                0x2248,         0x2260, 0x2265, 0x22C5, 0x22C5, 0};
#undef OV_TEXT_RANGES

struct FamilyFaces {
    Family family;
    const char* face;
    const char* fallback;  // merged for the characters the face lacks; null for none
    std::initializer_list<float> sizes;
};

const FamilyFaces kFamilies[] = {
    {Family::Proportional, "sans", nullptr, {12.0f, 13.5f, 14.0f, 14.5f, 16.0f}},
    {Family::Bold, "bold", "sans", {11.5f, 14.5f, 15.0f, 17.0f, 19.0f, 26.0f}},
    {Family::Monospace, "mono", "sans", {14.0f, 17.0f}},
    {Family::Italic, "serif-it", "sans", {14.5f}},
};

ImFont* add_face(ImFontAtlas& atlas, const char* key, float size, bool merge,
                 const ImWchar* ranges) {
    const shell::FontFace& face = shell::font_face(key);
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // the faces are compiled into the program
    config.MergeMode = merge;
    config.OversampleH = 1;
    config.OversampleV = 1;
    return atlas.AddFontFromMemoryTTF(const_cast<char*>(face.bytes.data()),
                                      static_cast<int>(face.bytes.size()), size, &config, ranges);
}

std::map<ImFontAtlas*, std::unique_ptr<WindowFonts>>& installed() {
    static auto& fonts = *new std::map<ImFontAtlas*, std::unique_ptr<WindowFonts>>();
    return fonts;
}

}  // namespace

ImFont* WindowFonts::get(Family family, float size) const {
    const auto& bakes = families[static_cast<int>(family)];
    if (bakes.empty()) return ImGui::GetFont();
    auto it = bakes.lower_bound(size - 0.01f);
    if (it == bakes.end()) return bakes.rbegin()->second;
    return it->second;
}

const WindowFonts& install_window_fonts(ImFontAtlas& atlas) {
    auto fonts = std::make_unique<WindowFonts>();
    atlas.Clear();
    // A height rounded up to a power of two wastes up to half of the texture.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    // The Body font first: ImGui's default font is the first one added.
    ImFont* body = add_face(atlas, "sans", kBodySize, false, kProseRanges);
    fonts->families[static_cast<int>(Family::Proportional)][kBodySize] = body;
    for (const FamilyFaces& family : kFamilies) {
        for (float size : family.sizes) {
            auto& bakes = fonts->families[static_cast<int>(family.family)];
            if (bakes.count(size)) continue;
            const ImWchar* ranges =
                family.family == Family::Proportional ? kProseRanges : kTextRanges;
            ImFont* font = add_face(atlas, family.face, size, false, ranges);
            if (family.fallback) add_face(atlas, family.fallback, size, true, ranges);
            bakes[size] = font;
        }
    }
    ov::Checked<math::MathFonts> math_fonts = math::add_math_fonts(atlas);
    if (math_fonts) {
        fonts->math = math_fonts.value();
        fonts->measurer.emplace(*fonts->math);
    }
    atlas.Build();
    std::unique_ptr<WindowFonts>& slot = installed()[&atlas];
    slot = std::move(fonts);
    return *slot;
}

}  // namespace ov::window
