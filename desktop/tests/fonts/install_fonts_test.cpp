// The program's fonts in an ImGui context: the families as the context holds them, installing
// twice, and the face each character is drawn from.
#include "fonts/install_fonts.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

namespace ov::shell {
namespace {

using List = std::vector<std::string>;

// An ImGui context of its own, current while the test runs.
class Context {
  public:
    Context() : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
        ImGui::SetCurrentContext(context_);
        ImGui::GetIO().IniFilename = nullptr;
    }
    ~Context() {
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous_);
    }
    ImGuiContext& operator*() { return *context_; }

  private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
};

TEST(InstallFonts, TheContextHoldsTheFamiliesBuiltOverImGuisEmptyDefaults) {
    // ImGui brings no faces of its own, so the families are the lists built over empty defaults.
    const FontDefinitions defaults = toolkit_default_definitions();
    EXPECT_TRUE(defaults.faces.empty());
    EXPECT_EQ(defaults.proportional, List{});
    EXPECT_EQ(defaults.monospace, List{});
    const FontDefinitions wanted = font_definitions(defaults);
    Context context;
    install_fonts(*context);
    const FontDefinitions d = installed_definitions(*context);
    EXPECT_EQ(d.proportional, wanted.proportional);
    EXPECT_EQ(d.monospace, wanted.monospace);
    EXPECT_EQ(d.named, wanted.named);
    // The proportional family is the context's default font.
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0], installed_families(*context).proportional);
}

TEST(InstallFonts, InstallingTwiceLeavesTheSameDefinitionsAndFonts) {
    Context context;
    install_fonts(*context);
    const FontDefinitions first = installed_definitions(*context);
    const InstalledFamilies fonts = installed_families(*context);
    const int count = ImGui::GetIO().Fonts->Fonts.Size;
    install_fonts(*context);
    const FontDefinitions second = installed_definitions(*context);
    EXPECT_EQ(second.proportional, first.proportional);
    EXPECT_EQ(second.monospace, first.monospace);
    EXPECT_EQ(second.named, first.named);
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, count);
    EXPECT_EQ(installed_families(*context).bold, fonts.bold);
    EXPECT_EQ(installed_families(*context).math_it, fonts.math_it);
}

// The face a family draws a character from; "fallback" when no face holds it and ImGui draws
// its fallback glyph instead.
std::string face_drawing(ImFont* font, char32_t c) {
    ImFontBaked* baked = font->GetFontBaked(15.0f);
    const auto code = static_cast<ImWchar>(c);
    if (const ImFontGlyph* glyph = baked->FindGlyphNoFallback(code))
        return std::string(source_face(*font, static_cast<int>(glyph->SourceIdx)));
    const ImFontGlyph* fallback = baked->FindGlyph(code);
    if (fallback && fallback->Codepoint == font->FallbackChar) return "fallback";
    return "nothing";
}

TEST(InstallFonts, EveryCharacterComesFromTheFirstFaceOfItsFamilyThatHoldsIt) {
    Context context;
    install_fonts(*context);
    const InstalledFamilies f = installed_families(*context);
    struct Case {
        const char* name;
        ImFont* font;
        char32_t character;
        const char* face;
    };
    const Case cases[] = {
        {"Cyrillic in the proportional family", f.proportional, U'Ж', "sans"},
        {"the euro sign", f.proportional, U'€', "sans"},
        {"a vulgar fraction", f.proportional, U'⅓', "sans"},
        {"a character no face holds", f.proportional, U'\u4E00', "fallback"},
        {"Cyrillic in the monospace family", f.monospace, U'Ж', "mono"},
        {"a letter the mono face lacks", f.monospace, U'\u01C4', "sans"},
        {"Cyrillic in bold", f.bold, U'Ж', "bold"},
        {"beyond the first plane, which bold lacks", f.bold, U'\U0001D5A0', "sans"},
        {"an identifier letter", f.math_it, U'x', "serif-it"},
        {"a letter serif italic lacks", f.math_it, U'ℂ', "serif"},
        {"a mark neither serif face holds", f.math_it, U'\u02CE', "sans"},
        {"nothing holds it in math-it either", f.math_it, U'\u4E00', "fallback"},
        {"a bold symbol serif bold lacks", f.math_bf, U'ℂ', "serif"},
        {"an upright mark only sans holds", f.math, U'\u02CE', "sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.font, nullptr);
        EXPECT_EQ(face_drawing(c.font, c.character), c.face);
    }
}

}  // namespace
}  // namespace ov::shell
