/*
 * Reads every regular file with one extension in a single folder, without descending into
 * subfolders, and returns them whole, sorted by file name. A folder that cannot be opened, or a
 * file that cannot be read, adds one line to errors and is passed over.
 */
#include "source-dir/source_dir.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace source_dir {

std::vector<SourceFile> read_source_dir(const std::filesystem::path& dir,
                                        std::string_view extension,
                                        std::vector<std::string>& errors) {
    std::vector<SourceFile> files;
    std::error_code ec;
    // The error_code form reports a missing or unreadable folder as a message instead of throwing.
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) {
        errors.push_back(dir.string() + ": " + ec.message());
        return files;
    }
    for (const auto& entry : it) {
        // The extension comparison is exact and includes the dot, so the caller passes ".txt", not
        // "txt".
        if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
        // Binary mode keeps the text byte for byte, with no newline translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            errors.push_back(entry.path().string() + ": cannot be read");
            continue;
        }
        files.push_back({entry.path().filename().string(), text.str()});
    }
    // Sorting by name makes the result independent of the order the folder lists its entries.
    std::sort(files.begin(), files.end(),
              [](const SourceFile& a, const SourceFile& b) { return a.name < b.name; });
    return files;
}

}  // namespace source_dir
