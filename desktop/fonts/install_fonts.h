#pragma once
// The program's fonts in a Dear ImGui context. Each family of the font definitions becomes one
// ImGui font whose sources are the family's faces in their order: ImGui takes every character from
// the first source that holds it, and draws a character that none holds as the font's fallback
// glyph. Nothing is rasterised up front: a glyph is made when text first needs it, at the size
// the text is drawn, and kept in the context's atlas.
//
//   install_fonts(*ImGui::GetCurrentContext());        // before the context's next frame
//   const InstalledFamilies fonts = installed_families(*ImGui::GetCurrentContext());
//   ImGui::PushFont(fonts.bold, 22.0f);
#include <string_view>

#include "fonts/font_definitions.h"

struct ImFont;
struct ImGuiContext;

namespace ov::shell {

// ImGui itself brings no faces and no families: its default definitions are two empty families.
FontDefinitions toolkit_default_definitions();

// Builds the program's definitions over the toolkit's defaults and hands them to the context's
// atlas; the proportional family becomes the context's default font. Definitions equal to those
// the context already has change nothing.
void install_fonts(ImGuiContext& context);

// The families the context's fonts were built from, read back from the fonts themselves (the
// faces, in the order the families first use them). Empty when install_fonts did not run.
FontDefinitions installed_definitions(ImGuiContext& context);

struct InstalledFamilies {
    ImFont* proportional = nullptr;
    ImFont* monospace = nullptr;
    ImFont* bold = nullptr;
    ImFont* math = nullptr;
    ImFont* math_it = nullptr;
    ImFont* math_bf = nullptr;
};

// The context's font of each family (null for a family it lacks).
InstalledFamilies installed_families(ImGuiContext& context);

// The key of the face a family's source reads (its name "family/face"), for tests that ask which
// face drew a glyph.
std::string_view source_face(const ImFont& font, int source);

}  // namespace ov::shell
