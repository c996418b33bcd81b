/*
 * Turns question tokens and model texts into normalised word sets and compares them. Texts are
 * split at hyphens, underscores or a given separator, lower-cased and passed through
 * normalize_word. Most helpers also drop stop words and the list nouns below. context_words
 * collects weighted words around one token of a question, and context_score sums those found in a
 * set, scaled by per-word importance. Other helpers count shared words or find the outputs a word
 * names.
 */
#include "reader/word_sets.h"

#include <algorithm>

#include "text/unicode_text.h"
#include "lib/fatal.h"
#include "reader/quantity_phrase.h"
#include "reader/words.h"

namespace ov {

// Nouns that name a list, its items or a collection; is_list_noun keeps them out of distinctive,
// uncommon and label words.
const std::array<std::string_view, 26> kListNouns = {
    "set",     "data",      "list",       "item",        "value",       "given",  "score",
    "point",   "these",     "those",      "above",       "below",       "entry",  "group",
    "sample",  "number",    "series",     "result",      "figure",      "record", "dataset",
    "reading", "following", "collection", "observation", "measurement",
};

bool is_list_noun(std::string_view word) {
    return is_one_of(kListNouns, word);
}

namespace {

// The non-empty pieces of `text` between occurrences of `separator`, in order.
std::vector<std::string_view> non_empty_pieces(std::string_view text, char separator) {
    // Empty pieces from leading, trailing or repeated separators are dropped: "a__b_" gives "a"
    // and "b". The pieces are views into text, so text must outlive them.
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        const std::string_view piece = text.substr(0, at);
        if (!piece.empty()) pieces.push_back(piece);
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

// Each underscore piece of the lower-cased symbol is normalised and added without a stop-word
// filter: "Q_in" adds the normalised "q" and "in".
void add_symbol_pieces(WordSet& set, const std::string& symbol) {
    const std::string lowered = lower_case(symbol);  // the pieces view into it
    for (std::string_view piece : non_empty_pieces(lowered, '_')) set.insert(normalize_word(piece));
}

bool ends_context(const QuestionToken& token) {
    if (token.kind == TokenKind::Number || token.kind == TokenKind::List) return true;
    if (token.kind == TokenKind::Symbol)
        return !token.text.empty() && kContextEndMarks.find(token.text) != std::string_view::npos;
    // Besides numbers, lists and the marks, the word "and" also closes the context.
    return token.lower == "and";
}

void append_context_pieces(std::vector<ContextWord>& out, const QuestionToken& token,
                           float weight) {
    // Every piece of one hyphenated token gets the same weight; empty pieces and stop words are
    // skipped.
    for (const std::string& plain : hyphen_pieces(token.lower)) {
        std::string word = normalize_word(plain);
        if (!word.empty() && !is_stop_word(word)) out.push_back({std::move(word), weight});
    }
}

}  // namespace

std::vector<std::string> hyphen_pieces(std::string_view word) {
    // Apostrophes are erased from each piece: "don't-stop" gives "dont" and "stop", and "--" gives
    // nothing.
    std::vector<std::string> pieces;
    for (std::string_view piece : non_empty_pieces(word, '-')) {
        std::string plain(piece);
        std::erase(plain, '\'');
        pieces.push_back(std::move(plain));
    }
    return pieces;
}

std::vector<std::string> word_pieces(std::span<const QuestionToken> tokens) {
    std::vector<std::string> pieces;
    for (const QuestionToken& token : tokens) {
        // Numbers, lists and symbols contribute no pieces.
        if (token.kind != TokenKind::Word) continue;
        for (std::string& piece : hyphen_pieces(token.lower)) pieces.push_back(std::move(piece));
    }
    return pieces;
}

WordSet input_words(const InputSpec& input) {
    // The meaning's content words plus the symbol's pieces, so an input can be named either way.
    WordSet set = content_word_set(input.meaning);
    add_symbol_pieces(set, input.symbol);
    return set;
}

WordSet output_words(const OutputSpec& output) {
    WordSet set = content_word_set(output.meaning);
    add_symbol_pieces(set, output.symbol);
    return set;
}

std::vector<std::string> name_words(std::string_view text) {
    // Hyphens and underscores become spaces before tokenizing, so "enveng_box_model" gives
    // "enveng", "box" and "model". hyphen_pieces then only strips apostrophes.
    std::string spaced = lower_case(text);
    std::replace(spaced.begin(), spaced.end(), '-', ' ');
    std::replace(spaced.begin(), spaced.end(), '_', ' ');
    return word_pieces(tokenize_question(spaced));
}

std::vector<ContextWord> context_words(std::span<const QuestionToken> tokens, std::size_t position,
                                       std::size_t trailing) {
    constexpr std::size_t kWordsBefore = 6;
    constexpr std::size_t kWordsAfter = 3;
    std::vector<ContextWord> words;
    std::size_t counted = 0;
    // Walks back from the token before position (clamped to the token count) over at most six Word
    // tokens. Other symbols are skipped without counting, and a number, list, context mark or
    // "and" stops the walk. The two nearest words weigh 1.0 and further ones 0.8. A stop word
    // still uses up one of the six, even though it adds nothing.
    for (std::size_t i = std::min(position, tokens.size()); i-- > 0 && counted < kWordsBefore;) {
        const QuestionToken& token = tokens[i];
        if (ends_context(token)) break;
        if (token.kind != TokenKind::Word) continue;
        append_context_pieces(words, token, counted < 2 ? 1.0f : 0.8f);
        ++counted;
    }
    counted = 0;
    // The forward walk starts after position and the trailing tokens that belong to it. It takes
    // at most three words, the first weighing 1.5 and the rest 0.5, and stops at the same tokens
    // as the backward walk.
    for (std::size_t i = position + trailing + 1; i < tokens.size() && counted < kWordsAfter; ++i) {
        const QuestionToken& token = tokens[i];
        if (ends_context(token)) break;
        if (token.kind != TokenKind::Word) continue;
        append_context_pieces(words, token, counted == 0 ? 1.5f : 0.5f);
        ++counted;
    }
    return words;
}

float context_score(const std::vector<ContextWord>& context, const WordSet& set,
                    const StringMap<float>& importance) {
    if (context.empty() || set.empty()) return 0.0f;
    float score = 0.0f;
    for (std::size_t i = 0; i < context.size(); ++i) {
        const ContextWord& w = context[i];
        // Only the first occurrence of a word counts, so its weight is taken from the earlier
        // entry, and words before the position come first.
        const bool met_before = std::any_of(context.begin(), context.begin() + i,
                                            [&](const ContextWord& c) { return c.word == w.word; });
        if (met_before || !set.contains(w.word)) continue;
        const auto found = importance.find(w.word);
        // A word with no importance entry counts fully, and one with an entry is never scaled
        // below half. Example: context flow 1.0, rate 1.0, flow 1.5, with only flow in the set and
        // importance 0.3, gives 1.0 × 0.5 = 0.5.
        const float factor = found == importance.end() ? 1.0f : std::max(found->second, 0.5f);
        score = score + w.weight * factor;
    }
    return score;
}

WordSet content_word_set(std::string_view text) {
    WordSet set;
    add_content_words(set, text);
    return set;
}

void add_content_words(WordSet& set, std::string_view text) {
    for (std::string& w : content_words(text)) set.insert(std::move(w));
}

WordSet distinctive_words(std::string_view text) {
    WordSet set;
    for (std::string& word : content_words(text)) {
        // Keeps content words longer than two characters that have no hyphen and are not list
        // nouns.
        if (count_code_points(word) > 2 && word.find('-') == std::string::npos &&
            !is_list_noun(word))
            set.insert(std::move(word));
    }
    return set;
}

void add_uncommon_word(WordSet& set, std::string_view word) {
    std::string normal = normalize_word(word);
    // Normalises first, so the stop-word and list-noun tests see the normalised form.
    if (!is_stop_word(normal) && !is_list_noun(normal)) set.insert(std::move(normal));
}

std::vector<std::string> uncommon_words(std::vector<std::string> texts) {
    // Unlike add_uncommon_word, this does not normalise: the texts are tested as given.
    std::erase_if(texts, [](const std::string& t) { return is_stop_word(t) || is_list_noun(t); });
    return texts;
}

std::vector<std::string> label_words(const std::vector<std::string>& texts,
                                     const WordSet& excluded) {
    std::vector<std::string> words;
    for (const std::string& t : texts) {
        // Keeps the order and duplicates of texts. It drops words of one or two characters, stop
        // words, list nouns and excluded words.
        if (count_code_points(t) > 2 && !is_stop_word(t) && !is_list_noun(t) &&
            !excluded.contains(t))
            words.push_back(t);
    }
    return words;
}

std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b) {
    std::vector<std::string> words;
    for (const std::string& w : a) {
        // The word "how" is never reported as missing.
        if (!b.contains(w) && w != "how") words.push_back(w);
    }
    // Sorted into byte order, so the result does not depend on the set's iteration order.
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<std::string> list_word_forms(const std::vector<std::string>& words) {
    std::vector<std::string> forms;
    for (const std::string& word : words) {
        // Each word is kept whole and normalised, and a hyphenated word also adds its normalised
        // pieces: "flow-rate" gives its whole form plus "flow" and "rate", before stop words and
        // list nouns are removed.
        forms.push_back(normalize_word(word));
        if (word.find('-') == std::string::npos) continue;
        for (std::string_view piece : non_empty_pieces(word, '-'))
            forms.push_back(normalize_word(piece));
    }
    return uncommon_words(std::move(forms));
}

std::vector<std::size_t> outputs_named_by_word(const std::vector<OutputSpec>& outputs,
                                               std::string_view word) {
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        // Each output's meaning is tokenized anew on every call. An output is named when the last
        // word of its meaning's quantity phrase, or any underscore piece of its symbol, normalises
        // to word. word is compared as given, so it must already be normalised.
        const std::vector<QuestionToken> tokens = tokenize_question(outputs[i].meaning);
        const std::vector<std::string> phrase = quantity_phrase(tokens, 0, tokens.size()).words;
        bool names = !phrase.empty() && normalize_word(phrase.back()) == word;
        if (!names) {
            const std::string symbol = lower_case(outputs[i].symbol);  // the pieces view into it
            for (std::string_view piece : non_empty_pieces(symbol, '_')) {
                if (normalize_word(piece) == word) {
                    names = true;
                    break;
                }
            }
        }
        if (names) named.push_back(i);
    }
    return named;
}

std::vector<SlotWordCount> count_slot_words(const std::vector<std::size_t>& positions,
                                            const std::vector<SlotWords>& entries,
                                            std::string_view word,
                                            const std::vector<std::string>& words) {
    std::vector<SlotWordCount> counts;
    for (std::size_t position : positions) {
        // A position outside entries stops the program rather than reading past the vector.
        if (position >= entries.size())
            fatal_stop("a word-count position lies outside its entry list");
        const SlotWords& entry = entries[position];
        // Only entries that contain word are counted. For each one, shared is how many of words it
        // holds, with a word repeated in words counted each time.
        if (entry.words.empty() || !entry.words.contains(word)) continue;
        std::size_t shared = 0;
        for (const std::string& w : words) shared += entry.words.contains(w) ? 1 : 0;
        counts.push_back({shared, entry.first, entry.second});
    }
    return counts;
}

std::vector<std::string> split_words(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        // Unlike non_empty_pieces, empty pieces are kept and normalised too, so "a,,b" gives three
        // pieces.
        pieces.push_back(normalize_word(text.substr(0, at)));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

void add_split_words(WordSet& set, std::string_view text, char separator) {
    for (std::string& piece : split_words(text, separator)) set.insert(std::move(piece));
}

std::size_t count_shared_words(const WordSet& a, const WordSet& b) {
    // Counts the members of a that are also found in b.
    if (b.empty()) return 0;
    std::size_t n = 0;
    for (const std::string& w : a) n += b.contains(w) ? 1 : 0;
    return n;
}

}  // namespace ov
