#pragma once
// The per-model digest from which the capability search and the question reader work: for every
// capability the content words of each descriptive field under a fixed weight; over the whole
// model how characteristic each word is, the sorted vocabulary, the words of each name, the
// lower-cased input symbols, the documented question forms and the groups of procedures that
// take the same kinds of inputs. Built once per model (index_cache.h), never changed afterwards.
//
// Procedure fields, in this order: name 4.0; key (underscores as spaces) 3.5; keywords 3.0;
// topic 2.0; input then output meanings 1.5; templates then questions 1.0; method 0.7.
// Formula fields: name 4.0; key 3.5; family 2.0; each quantity's "desc kind" 1.5; examples 1.0;
// assumptions 0.7.
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "lib/string_map.h"
#include "pack/model.h"
#include "reader/question_form.h"

namespace ov {

using WordSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

struct WeightedTerms {
    float weight = 0.0f;
    WordSet words;
};

struct IndexedCapability {
    std::string key;
    std::string name;
    std::string topic;  // underscores as spaces; "other" (procedure) or "formulas" when empty
    std::vector<WeightedTerms> fields;  // always the complete set for its kind, in table order
    std::vector<std::string> texts;     // snippet texts: templates, questions, method
    // For each of `texts`, the positions in `vocabulary` of its content words (words in no
    // field, which no query can match, are left out): the snippet test without hashing.
    std::vector<std::vector<std::uint32_t>> text_terms;
    std::string method;  // a formula capability's equation
    std::string kind;    // "procedure" or "formula"
};

struct NameTerms {
    std::vector<std::string> words;  // the name's content words, sorted byte-wise, each once
    float total = 0.0f;              // their importances summed in that order
};

// A capability that holds a word, with the largest weight among its fields that hold it: the
// word's best occurrence in that capability, looked up once per word rather than per field.
struct TermPosting {
    std::uint32_t capability;  // position in `capabilities`
    float weight;
};

// (type or "number", kind) pairs sorted, duplicates kept; the all-inputs signature of the
// signature groups ends with ("*", "all").
using InputSignature = std::vector<std::pair<std::string, std::string>>;

struct QuestionIndex {
    std::vector<IndexedCapability> capabilities;  // formula capabilities first, then procedures
    std::vector<std::string> vocabulary;          // every word of any field, sorted byte-wise
    std::vector<QuestionForm> forms;              // the accepted documented questions
    std::vector<NameTerms> name_terms;            // one per capability, same positions
    StringMap<float> term_importance;             // ln(N / df + 1) as a 32-bit float
    WordSet input_symbols;                        // lower-cased
    std::map<InputSignature, std::vector<std::string>> signature_groups;  // keys in model order
    StringMap<std::vector<TermPosting>> term_postings;                    // by capability position
};

inline constexpr float kNameWeight = 4.0f;
inline constexpr float kKeyWeight = 3.5f;
inline constexpr float kKeywordsWeight = 3.0f;
inline constexpr float kTopicWeight = 2.0f;
inline constexpr float kMeaningsWeight = 1.5f;
inline constexpr float kQuestionsWeight = 1.0f;
inline constexpr float kMethodWeight = 0.7f;

QuestionIndex build_question_index(const Model& model);

// Fills `term_postings` from the capabilities' fields. The build does this; an index put
// together by hand calls it once its capabilities are complete.
void add_term_postings(QuestionIndex& index);

// Appends one field: the content words of all `texts` under `weight` (an empty set all the same).
void add_weighted_field(std::vector<WeightedTerms>& fields, float weight,
                        const std::vector<std::string>& texts);

// The sorted (type, kind) pairs of the inputs, of the required ones only when asked. The reader's
// binding looks its candidates' signatures up in `signature_groups` with this same function.
InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only);

}  // namespace ov
