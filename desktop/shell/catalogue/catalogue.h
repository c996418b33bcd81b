#pragma once
// The built-in catalogue: the registry of the models the program carries, the catalogue index
// filtered to them (INDEX), each model's parsed catalogue document (MODEL_DOCS), and the look-ups
// the rest of the desktop uses. Everything is built once on first use, concurrent first callers
// waiting for it, and read without locks afterwards; nothing is ever released, so a worker still
// running at exit never reads freed data.
//
//   const IndexModel* entry = index_entry("environmental_engineering");
//   if (auto found = find_model_entry(form.model_id))
//       if (const CapData* cap = find_cap_data(model_doc(found->position), form.key)) ...
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_records.h"

namespace ov {
struct Model;
}

namespace ov::shell {

// One model the program carries: its id, the accessor of its loaded engine model (loading it on
// first call) and the text of its catalogue document.
struct ModelEntry {
    std::string_view id;
    const Model& (*model)();
    std::string_view document;
};

// MODELS, in program order: one entry, the environmental-engineering model.
std::span<const ModelEntry> models();
// MODEL_ENTRY, the one entry of the registry.
const ModelEntry& model_entry();

// INDEX: the index entries of registered models, in index order. An index that does not read is
// a broken build: a fatal stop "the bundled index is valid: {error}" (again on every later access).
const std::vector<IndexModel>& catalogue_index();

struct FoundModel {
    std::size_t position;
    const ModelEntry* entry;
};
// The registry entry of exactly this id (no trimming, no case folding).
std::optional<FoundModel> find_model_entry(std::string_view id);

// The first INDEX entry of exactly this id.
const IndexModel* index_entry(std::string_view id);
const IndexModel* index_entry_in(const std::vector<IndexModel>& index, std::string_view id);

// The parsed document of the registry entry at `position`, read on first use. A document that
// does not read becomes the empty document, silently: the program goes on without descriptions.
// A position beyond the registry is a broken invariant (a fatal stop).
const ModelDoc& model_doc(std::size_t position);

const CapData* find_cap_data(const ModelDoc& doc, std::string_view key);
const Explain* find_explain(const ModelDoc& doc, std::string_view key);

struct IndexedCapability {
    std::string_view title;
    std::string_view topic;
};
// The title and the topic of the first triple with this key, topics in index order.
std::optional<IndexedCapability> index_capability(const IndexModel& entry, std::string_view key);
std::size_t capability_count(const IndexModel& entry);

// The index entries whose id is one of the registry's, in index order.
std::vector<IndexModel> keep_registered(std::vector<IndexModel> index,
                                        std::span<const ModelEntry> registry);

}  // namespace ov::shell
