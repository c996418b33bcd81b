// The committed catalogue documents are exactly what the generator makes of the pack and the
// sources, and the generator writes nothing when an entry is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogen/generate.h"
#include "harness/source_files.h"
#include "pack/source_files.h"

namespace {

// Loads the catalogue sources from the source tree. Loading errors fail the test, but the files
// read so far are still returned.
std::vector<catalogen::SourceFile> real_sources() {
    std::vector<std::string> errors;
    std::vector<catalogen::SourceFile> files =
        catalogen::load_source_dir(harness::source_dir() / "data" / "catalogue-src", errors);
    EXPECT_TRUE(errors.empty()) << pack_test::joined(errors);
    return files;
}

// The generated index and document must equal the committed files byte for byte. On a mismatch,
// the hint names the build target that rewrites them.
TEST(CatalogueRegeneration, CommittedFilesMatchTheSources) {
    catalogen::Generated g = catalogen::generate_catalogue(
        harness::read_source_file("data/model-pack.json"), real_sources());
    ASSERT_TRUE(g.errors.empty()) << pack_test::joined(g.errors);
    const char* hint = "regenerate with: cmake --build build --target regenerate-catalogue";
    EXPECT_TRUE(g.index == harness::read_source_file("data/catalogue-index.json")) << hint;
    EXPECT_TRUE(g.document == harness::read_source_file("data/model-catalogue.json")) << hint;
}

// One capability's block of the real sources changed; the generator must refuse with the message.
TEST(CatalogueRegeneration, RefusesABrokenEntryLoudly) {
    struct Case {
        const char* name;
        const char* from;   // a text of wastewater.txt
        const char* to;     // what it becomes
        const char* error;  // the line the generator reports
    };
    const Case cases[] = {
        {"a formula that does not read", "math: μ = \\frac{μ_{max} S}{K_s + S}",
         "math: μ = \\fraction{μ_{max} S}{K_s + S}",
         "wastewater.txt: enveng_monod_growth_rate: math: unknown command \\fraction at "
         "character 14"},
        {"an equation that does not read", "eq: μ = (μ_{max}S)/(K_{s} + S)",
         "eq: μ = (μ_max S)/(K_{s} + S)",
         "wastewater.txt: enveng_monod_growth_rate: eq: '_' without a {script} at character 7"},
        {"a condition formula too many", "cond: 0 < P_s ≤ 1", "cond: 0 < P_s ≤ 1\ncond: -",
         "wastewater.txt: enveng_sludge_volume: cond: 2 formulas for 1 conditions"},
        {"an example number that is not the example's", "example: Cs20 = 0.00909",
         "example: Cs20 = 0.0091",
         "wastewater.txt: enveng_field_oxygen_transfer: example: Cs20: 0.0091 is not the "
         "example's 0.009089999999999999"},
        {"a capability the pack does not have", "@ enveng_sludge_volume\n",
         "@ enveng_sludge_volume\n\n@ enveng_no_such_capability\npurpose: x\neq: x\nmath: x\n",
         "wastewater.txt: enveng_no_such_capability: not a capability of the pack"},
        {"a capability without an entry", "@ enveng_sludge_volume\n", "@ enveng_sludge_volumes\n",
         "enveng_sludge_volume: no entry in the catalogue sources"},
    };
    // The pack is read once. The sources are reloaded for each case so that edits do not
    // accumulate.
    const std::string pack = harness::read_source_file("data/model-pack.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<catalogen::SourceFile> files = real_sources();
        bool changed = false;
        for (catalogen::SourceFile& file : files) {
            // Only the first occurrence in wastewater.txt is replaced.
            std::size_t at = file.text.find(c.from);
            if (file.name != "wastewater.txt" || at == std::string::npos) continue;
            file.text.replace(at, std::string(c.from).size(), c.to);
            changed = true;
        }
        // Guards against a case whose from text no longer exists, which would pass without testing
        // anything.
        ASSERT_TRUE(changed);
        catalogen::Generated g = catalogen::generate_catalogue(pack, files);
        // The expected line must be among the reported errors. Other errors may accompany it.
        EXPECT_NE(std::find(g.errors.begin(), g.errors.end(), c.error), g.errors.end())
            << pack_test::joined(g.errors);
        // On any error, both outputs are empty, so nothing partial can be written.
        EXPECT_TRUE(g.index.empty());
        EXPECT_TRUE(g.document.empty());
    }
}

}  // namespace
