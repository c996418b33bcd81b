/*
 * Turns the font definitions into ImGui fonts in a context's atlas and reads them back.
 * install_fonts builds the wanted definitions over two empty default families and compares them
 * with what installed_definitions recovers from the atlas. Only when they differ does it clear the
 * atlas and add one font per non-empty family. Each source's config name is written as
 * "family/face". That name is all the reading functions rely on: installed_definitions,
 * installed_families and source_face each split it at the first slash.
 */
#include "fonts/install_fonts.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "fonts/font_faces.h"

namespace ov::shell {
namespace {

using FaceList = std::vector<std::string>;

// ImGui's own default size; the window gives every text its size when it draws it.
constexpr float kReferenceSize = 13.0f;

// The families of some definitions in the order they become ImGui fonts: the proportional family
// first, since ImGui's first font is its default.
std::vector<std::pair<std::string, FaceList>> families_of(const FontDefinitions& d) {
    std::vector<std::pair<std::string, FaceList>> families;
    if (d.proportional) families.emplace_back("proportional", *d.proportional);
    if (d.monospace) families.emplace_back("monospace", *d.monospace);
    // Named families follow in the map's key order, which for the program's definitions is bold,
    // math, math-bf, math-it.
    for (const auto& [name, faces] : d.named) families.emplace_back(name, faces);
    return families;
}

// A source is named "family/face".
std::pair<std::string_view, std::string_view> split_source_name(std::string_view name) {
    const std::size_t slash = name.find('/');
    // A name without a slash is taken whole as the family, with an empty face.
    if (slash == std::string_view::npos) return {name, {}};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

bool same_families(const FontDefinitions& a, const FontDefinitions& b) {
    // faces is left out: read back from the atlas, it lists faces in first-use order (sans, mono,
    // bold, serif, ...), not in registration order.
    return a.proportional == b.proportional && a.monospace == b.monospace && a.named == b.named;
}

ImFontAtlas& atlas_of(ImGuiContext& context) {
    return *context.IO.Fonts;
}

void add_family(ImFontAtlas& atlas, const std::string& family, const FaceList& faces) {
    // The first face starts a new ImGui font and each later one merges into it, so the list order
    // is the fallback order.
    bool merge = false;
    for (const std::string& key : faces) {
        const FontFace& face = font_face(key);
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;  // the faces are compiled into the program
        config.MergeMode = merge;             // later faces give only what earlier ones lack
        // snprintf truncates to the fixed Name buffer; this "family/face" text is what
        // installed_definitions and source_face parse later.
        std::snprintf(config.Name, sizeof config.Name, "%s/%s", family.c_str(), key.c_str());
        atlas.AddFontFromMemoryTTF(const_cast<char*>(face.bytes.data()),
                                   static_cast<int>(face.bytes.size()), kReferenceSize, &config);
        merge = true;
    }
}

}  // namespace

FontDefinitions toolkit_default_definitions() {
    FontDefinitions defaults;
    defaults.proportional = FaceList{};
    defaults.monospace = FaceList{};
    return defaults;
}

void install_fonts(ImGuiContext& context) {
    const FontDefinitions wanted = font_definitions(toolkit_default_definitions());
    // Equal families mean the atlas already holds these fonts, so a repeated call leaves it
    // untouched.
    if (same_families(installed_definitions(context), wanted)) return;
    ImFontAtlas& atlas = atlas_of(context);
    // Every existing font is dropped before adding, so the proportional family becomes font 0
    // again.
    atlas.ClearFonts();
    for (const auto& [family, faces] : families_of(wanted))
        if (!faces.empty()) add_family(atlas, family, faces);
}

FontDefinitions installed_definitions(ImGuiContext& context) {
    FontDefinitions d;
    for (ImFont* font : atlas_of(context).Fonts) {
        // A font with no sources carries no name to recover its family from.
        if (font->Sources.Size == 0) continue;
        const std::string family(split_source_name(font->Sources[0]->Name).first);
        FaceList faces;
        for (int i = 0; i < font->Sources.Size; ++i) {
            const auto [of, face] = split_source_name(font->Sources[i]->Name);
            faces.emplace_back(face);
            // Each face key is recorded once, in the order the fonts first use it.
            if (std::find(d.faces.begin(), d.faces.end(), face) == d.faces.end())
                d.faces.emplace_back(face);
        }
        if (family == "proportional")
            d.proportional = std::move(faces);
        else if (family == "monospace")
            d.monospace = std::move(faces);
        else
            d.named[family] = std::move(faces);
    }
    return d;
}

InstalledFamilies installed_families(ImGuiContext& context) {
    InstalledFamilies f;
    const std::pair<std::string_view, ImFont**> slots[] = {
        {"proportional", &f.proportional}, {"monospace", &f.monospace}, {"bold", &f.bold},
        {"math", &f.math},                 {"math-it", &f.math_it},     {"math-bf", &f.math_bf}};
    for (ImFont* font : atlas_of(context).Fonts) {
        if (font->Sources.Size == 0) continue;
        const std::string_view family = split_source_name(font->Sources[0]->Name).first;
        for (const auto& [name, slot] : slots)
            if (family == name) *slot = font;
    }
    return f;
}

std::string_view source_face(const ImFont& font, int source) {
    // An out-of-range index yields an empty key instead of reading past Sources.
    if (source < 0 || source >= font.Sources.Size) return {};
    return split_source_name(font.Sources[source]->Name).second;
}

}  // namespace ov::shell
