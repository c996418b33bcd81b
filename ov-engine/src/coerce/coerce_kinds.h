#pragma once
// The conversions of coerce_input that have files of their own; internal to coerce.
#include <string_view>

#include "coerce/coerce_input.h"

namespace ov {

// "{symbol}: {clause}{shown}".
CoerceResult coerce_refusal(std::string_view symbol, std::string_view clause, std::string_view shown);

CoerceResult coerce_integer(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_matrix(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_edges(const InputSpec& spec, const InputValue& value);

// A text from a JSON string standing for a list: its characters, each a one-character text.
std::vector<InputValue> text_characters(std::string_view text);

// The count checks of vectors and edges: "needs at least" / "allows at most".
CoerceResult check_entry_count(const InputSpec& spec, std::size_t count);

}  // namespace ov
