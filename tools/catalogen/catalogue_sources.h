#pragma once
// The catalogue's readable sources: the model's identity texts (model.txt) and, per topic, what
// each capability's entry says beyond the model data pack (its purpose, displayed equation,
// formula and condition formulas).
//
// A file is a list of lines "field: value"; "#" starts a comment line, blank lines are ignored,
// and a line that starts with two spaces continues the field above it (joined with one space).
// model.txt holds the fields display, field, version and summary. A topic file holds blocks, each
// opened by "@ <capability key>":
//
//   @ enveng_minimum_srt
//   purpose: The washout SRT of a complete-mix biological reactor: ...
//   eq: 1/θ_{c,min} = (YkS_{0})/(K_{s} + S_{0}) - k_{d}
//   math: \frac{1}{θ_{c,min}} = \frac{YkS_0}{K_s + S_0} - k_d
//   cond: \frac{YkS_0}{K_s + S_0} > k_d
//
// purpose, eq and math once each (eq never continued: its spaces are part of the runs); cond
// once per condition of the capability, in order, "-" for a condition without a formula, or not
// at all when no condition has one. The worked example is derived from the pack; a line
// "example: Cs20 = 0.00909" writes one of its numbers as the capability's description gives it,
// which the generator accepts only within a rounding step or two of the derived value.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "source-dir/source_dir.h"

namespace catalogen {

using source_dir::SourceFile;  // e.g. "wastewater.txt"

struct AuthoredEntry {
    std::string file;  // for messages
    std::string key;
    std::string purpose;
    std::string eq;                                            // run notation
    std::string math;                                          // math notation
    std::vector<std::optional<std::string>> cond;              // math notation, or none for "-"
    std::vector<std::pair<std::string, std::string>> example;  // symbol -> value text
};

struct ModelTexts {
    std::string display;
    std::string field;
    std::string version;
    std::string summary;
};

struct CatalogueSources {
    ModelTexts model;
    std::vector<AuthoredEntry> entries;  // in the order of the files (by name) and their blocks
};

// Reads every *.txt file of the set; every fault is one line in `errors`, naming the file and line.
CatalogueSources read_catalogue_sources(const std::vector<SourceFile>& files,
                                        std::vector<std::string>& errors);

}  // namespace catalogen
