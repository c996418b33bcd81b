#pragma once
// The model data pack generator: from the readable sources (identity, kinds, labels, terms and
// the declarations files) to the one-line pack and the dispatcher's rows, after checking every
// rule the pack's description fixes. Nothing is written when a rule is broken.
//
//   SourceSet sources = load_source_dir("data/pack-src");
//   Generated g = generate_pack(sources, {});
//   if (!g.errors.empty()) ...   // one line per broken rule, naming the file and capability
#include <filesystem>
#include <string>
#include <vector>

#include "check_budget.h"
#include "source-dir/source_dir.h"

namespace packgen {

using source_dir::SourceFile;  // e.g. "air_pollution.json"

// model.json, kinds.json, labels.json, terms.json and any number of declarations files.
struct SourceSet {
    std::vector<SourceFile> files;
};

struct GenerateOptions {
    // Check the whole model's figures (99 capabilities, 403 inputs, ...). Off only for partial
    // source sets such as small test fixtures.
    bool check_figures = true;
    // The pack's total of checks: the forms whose checks are not listed give up checks until the
    // total is reached (a smaller total is left as it is).
    std::size_t total_checks = kPackCheckTotal;
};

struct Generated {
    std::vector<std::string> errors;   // empty on success
    std::string pack;                  // data/model-pack.json, ending in a line feed
    std::string dispatch_rows;         // data/dispatch-rows.inc
    std::vector<std::string> figures;  // a summary of what the pack holds
};

// Every *.json file of the folder; an unreadable folder gives an error line.
SourceSet load_source_dir(const std::filesystem::path& dir, std::vector<std::string>& errors);

Generated generate_pack(const SourceSet& sources, const GenerateOptions& options);

}  // namespace packgen
