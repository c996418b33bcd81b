/*
 * Builds one reading by running the binding stages in a fixed order over one shared state, and
 * defines the small helpers those stages use for percent signs, kinds, dimensions and
 * number-with-unit text.
 */
#include "reader/binding/bind_question_values.h"

#include "reader/binding/binding_state.h"

namespace ov {
namespace binding {

bool percent_follows(const BindingState& s, std::size_t i) {
    return i + 1 < s.token_count() && s.token(i + 1).text == "%";
}

const Kind* kind_of(const Model& model, const InputSpec& input) {
    return find_kind(model, input.kind.text());
}

bool is_dimensionless(const Dim& dim) {
    return dim_is_dimensionless(dim);
}

bool is_dimensionless(const Kind* kind) {
    // A null kind counts as dimensionless, so an input whose kind the model lacks takes a pure
    // number.
    return kind == nullptr || dim_is_dimensionless(kind->dim);
}

std::string number_and_unit(const QuestionToken& number, const UnitReading& unit) {
    // Keeps the number as written, not its parsed value, joined to the unit by one space.
    return number.text + " " + unit.text;
}

}  // namespace binding

Reading bind_question_values(const Model& model, const QuestionIndex& index,
                             const Capability& capability, std::span<const QuestionToken> tokens) {
    // Starts with one unclaimed flag per token and with empty bound values, lists and reading.
    binding::BindingState s{model, index, capability, tokens, std::vector<bool>(tokens.size()),
                            {},    {},    {}};
    s.reading.key = capability.key;
    // Order matters: later stages skip claimed tokens and bound inputs, so a named assignment is
    // never overridden by a guess.
    binding::read_assignments(s);
    binding::read_stated_lists(s);
    binding::place_stated_lists(s);
    binding::place_stated_numbers(s);
    binding::place_choice_words(s);
    binding::check_wording_against_capability(s);
    return std::move(s.reading);
}

}  // namespace ov
