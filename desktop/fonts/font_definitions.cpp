/*
 * Extends a toolkit's definitions with the program's six face keys and builds the bold and math
 * families on top of the proportional list. Each copy of that list is taken after "sans" has been
 * put first in it. With two empty default families, as install_fonts passes, the result is:
 * proportional [sans], monospace [mono, sans], bold [bold, sans, sans], math [serif, sans],
 * math-it [serif-it, serif, sans] and math-bf [serif-bf, serif, sans].
 */
#include "fonts/font_definitions.h"

#include <algorithm>

namespace ov::shell {
namespace {

void register_face(FontDefinitions& d, const std::string& key) {
    // Registering a key again replaces the earlier face: it keeps one place.
    if (std::find(d.faces.begin(), d.faces.end(), key) == d.faces.end()) d.faces.push_back(key);
}

// Returns a copy, and an empty list when the family is absent, so the named lists can append it
// unconditionally.
std::vector<std::string> proportional_copy(const FontDefinitions& d) {
    return d.proportional ? *d.proportional : std::vector<std::string>{};
}

}  // namespace

FontDefinitions font_definitions(FontDefinitions d) {
    for (const char* key : {"sans", "bold", "mono"}) register_face(d, key);
    if (d.proportional) d.proportional->insert(d.proportional->begin(), "sans");
    if (d.monospace) {
        d.monospace->insert(d.monospace->begin(), "mono");
        d.monospace->push_back("sans");
    }
    std::vector<std::string> bold{"bold", "sans"};
    std::vector<std::string> copy = proportional_copy(d);
    bold.insert(bold.end(), copy.begin(), copy.end());
    d.named["bold"] = std::move(bold);

    for (const char* key : {"serif", "serif-it", "serif-bf"}) register_face(d, key);
    copy = proportional_copy(d);
    for (auto [family, face] : {std::pair{"math", "serif"}, std::pair{"math-it", "serif-it"},
                                std::pair{"math-bf", "serif-bf"}}) {
        std::vector<std::string> list{face};
        // Only math-it and math-bf fall back to plain serif; math already starts with it.
        if (std::string_view(face) != "serif") list.emplace_back("serif");
        list.insert(list.end(), copy.begin(), copy.end());
        d.named[family] = std::move(list);
    }
    return d;
}

}  // namespace ov::shell
