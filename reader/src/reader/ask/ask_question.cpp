/*
 * Answers a typed question by trying the documented forms first, then a ranking of capabilities by
 * the question's words. Readings come from the wording check, run only for models with formulas,
 * and from the binder run on the top-ranked procedures. They are merged, sorted, given doubts,
 * narrowed when a formula reading is complete, and passed to decide_readings. Ranking uses only
 * the words inside the question span, while the forms, binder and wording check also see the
 * tokens around it.
 */
#include "reader/ask/ask_question.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/answer.h"
#include "reader/ask/debug_lines.h"
#include "reader/ask/decide_readings.h"
#include "reader/ask/documented_forms.h"
#include "text/join.h"
#include "reader/ask/reply.h"
#include "reader/ask/rival_readings.h"
#include "reader/binding/bind_question_values.h"
#include "reader/form_reader.h"
#include "reader/index_cache.h"
#include "reader/quantity_phrase.h"
#include "reader/question_span.h"
#include "reader/ranking.h"
#include "reader/reading.h"
#include "reader/word_sets.h"
#include "reader/wording/check_wording.h"
#include "reader/words.h"
#include "text/unicode_text.h"

namespace ov {

const std::array<std::string_view, 27> kMeaningChangingWords = {
    "no",         "not",           "nor",
    "cant",       "dont",          "isnt",
    "wont",       "omit",          "never",
    "arent",      "except",        "ignore",
    "rather",     "cannot",        "doesnt",
    "without",    "neither",       "instead",
    "neglect",    "ignoring",      "shouldnt",
    "omitting",   "excluding",     "clockwise",
    "neglecting", "anticlockwise", "counterclockwise",
};

namespace {

constexpr std::string_view kNoMatchingWords =
    "No capability of this model matches these words. Search the capabilities or use one of the "
    "documented examples.";

// The procedures among the best-ranked capabilities, each read by the binder.
void read_candidates(const Model& model, const QuestionIndex& index,
                     std::span<const QuestionToken> tokens,
                     const std::vector<CapabilityScore>& scores,
                     const std::vector<std::string>& notes, std::vector<Reading>& readings) {
    // Expects scores to be non-empty and best first: e.g. a best score of 10 sets the cut at 3, so
    // scores 10, 6, 2.9 read only the first two.
    const float cut = kCandidateScoreRatio * scores.front().score;
    for (std::size_t i = 0; i < scores.size() && i < kMaxCandidates; ++i) {
        if (scores[i].score < cut) break;
        const IndexedCapability& entry = index.capabilities.at(scores[i].index);
        const Capability* capability = find_capability(model.procedures, entry.key);
        // A ranked key that is not a procedure is skipped but still uses one of the 12 places.
        if (capability == nullptr) continue;
        Reading reading = bind_question_values(model, index, *capability, tokens);
        reading.score = scores[i].score + reading.bind_score;
        for (const std::string& note : notes) {
            // Only wording notes become doubts, copied onto each binder reading.
            if (note.starts_with("the wording")) reading.doubts.push_back(note);
        }
        readings.push_back(std::move(reading));
    }
}

void add_meaning_change_doubt(std::span<const QuestionToken> tokens,
                              std::vector<Reading>& readings) {
    // Only the first meaning-changing piece found adds a doubt, the same one to every reading. It
    // runs after sorting, so it never changes the order.
    for (const std::string& piece : word_pieces(tokens)) {
        if (!is_one_of(kMeaningChangingWords, piece)) continue;
        const std::string doubt =
            "the word '" + piece + "' changes the meaning in a way this reader does not read";
        for (Reading& r : readings) r.doubts.push_back(doubt);
        return;
    }
}

}  // namespace

std::vector<std::vector<TermMatch>> question_words(std::span<const QuestionToken> tokens) {
    std::vector<std::vector<TermMatch>> query;
    std::vector<std::string> given;
    for (const QuestionToken& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        std::string word = normalize_word(plain_word(token));
        // Duplicates are judged after normalize_word, so two spellings that normalise alike count
        // once.
        if (is_stop_word(word) || std::find(given.begin(), given.end(), word) != given.end())
            continue;
        given.push_back(word);
        query.push_back({TermMatch{std::move(word), kExactMatchScore}});
        if (query.size() == kMaxQuestionWords) break;
    }
    return query;
}

JsonValue ask_question(const Model& model, std::string_view question) {
    // Counted in code points, so 2000 multi-byte characters still pass; the check comes before
    // tokenizing.
    if (count_code_points(question) > kQuestionMaxChars) {
        return outcome_reply(
            kInvalidInput,
            "The question is longer than " + std::to_string(kQuestionMaxChars) + " characters.");
    }
    const std::vector<QuestionToken> tokens = tokenize_question(question);
    // More than 399 tokens, i.e. 400 or more, is refused.
    if (tokens.size() > kQuestionMaxTokens)
        return outcome_reply(kInvalidInput, "The question is too long to read.");
    if (tokens.empty())
        return outcome_reply(kUnrecognizedFormat,
                             "Type a question, e.g. one of the documented examples.");

    const std::shared_ptr<const QuestionIndex> index = question_index(model);
    const TokenSpan bounds = question_span(tokens);
    const std::span<const QuestionToken> span =
        std::span<const QuestionToken>(tokens).subspan(bounds.start, bounds.end - bounds.start);
    if (!index->forms.empty()) {
        // A question no form answers falls through to ranking.
        if (std::optional<JsonValue> reply = answer_by_forms(model, *index, tokens, span))
            return std::move(*reply);
    }

    const std::vector<CapabilityScore> scores = rank_capabilities(*index, question_words(span));
    // No word ranks any capability, so there are no alternatives to offer either.
    if (scores.empty()) return outcome_reply(kUnrecognizedFormat, kNoMatchingWords);

    WordingCheck wording;
    // Without formulas the check is skipped, and wording keeps its default readings and notes.
    if (!model.formulas.empty()) wording = check_wording(model, *index, tokens, scores);
    // Wording readings come first; binder readings are appended after them.
    std::vector<Reading> readings = std::move(wording.readings);
    read_candidates(model, *index, tokens, scores, wording.notes, readings);
    sort_readings(readings);
    add_meaning_change_doubt(tokens, readings);
    if (!model.formulas.empty()) {
        const bool formula_complete =
            std::any_of(readings.begin(), readings.end(), [&](const Reading& r) {
                return r.complete() && find_capability(model.formulas, r.key) != nullptr;
            });
        // When any complete reading is of a formula, keep_readings_of is applied with the model's
        // formulas before deciding.
        if (formula_complete) keep_readings_of(readings, model.formulas);
    }
    // Written after the narrowing, so the lines show what decide_readings is given.
    if (ask_debug_enabled()) write_ask_debug_lines(readings, kAskDebugLines);
    if (!readings.empty()) return decide_readings(model, readings);

    // Notes {"a", "b"} become " (a; b)" inside the message.
    const std::string notes =
        wording.notes.empty() ? std::string() : " (" + join(wording.notes, "; ") + ")";
    JsonValue reply =
        outcome_reply(kOutOfScope, "No capability of this model reads this question" + notes +
                                       ". Search the capabilities, or use a "
                                       "documented example.");
    // Up to four alternatives come from the ranking even though none of them gave a reading.
    reply.set("alternatives", JsonValue(JsonArray(alternatives_json(
                                  model, ranked_keys(scores, *index, kMaxAlternatives)))));
    return reply;
}

}  // namespace ov
