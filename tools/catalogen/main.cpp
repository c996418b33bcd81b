// catalogen: writes the built-in catalogue documents from the model data pack and the
// catalogue's readable sources, after checking every entry and every formula tree.
//
//   catalogen <pack-file> <source-folder> <index-file> <document-file>   write both documents
//   catalogen --check <pack-file> <source-folder> <index-file> <document-file>
//                                     compare instead of writing (exit 1 on a difference)
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "generate.h"

namespace {

// Copies the whole file; the result is false when the input stream failed, as for a file that
// cannot be opened.
bool read_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return static_cast<bool>(in);
}

bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A file that cannot be read counts as different.
bool same_file(const std::string& path, const std::string& text) {
    std::string have;
    return read_file(path, have) && have == text;
}

int usage() {
    std::cerr << "usage: catalogen [--check] <pack-file> <source-folder> <index-file> "
                 "<document-file>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        // Any other argument starting with '-' is a usage error with exit status 2, as is a path
        // count other than four.
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (argv[i][0] == '-')
            return usage();
        else
            paths.emplace_back(argv[i]);
    }
    if (paths.size() != 4) return usage();

    std::vector<std::string> errors;
    std::string pack;
    if (!read_file(paths[0], pack)) errors.push_back(paths[0] + ": cannot be read");
    std::vector<catalogen::SourceFile> sources = catalogen::load_source_dir(paths[1], errors);
    catalogen::Generated g;
    // Generation runs only when the pack and folder were read; its faults join the read faults in
    // one report.
    if (errors.empty()) g = catalogen::generate_catalogue(pack, sources);
    errors.insert(errors.end(), g.errors.begin(), g.errors.end());
    if (!errors.empty()) {
        for (const std::string& e : errors) std::cerr << "catalogen: " << e << "\n";
        std::cerr << "catalogen: " << errors.size() << " problem(s); nothing written\n";
        return 1;
    }
    if (check) {
        // The document is compared only when the index matches.
        bool same = same_file(paths[2], g.index) && same_file(paths[3], g.document);
        if (!same)
            std::cerr
                << "catalogen: the generated files differ from the sources; regenerate them\n";
        return same ? 0 : 1;
    }
    // When the index cannot be written the document is not attempted.
    if (!write_file(paths[2], g.index) || !write_file(paths[3], g.document)) {
        std::cerr << "catalogen: cannot write the output files\n";
        return 1;
    }
    return 0;
}
