// The built-in catalogue: reading the model document (once per process, on the first capability
// page), checking every formula tree (the self-test does it for all of them) and generating both
// documents from the pack and the sources (a build step).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "catalogen/generate.h"
#include "catalogue/math_tree.h"
#include "json/json_read.h"

namespace {

// Reads the whole file under OV_SOURCE_DIR, opened in binary mode, into one string.
std::string source_file(const std::string& relative) {
    std::ifstream in(std::string(OV_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_ReadModelDocument(benchmark::State& state) {
    // The document is read from disk once, before the loop, so only parsing is timed.
    const std::string text = source_file("data/model-catalogue.json");
    for (auto _ : state) {
        ov::Checked<ov::JsonValue> read = ov::read_json(text);
        if (!read) state.SkipWithError(read.message().c_str());
        benchmark::DoNotOptimize(read);
    }
    // Bytes are iterations times the text length, which gives parse throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadModelDocument)->Unit(benchmark::kMillisecond);

void BM_CheckEveryFormulaTree(benchmark::State& state) {
    // The trees are pointers into read, which lives until the function returns, so the document is
    // parsed once and only the checking is timed.
    const ov::Checked<ov::JsonValue> read = ov::read_json(source_file("data/model-catalogue.json"));
    if (!read) return state.SkipWithError(read.message().c_str());
    std::vector<const ov::JsonValue*> trees;
    // Each capability contributes its math tree and every non-null entry of its cond_math.
    for (const ov::JsonMember& cap : read->find("caps")->as_object()) {
        trees.push_back(cap.value.find("math"));
        if (const ov::JsonValue* cond = cap.value.find("cond_math"))
            for (const ov::JsonValue& tree : cond->as_array())
                if (!tree.is_null()) trees.push_back(&tree);
    }
    for (auto _ : state)
        for (const ov::JsonValue* tree : trees)
            benchmark::DoNotOptimize(ov::check_math_tree(*tree));
    // Items are iterations times the tree count.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * trees.size()));
}
BENCHMARK(BM_CheckEveryFormulaTree)->Unit(benchmark::kMicrosecond);

void BM_GenerateCatalogue(benchmark::State& state) {
    const std::string pack = source_file("data/model-pack.json");
    std::vector<std::string> errors;
    // The pack and the sources are loaded once; each iteration regenerates the catalogue from
    // them.
    const std::vector<catalogen::SourceFile> sources =
        catalogen::load_source_dir(std::string(OV_SOURCE_DIR) + "/data/catalogue-src", errors);
    for (auto _ : state) {
        catalogen::Generated g = catalogen::generate_catalogue(pack, sources);
        // The first generation error marks the run as failed.
        if (!g.errors.empty()) state.SkipWithError(g.errors.front().c_str());
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_GenerateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
