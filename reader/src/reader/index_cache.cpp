/*
 * Keeps the question indexes of recently seen models in one mutex-guarded, process-wide list.
 * question_index fingerprints the model and returns a stored index whose address and fingerprint
 * both match. Otherwise it builds the index without holding the lock, then appends it, evicting
 * the oldest entry when the list is full.
 */
#include "reader/index_cache.h"

#include <mutex>
#include <vector>

#include "reader/siphash.h"

namespace ov {
namespace {

struct CacheEntry {
    const Model* model;
    std::uint64_t fingerprint;
    std::shared_ptr<const QuestionIndex> index;
};

struct QuestionIndexCache {
    std::mutex lock;
    std::vector<CacheEntry> entries;  // oldest first
};

// Built on first use and never destroyed, so a thread still searching at exit finds it intact.
QuestionIndexCache& cache() {
    static QuestionIndexCache* const instance = new QuestionIndexCache();
    return *instance;
}

// Written after each variable-length text so neighbouring strings cannot run together: key "ab"
// then "c" hashes differently from "a" then "bc".
constexpr char kEndOfText = '\xFF';

}  // namespace

std::uint64_t model_fingerprint(const Model& model) {
    SipHasher13 h;
    h.write(model.model);
    h.write_byte(kEndOfText);
    h.write(model.version);
    h.write_byte(kEndOfText);
    h.write_u64_le(model.forms.size());
    for (const Relation& f : model.formulas) {
        h.write(f.key);
        h.write_byte(kEndOfText);
    }
    for (const Capability& p : model.procedures) {
        h.write(p.key);
        h.write_byte(kEndOfText);
        h.write(p.name);
        h.write_byte(kEndOfText);
        h.write_u64_le(p.templates.size());
        h.write_u64_le(p.inputs.size());
    }
    return h.finish();
}

std::shared_ptr<const QuestionIndex> question_index(const Model& model) {
    const std::uint64_t fingerprint = model_fingerprint(model);
    QuestionIndexCache& c = cache();
    {
        std::lock_guard<std::mutex> hold(c.lock);
        for (const CacheEntry& e : c.entries) {
            // A model changed in place keeps its address but gets a new fingerprint, so it misses
            // here; its old entry stays until eviction.
            if (e.model == &model && e.fingerprint == fingerprint) return e.index;
        }
    }
    // The second locked section does not look again, so two concurrent misses each append an
    // entry.
    auto built = std::make_shared<const QuestionIndex>(build_question_index(model));
    std::lock_guard<std::mutex> hold(c.lock);
    // A caller still holding the erased entry's shared_ptr keeps that index alive.
    if (c.entries.size() >= kQuestionIndexCacheSize) c.entries.erase(c.entries.begin());
    c.entries.push_back({&model, fingerprint, built});
    return built;
}

}  // namespace ov
