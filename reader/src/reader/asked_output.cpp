/*
 * Works out which output of a capability a question asks for. read_asked_output takes the word
 * forms of the asked phrase and picks a head word. It scores each output whose words hold the head
 * by how many asked words it holds, and a single best output wins. With no head word it falls back
 * to matching the asked clause's words against each output. When no output holds the head, it
 * checks whether the head is the last word of the capability's name, and if so falls back to the
 * primary output or the only one. A tie at any step gives nothing.
 */
#include "reader/asked_output.h"

#include <algorithm>

#include "text/unicode_text.h"
#include "reader/quantity_phrase.h"
#include "reader/word_sets.h"
#include "reader/words.h"

namespace ov {
namespace {

// The last word of the phrase that the text begins with, normalised; empty when there is none.
std::string last_phrase_word(std::string_view text) {
    const std::vector<QuestionToken> tokens = tokenize_question(text);
    const std::vector<std::string> words = quantity_phrase(tokens, 0, tokens.size()).words;
    return words.empty() ? std::string() : normalize_word(words.back());
}

// The asked clause gives no head word: its words against each output's meaning and whole symbol.
std::optional<std::string> output_of_asked_clause(const Capability& capability,
                                                  std::span<const QuestionToken> tokens) {
    const AskingVerb asking = find_asking_verb(tokens);
    WordSet clause;
    // Words from the asking verb to the end of its clause, without stop words and list nouns.
    for (std::size_t i = asking.verb; i < asking.clause_end; ++i) {
        if (tokens[i].kind != TokenKind::Word) continue;
        std::string word = normalize_word(plain_word(tokens[i]));
        if (!is_stop_word(word) && !is_list_noun(word)) clause.insert(std::move(word));
    }
    const std::vector<OutputSpec>& outputs = capability.outputs;
    if (outputs.empty()) return std::nullopt;
    std::vector<std::size_t> counts;
    for (const OutputSpec& output : outputs) {
        WordSet words = content_word_set(output.meaning);
        // The whole symbol counts as one more word of the output.
        words.insert(normalize_word(lower_case(output.symbol)));
        counts.push_back(count_shared_words(clause, words));
    }
    // With one output, any shared word picks it.
    if (outputs.size() == 1) {
        if (counts[0] > 0) return outputs[0].symbol;
        return std::nullopt;
    }
    std::vector<std::size_t> order(outputs.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // The stable sort keeps earlier outputs first among equals. Counts {2,2,1} tie at the top and
    // give nothing; {3,1,0} give the first output.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    if (counts[order[0]] == 0 || counts[order[0]] == counts[order[1]]) return std::nullopt;
    return outputs[order[0]].symbol;
}

}  // namespace

WordSet output_word_set(const OutputSpec& output) {
    WordSet set = output_words(output);
    set.insert(normalize_word(lower_case(output.symbol)));
    return set;
}

std::optional<std::string> read_asked_output(const Capability& capability,
                                             std::span<const QuestionToken> tokens) {
    const std::vector<std::string> asked = list_word_forms(asked_phrase(tokens));

    const std::string* head = nullptr;
    if (asked.size() == 1) {
        head = &asked.front();
    } else {
        for (const std::string& word : asked) {
            if (count_code_points(word) > 1) head = &word;
        }
    }
    if (head == nullptr) return output_of_asked_clause(capability, tokens);

    const std::vector<OutputSpec>& outputs = capability.outputs;
    std::vector<std::size_t> candidates = outputs_named_by_word(outputs, *head);
    // When no output is named by the head word, every output becomes a candidate.
    if (candidates.empty()) {
        for (std::size_t i = 0; i < outputs.size(); ++i) candidates.push_back(i);
    }

    // A candidate scores only when its words hold the head word: the asked words it holds,
    // counted with repetition.
    bool scored = false;
    std::size_t best = 0, best_count = 0;
    const std::string* chosen = nullptr;
    for (std::size_t c : candidates) {
        const WordSet words = output_word_set(outputs[c]);
        if (!words.contains(*head)) continue;
        // The head itself is among the asked words, so any scoring candidate scores at least 1,
        // and a repeated asked word counts each time.
        const std::size_t score = static_cast<std::size_t>(std::count_if(
            asked.begin(), asked.end(), [&](const std::string& w) { return words.contains(w); }));
        if (!scored || score > best) {
            best = score;
            best_count = 1;
            chosen = &outputs[c].symbol;
        } else if (score == best) {
            ++best_count;
        }
        scored = true;
    }
    if (scored) {
        if (best_count == 1) return *chosen;
        // Two or more candidates sharing the best score give nothing rather than the first of
        // them.
        return std::nullopt;
    }

    // No output's words hold the head word: it may still name the capability itself.
    if (last_phrase_word(capability.name) != *head || outputs.empty()) return std::nullopt;
    // The primary output is preferred; without one, only a capability with a single output
    // answers.
    for (const OutputSpec& output : outputs) {
        if (output.symbol == capability.primary) return output.symbol;
    }
    if (outputs.size() == 1) return outputs.front().symbol;
    return std::nullopt;
}

}  // namespace ov
