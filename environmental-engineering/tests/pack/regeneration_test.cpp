// The committed pack and dispatch rows are exactly what the generator makes of the sources.
#include <gtest/gtest.h>

#include "packgen/generate.h"
#include "source_files.h"

namespace {

using pack_test::joined;

TEST(PackRegeneration, CommittedFilesMatchTheSources) {
    std::vector<std::string> errors;
    packgen::SourceSet sources =
        packgen::load_source_dir(pack_test::source_dir() / "data" / "pack-src", errors);
    ASSERT_TRUE(errors.empty()) << joined(errors);
    packgen::Generated g = packgen::generate_pack(sources, {});
    ASSERT_TRUE(g.errors.empty()) << joined(g.errors);

    const char* hint = "regenerate with: cmake --build build --target regenerate-pack";
    EXPECT_TRUE(g.pack == pack_test::read_source_file("data/model-pack.json")) << hint;
    EXPECT_TRUE(g.dispatch_rows == pack_test::read_source_file("data/dispatch-rows.inc")) << hint;
}

}  // namespace
