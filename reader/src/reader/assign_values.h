#pragma once
// Which stated value goes to which input: a greedy matching over a score matrix (one row per
// value, one column per input) that refuses a pairing when a rival score comes too close. With
// the small services the binding keeps its bound values with.
//
//   assign_values({{2.0, 0.5}, {0.3, 1.0}}, 1.5)  ->  pairs (0, 0), (1, 1)
//   assign_values({{2.0}, {1.8}}, 1.25)           ->  no pair (1.8 x 1.25 > 2.0): rows 0, 1 and
//                                                     column 0 free
//
// The rivals of a cell are the other cells of its whole row and column, fixed ones included, so
// a value that fits an input already taken nearly as well is still refused.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "lib/string_map.h"
#include "pack/model.h"
#include "reader/question_index.h"

namespace ov {

using ScoreMatrix = std::vector<std::vector<float>>;

struct Assignment {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;  // (row, column), in the order fixed
    std::vector<std::size_t> free_rows;                      // ascending
    std::vector<std::size_t> free_columns;                   // ascending
};

// The column count is the length of the first row. A cell pairs only when it is above 0, no other
// cell of its row, times `margin`, is above it, and no other cell of its column either.
Assignment assign_values(const ScoreMatrix& matrix, float margin);

// `count` copies of the row.
ScoreMatrix repeat_row(std::vector<float> row, std::size_t count);

// The values the binding has placed, by input symbol (exact text).
using BoundValues = StringMap<InputValue>;

// How an input takes a stated value, by its declared type.
enum class InputClass { Number, List, Choice, Other };
// Number: "", "number", "integer"; List: "vector", "matrix", "edges"; Choice: "choice".
InputClass input_class(const InputSpec& input);
// The declared type text, "" for an input declared without one.
std::string_view input_type(const InputSpec& input);

// The inputs of one class, in declaration order, whose symbol has no bound value.
std::vector<const InputSpec*> unbound_inputs(const Capability& capability, InputClass wanted,
                                             const BoundValues& bound);
inline std::vector<const InputSpec*> unbound_number_inputs(const Capability& c,
                                                           const BoundValues& bound) {
    return unbound_inputs(c, InputClass::Number, bound);
}
inline std::vector<const InputSpec*> unbound_list_inputs(const Capability& c,
                                                         const BoundValues& bound) {
    return unbound_inputs(c, InputClass::List, bound);
}
inline std::vector<const InputSpec*> unbound_choice_inputs(const Capability& c,
                                                           const BoundValues& bound) {
    return unbound_inputs(c, InputClass::Choice, bound);
}

// Removes and returns the value bound to `name`.
std::optional<InputValue> take_named_value(BoundValues& bound, std::string_view name);

// Whether any word field of the capability at `position` of the index holds the word. The
// position must lie inside the index's capabilities.
bool slot_names_input(const QuestionIndex& index, std::size_t position, std::string_view word);

}  // namespace ov
