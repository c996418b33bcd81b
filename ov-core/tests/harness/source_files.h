#pragma once
// Files of the source tree for the tests: OV_SOURCE_DIR points at it under ctest; run by hand, the
// tree is found from this file's own path.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace harness {

inline std::filesystem::path source_dir() {
    if (const char* dir = std::getenv("OV_SOURCE_DIR")) return dir;
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "..";
}

// The file's bytes; empty when it cannot be read.
inline std::string read_source_file(const std::string& relative) {
    std::ifstream in(source_dir() / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace harness
