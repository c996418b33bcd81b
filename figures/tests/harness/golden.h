#pragma once
// Golden drawings: a figure document compared exactly with a committed SVG file under the test's
// folder. With OV_UPDATE_GOLDEN=1 in the environment the file is written instead, to be looked
// at (as SVG or rasterised) before it is committed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "figures/figure_document.h"

namespace figtest {

inline std::filesystem::path figure_tests_dir() {
    if (const char* dir = std::getenv("OV_SOURCE_DIR")) {
        return std::filesystem::path(dir) / "figures" / "tests";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The whole document of one body, as the desktop would receive it.
inline std::string document_of(const ov::figures::FigureBody& body,
                               std::string_view inputs_sentence = "") {
    std::vector<ov::figures::Figure> figures;
    ov::figures::push_figure(inputs_sentence, "golden", figures, body);
    return figures.empty() ? std::string() : figures.front().svg;
}

// `relative` is the path under figures/tests, such as "network/golden/ring.svg".
inline void expect_golden(const std::string& relative, const std::string& svg) {
    const std::filesystem::path path = figure_tests_dir() / relative;
    if (const char* update = std::getenv("OV_UPDATE_GOLDEN");
        update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << svg << '\n';
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << " (write it with OV_UPDATE_GOLDEN=1)";
    std::ostringstream text;
    text << in.rdbuf();
    std::string expected = text.str();
    if (!expected.empty() && expected.back() == '\n') expected.pop_back();
    EXPECT_EQ(svg, expected) << "golden file " << path;
}

}  // namespace figtest
