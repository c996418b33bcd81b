#pragma once
// The window's font definitions: the program's faces and the families that use them, each
// family an ordered fallback list of face keys (a character missing from the first face is
// drawn from the next). install_fonts (fonts/install_fonts.h) hands them to a GUI context.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ov::shell {

struct FontDefinitions {
    std::vector<std::string> faces;  // registered face keys, in order of registration
    std::optional<std::vector<std::string>> proportional;
    std::optional<std::vector<std::string>> monospace;
    std::map<std::string, std::vector<std::string>> named;  // "bold", "math", "math-it", "math-bf"
};

// The definitions built over a toolkit's defaults: the program's faces first in the
// proportional and monospace families, "sans" also last in monospace, and the named families
//   bold:    bold, sans, then the proportional list
//   math:    serif, then the proportional list
//   math-it: serif-it, serif, then the proportional list
//   math-bf: serif-bf, serif, then the proportional list
// A family the defaults lack stays missing (its copies are empty).
FontDefinitions font_definitions(FontDefinitions defaults);

}  // namespace ov::shell
