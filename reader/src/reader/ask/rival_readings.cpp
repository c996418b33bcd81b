/*
 * Decides which later complete readings rival the best one. A reading rivals when its score comes
 * within kRivalRatio of the best. It also rivals when it comes within the wider kSameTargetRatio
 * and asks for the same thing: the same target symbol, or a procedure output whose meaning begins
 * with the same normalised phrase. The file also gathers the keys that the ambiguous replies
 * offer.
 */
#include "reader/ask/rival_readings.h"

#include "lib/fatal.h"
#include "reader/form_reader.h"
#include "reader/quantity_phrase.h"
#include "reader/words.h"

namespace ov {
namespace {

constexpr float kRivalRatio = 1.2f;
constexpr float kSameTargetRatio = 2.0f;

bool within(float best, float factor, float score) {
    const float reach = factor * score;
    return best <= reach;
}

bool rivals(const Reading& r, const Reading& best, const Model& model) {
    if (within(best.score, kRivalRatio, r.score)) return true;
    // An identical target symbol decides here, across capabilities too, without comparing words.
    if (r.target && best.target && *r.target == *best.target)
        return within(best.score, kSameTargetRatio, r.score);
    const std::optional<std::vector<std::string>> theirs = target_words(model, r);
    // Only procedure readings have target words, so a formula reading cannot rival through its
    // phrase.
    if (!theirs) return false;
    const std::optional<std::vector<std::string>> ours = target_words(model, best);
    // The best at 10 against a reading of 6 with the same phrase reaches 12 and rivals; a reading
    // of 4 reaches 8 and does not.
    return ours && *ours == *theirs && within(best.score, kSameTargetRatio, r.score);
}

}  // namespace

std::vector<const Reading*> rival_readings(const std::vector<const Reading*>& others,
                                           const Reading& best, const Model& model) {
    std::vector<const Reading*> found;
    for (const Reading* r : others) {
        if (rivals(*r, best, model)) found.push_back(r);
    }
    return found;
}

std::optional<std::vector<std::string>> target_words(const Model& model, const Reading& reading) {
    const Capability* capability = find_capability(model.procedures, reading.key);
    if (capability == nullptr || !reading.target || capability->outputs.empty())
        return std::nullopt;
    for (const OutputSpec& output : capability->outputs) {
        // The first output with the target's symbol decides; a later output with the same symbol
        // is never looked at.
        if (output.symbol != *reading.target) continue;
        const std::vector<QuestionToken> tokens = tokenize_question(output.meaning);
        std::vector<std::string> words = quantity_phrase(tokens, 0, tokens.size()).words;
        if (words.empty()) return std::nullopt;
        for (std::string& w : words) w = normalize_word(w);
        return words;
    }
    return std::nullopt;
}

std::vector<const Reading*> collect_readings(const Reading& best,
                                             const std::vector<const Reading*>& rivals) {
    std::vector<const Reading*> all{&best};
    all.insert(all.end(), rivals.begin(), rivals.end());
    return all;
}

std::vector<std::string> reading_keys(const std::vector<const Reading*>& readings) {
    std::vector<std::string> keys;
    for (const Reading* r : readings) keys.push_back(r->key);
    return keys;
}

std::vector<std::string> ranked_keys(const std::vector<CapabilityScore>& ranked,
                                     const QuestionIndex& index, std::size_t n) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < ranked.size() && i < n; ++i) {
        // An index beyond the question index stops the program instead of reading out of bounds.
        if (ranked[i].index >= index.capabilities.size())
            fatal_stop("a ranked capability lies outside the question index");
        keys.push_back(index.capabilities[ranked[i].index].key);
    }
    return keys;
}

}  // namespace ov
