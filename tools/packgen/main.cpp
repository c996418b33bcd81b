// packgen: checks the model data pack's readable sources and writes the pack and the
// dispatcher's rows.
//
//   packgen <source-folder> <pack-file> <rows-file>   write both files
//   packgen --check <source-folder> <pack-file> <rows-file>
//                                                     compare instead of writing (exit 1 on a
//                                                     difference)
//   --figures                                         also print what the pack holds
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "generate.h"

namespace {

// Truncates any existing file. Success is read from the stream state after writing, so a path that
// cannot be opened counts as a failure.
bool write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// A file that cannot be opened fails `in` and counts as different.
bool same_file(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream have;
    have << in.rdbuf();
    return in && have.str() == text;
}

int usage() {
    std::cerr << "usage: packgen [--check] [--figures] <source-folder> <pack-file> <rows-file>\n";
    // Exit code 2 marks wrong usage, apart from 1 for problems found.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    bool figures = false;
    std::vector<std::string> paths;
    // Flags may stand anywhere among the arguments; any other argument that starts with a dash is
    // a usage error.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (std::strcmp(argv[i], "--figures") == 0)
            figures = true;
        else if (argv[i][0] == '-')
            return usage();
        else
            paths.emplace_back(argv[i]);
    }
    if (paths.size() != 3) return usage();

    std::vector<std::string> errors;
    packgen::SourceSet sources = packgen::load_source_dir(paths[0], errors);
    packgen::Generated g;
    // Generation is skipped when the folder could not be loaded; g then keeps its empty error
    // list.
    if (errors.empty()) g = packgen::generate_pack(sources, {});
    errors.insert(errors.end(), g.errors.begin(), g.errors.end());
    if (!errors.empty()) {
        for (const std::string& e : errors) std::cerr << "packgen: " << e << "\n";
        std::cerr << "packgen: " << errors.size() << " problem(s); nothing written\n";
        return 1;
    }
    // Figures are printed before comparing or writing, and in --check mode as well.
    if (figures)
        for (const std::string& line : g.figures) std::cout << line << "\n";
    if (check) {
        // The rows file is not read once the pack differs.
        bool same = same_file(paths[1], g.pack) && same_file(paths[2], g.dispatch_rows);
        if (!same)
            std::cerr << "packgen: the generated files differ from the sources; regenerate them\n";
        return same ? 0 : 1;
    }
    // The rows file is not written when writing the pack fails.
    if (!write_file(paths[1], g.pack) || !write_file(paths[2], g.dispatch_rows)) {
        std::cerr << "packgen: cannot write the output files\n";
        return 1;
    }
    return 0;
}
