#pragma once
// The generators' readable sources: every file of one folder with one extension, read whole and
// sorted by name so that a generated document never depends on the order the folder lists them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace source_dir {

struct SourceFile {
    std::string name;  // the file name inside the folder, e.g. "wastewater.txt"
    std::string text;
};

// An unreadable folder or file adds one line to errors and is passed over.
std::vector<SourceFile> read_source_dir(const std::filesystem::path& dir,
                                        std::string_view extension,
                                        std::vector<std::string>& errors);

}  // namespace source_dir
