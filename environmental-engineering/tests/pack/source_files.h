#pragma once
// What the pack tests read of the source tree, and the generator's messages as one text.
#include <string>
#include <vector>

#include "harness/source_files.h"

namespace pack_test {

using harness::read_source_file;
using harness::source_dir;

// The lines, each followed by a line feed.
inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

}  // namespace pack_test
