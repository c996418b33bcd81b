#pragma once
// The conversions of coerce_input that have files of their own; internal to coerce.
#include <optional>
#include <string_view>
#include <vector>

#include "coerce/coerce_input.h"

namespace ov {

// "{symbol}: {clause}{shown}".
Failure coerce_refusal(std::string_view symbol, std::string_view clause, std::string_view shown);
// A value of a form the declared type never takes: "{symbol}: expected a {type}, got {value}".
Failure coerce_mismatch(const InputSpec& spec, const InputValue& value);

Checked<TypedInput> coerce_integer(const InputSpec& spec, const InputValue& value);
Checked<TypedInput> coerce_vector(const InputSpec& spec, const InputValue& value);
Checked<TypedInput> coerce_matrix(const InputSpec& spec, const InputValue& value);
Checked<TypedInput> coerce_edges(const InputSpec& spec, const InputValue& value);

// A text from a JSON string standing for a list: its characters, each a one-character text.
std::vector<InputValue> text_characters(std::string_view text);

// The entries of edges written as a Text value ("A-B 4, B-C 2"), each the groups of one edge
// pattern that matched its piece, or the refusal.
Checked<std::vector<std::vector<InputValue>>> edge_text_entries(const InputSpec& spec,
                                                                const InputValue& text);

// The count checks of vectors and edges: "needs at least" / "allows at most"; nothing when the
// count is allowed.
std::optional<Failure> check_entry_count(const InputSpec& spec, std::size_t count);

}  // namespace ov
