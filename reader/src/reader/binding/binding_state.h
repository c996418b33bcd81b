#pragma once
// What the stages of one binding share: the question's tokens with a claimed flag each, the
// values placed so far and the reading under construction.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/assign_values.h"
#include "reader/question_index.h"
#include "reader/question_token.h"
#include "reader/reading.h"
#include "reader/stated_values.h"
#include "reader/word_sets.h"

namespace ov::binding {

// A list the question states, at the token where it starts.
struct StatedList {
    std::size_t position;
    JsonValue list;
};

struct BindingState {
    const Model& model;
    const QuestionIndex& index;
    const Capability& capability;
    std::span<const QuestionToken> tokens;
    std::vector<bool> claimed;  // one flag per token: consumed by a stage
    BoundValues bound;
    std::vector<StatedList> lists;
    Reading reading;

    bool is_claimed(std::size_t i) const { return claimed.at(i); }
    void claim(std::size_t i) { claimed.at(i) = true; }
    const QuestionToken& token(std::size_t i) const { return tokens[i]; }
    std::size_t token_count() const { return tokens.size(); }
    void doubt(std::string text) { reading.doubts.push_back(std::move(text)); }
};

// The token right after the number at `i` is a "%" sign.
bool percent_follows(const BindingState& s, std::size_t i);
// The input's kind from the model's kinds; null for "number" or a name the model lacks.
const Kind* kind_of(const Model& model, const InputSpec& input);
// A kind that is absent or has all exponents 0.
bool is_dimensionless(const Kind* kind);
bool is_dimensionless(const Dim& dim);
// "{number as written} {unit}".
std::string number_and_unit(const QuestionToken& number, const UnitReading& unit);

// Stages 1 to 3.
void read_assignments(BindingState& s);
void read_stated_lists(BindingState& s);
void place_stated_lists(BindingState& s);
// Stages 4 and 5.
void place_stated_numbers(BindingState& s);
void place_choice_words(BindingState& s);
// Stages 6 to 13: the inputs and needs, the target and the wording checks.
void check_wording_against_capability(BindingState& s);

// What the wording checks share: the question's words (normalised pieces) and the importance a
// word needs to tell capabilities apart, ln(N / 15 + 1) over the index's N capabilities.
struct QuestionWords {
    WordSet words;
    float distinctive_importance;
};
bool is_distinctive(const QuestionIndex& index, const QuestionWords& q, std::string_view word);
// Stages 8 and 9.
void check_unknown_words(BindingState& s, const QuestionWords& q);
void check_sibling_capabilities(BindingState& s, const QuestionWords& q);

}  // namespace ov::binding
