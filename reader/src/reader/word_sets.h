#pragma once
// Word-level services of the question reader: the words that describe an input, the weighted
// words around a stated value and how well they fit a set of words, the words of a name or a
// choice, and small filters over word lists.
//
//   input_words(C_in, "influent concentration")          ->  {influent, concentration, c, in}
//   context_words(tokens of "the settling tank depth 3 m", 4, 1)
//       ->  depth 1.0, tank 1.0, settling 0.8 (nearest first; "the" is a stop word)
//   context_score(those words, {depth}, importance)       ->  1.0 x max(importance of depth, 0.5)
//   distinctive_words("the sample data for the influent") ->  {influent}
//
// Sets are hash sets; nothing here returns words in a set's own order: words_not_in sorts them.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/string_map.h"
#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/question_token.h"

namespace ov {

// Words that announce or name a list of values rather than a quantity.
extern const std::array<std::string_view, 26> kListNouns;
bool is_list_noun(std::string_view word);

// A symbol token whose text is one of these characters ends a value's context.
inline constexpr std::string_view kContextEndMarks = ".?!;,";

struct ContextWord {
    std::string word;  // normalised
    float weight;
};

// The non-empty pieces of a word between its hyphens, each without apostrophes.
std::vector<std::string> hyphen_pieces(std::string_view word);

// For every word token in order, its lower-case text split at each "-" into non-empty pieces,
// each without apostrophes ("dry-weather" -> dry, weather; "don't" -> dont).
std::vector<std::string> word_pieces(std::span<const QuestionToken> tokens);

// The content words of the input's meaning and the normalised "_" pieces of its lower-cased
// symbol.
WordSet input_words(const InputSpec& input);
// The same set for an output: its meaning's content words and its symbol's pieces.
WordSet output_words(const OutputSpec& output);

// The words of a name or a choice text: lower-cased, "-" and "_" read as spaces, then the word
// pieces of its tokens ("o_connor_dobbins" -> o, connor, dobbins).
std::vector<std::string> name_words(std::string_view text);

// Up to six words before the value at `position` (weights 1.0 for the two nearest, then 0.8) and
// up to three after its last token `position + trailing` (1.5 for the first, then 0.5). A walk
// stops at a number, a list, one of kContextEndMarks or the word "and"; other symbols are passed
// over. Each word gives its normalised "-" pieces that are not stop words, with its weight.
std::vector<ContextWord> context_words(std::span<const QuestionToken> tokens, std::size_t position,
                                       std::size_t trailing);

// The sum, over the distinct context words (first occurrence) that the set holds, of the weight
// times the word's importance raised to at least 0.5 (1.0 for a word the map lacks); 0 when
// either is empty.
float context_score(const std::vector<ContextWord>& context, const WordSet& set,
                    const StringMap<float>& importance);

// The content words of a text as a set; and added to a set.
WordSet content_word_set(std::string_view text);
void add_content_words(WordSet& set, std::string_view text);

// The content words of more than two characters, without "-", that are not list nouns.
WordSet distinctive_words(std::string_view text);

// Adds the normalised word unless it is a stop word or a list noun.
void add_uncommon_word(WordSet& set, std::string_view word);

// The texts that are neither stop words nor list nouns, in order.
std::vector<std::string> uncommon_words(std::vector<std::string> texts);
// The texts of more than two characters that are not stop words, list nouns or in `excluded`,
// in order; compared as they are, without normalising.
std::vector<std::string> label_words(const std::vector<std::string>& texts,
                                     const WordSet& excluded);
// The words of `a` that are not in `b` and are not "how", in byte order.
std::vector<std::string> words_not_in(const WordSet& a, const WordSet& b);
// For each word, its normalised form and then, for a hyphenated word, its normalised pieces;
// stop words and list nouns left out.
std::vector<std::string> list_word_forms(const std::vector<std::string>& words);
// The positions, in declaration order, of the outputs named by the word: the last word of their
// meaning's phrase, or a "_" piece of their symbol, normalised, equals it.
std::vector<std::size_t> outputs_named_by_word(const std::vector<OutputSpec>& outputs,
                                               std::string_view word);

// One entry that count_slot_words looks at: a word set and two numbers it hands back.
struct SlotWords {
    WordSet words;
    std::size_t first = 0;
    std::size_t second = 0;
};
struct SlotWordCount {
    std::size_t shared = 0;  // how many of the given words the entry's set holds
    std::size_t first = 0;
    std::size_t second = 0;
};
// For each of `positions` (each must lie inside `entries`) whose set is not empty and holds
// `word`: how many of `words` the set holds, with the entry's two numbers.
std::vector<SlotWordCount> count_slot_words(const std::vector<std::size_t>& positions,
                                            const std::vector<SlotWords>& entries,
                                            std::string_view word,
                                            const std::vector<std::string>& words);

// The text split at every `separator` (empty pieces kept), each piece normalised.
std::vector<std::string> split_words(std::string_view text, char separator);
void add_split_words(WordSet& set, std::string_view text, char separator);
// How many words of `a` are in `b`.
std::size_t count_shared_words(const WordSet& a, const WordSet& b);

}  // namespace ov
