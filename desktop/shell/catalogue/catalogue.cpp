/*
 * Holds the built-in catalogue: a one-entry model registry, the bundled index filtered to
 * registered ids, and each registered model's parsed document. Function-local statics build the
 * registry and the index on first use. A once_flag per registry position fills each document slot,
 * so concurrent first callers wait and later reads take no lock. The index and the slots are
 * created with new and never deleted. Positions for model_doc come from find_model_entry or
 * models(); a position past the registry stops the program.
 */
#include "shell/catalogue/catalogue.h"

#include <array>
#include <memory>
#include <mutex>

#include "catalogue/catalogue_reader.h"
#include "lib/fatal.h"
#include "model/loaded_model.h"
#include "model/model_id.h"
#include "shell/catalogue/built_in_documents.h"

namespace ov::shell {
namespace {

// The registry and its documents' slots. Each slot has its own guard, so filling one never holds
// up reading another.
struct DocumentSlots {
    // Both vectors are sized to the registry once here and never resized, so each once_flag stays
    // with its document slot.
    explicit DocumentSlots(std::size_t n) : flags(n), docs(n) {}
    std::vector<std::once_flag> flags;
    std::vector<ModelDoc> docs;
};

DocumentSlots& document_slots() {
    static DocumentSlots* slots = new DocumentSlots(models().size());
    return *slots;
}

ModelDoc load_model_doc(std::size_t position) {
    // A document that fails to read becomes an empty ModelDoc and its error message is dropped.
    Checked<ModelDoc> read = read_model_doc(models()[position].document);
    return read ? std::move(*read) : ModelDoc{};
}

std::vector<IndexModel> load_index() {
    Checked<std::vector<IndexModel>> read = read_catalogue_index(built_in_catalogue_index());
    if (!read) fatal_stop("the bundled index is valid: " + read.message());
    // The index entries are moved out of the read result, and only those whose id is in the
    // registry are kept.
    return keep_registered(std::move(*read), models());
}

}  // namespace

std::span<const ModelEntry> models() {
    static const std::array<ModelEntry, 1> registry{
        ModelEntry{enveng::kModelId, &enveng::loaded_model, built_in_model_document()}};
    return registry;
}

const ModelEntry& model_entry() {
    return models()[0];
}

const std::vector<IndexModel>& catalogue_index() {
    // C++ initialises this static once, even under concurrent first calls, so load_index runs once
    // while other callers wait.
    static const std::vector<IndexModel>* index = new std::vector<IndexModel>(load_index());
    return *index;
}

std::optional<FoundModel> find_model_entry(std::string_view id) {
    std::span<const ModelEntry> registry = models();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        // The returned position is the registry index that model_doc expects.
        if (registry[i].id == id) return FoundModel{i, &registry[i]};
    }
    return std::nullopt;
}

const IndexModel* index_entry(std::string_view id) {
    return index_entry_in(catalogue_index(), id);
}

const IndexModel* index_entry_in(const std::vector<IndexModel>& index, std::string_view id) {
    for (const IndexModel& entry : index) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

const ModelDoc& model_doc(std::size_t position) {
    DocumentSlots& slots = document_slots();
    // The bound check must come before flags[position], which would otherwise index past the
    // vector.
    if (position >= slots.docs.size())
        fatal_stop("a model document was asked for a position beyond the registry");
    // If load_model_doc throws, call_once leaves the flag unset, so the next caller tries the load
    // again.
    std::call_once(slots.flags[position], [&] { slots.docs[position] = load_model_doc(position); });
    return slots.docs[position];
}

const CapData* find_cap_data(const ModelDoc& doc, std::string_view key) {
    return doc.caps.find(key);
}

const Explain* find_explain(const ModelDoc& doc, std::string_view key) {
    return doc.explain.find(key);
}

// Topics are searched in order and the first triple with the key wins, even if the same key
// appears under a later topic.
std::optional<IndexedCapability> index_capability(const IndexModel& entry, std::string_view key) {
    for (const IndexTopic& topic : entry.topics) {
        for (const CapabilityTriple& triple : topic.caps) {
            if (triple.key == key) return IndexedCapability{triple.title, topic.name};
        }
    }
    return std::nullopt;
}

std::size_t capability_count(const IndexModel& entry) {
    std::size_t count = 0;
    for (const IndexTopic& topic : entry.topics) count += topic.caps.size();
    return count;
}

std::vector<IndexModel> keep_registered(std::vector<IndexModel> index,
                                        std::span<const ModelEntry> registry) {
    std::vector<IndexModel> kept;
    // Entries keep index order and are moved out of the by-value index. An id listed twice in the
    // index is kept twice.
    for (IndexModel& entry : index) {
        for (const ModelEntry& model : registry) {
            if (model.id == entry.id) {
                kept.push_back(std::move(entry));
                break;
            }
        }
    }
    return kept;
}

}  // namespace ov::shell
