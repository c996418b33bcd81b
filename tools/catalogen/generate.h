#pragma once
// The catalogue generator: from the model data pack and the catalogue's readable sources to the
// two documents the program carries, the catalogue index and the model catalogue document.
//
//   Generated g = generate_catalogue(pack_text, load_source_dir("data/catalogue-src", errors));
//   if (!g.errors.empty()) ...   // one line per fault, naming the file and capability
//
// The pack gives every capability's name, topic, conditions (its assumptions), outputs with the
// units of their kinds, the question (the first template) and the worked example (the first
// template's documented reading, in SI); the sources give the purpose, the displayed equation and
// the formula trees. Every tree must pass check_math_tree. Nothing is produced when anything is
// wrong.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_sources.h"

namespace catalogen {

struct Generated {
    std::vector<std::string> errors;  // empty on success
    std::string index;                // data/catalogue-index.json, ending in a line feed
    std::string document;             // data/model-catalogue.json, ending in a line feed
};

// Every *.txt file of the folder, sorted by name; an unreadable folder gives an error line.
std::vector<SourceFile> load_source_dir(const std::filesystem::path& dir,
                                        std::vector<std::string>& errors);

Generated generate_catalogue(std::string_view pack_text, const std::vector<SourceFile>& sources);

}  // namespace catalogen
