#pragma once
// The conversions of coerce_input that have files of their own; internal to coerce.
#include <optional>
#include <string_view>
#include <vector>

#include "coerce/coerce_input.h"

namespace ov {

// "{symbol}: {clause}{shown}".
CoerceResult coerce_refusal(std::string_view symbol, std::string_view clause,
                            std::string_view shown);

CoerceResult coerce_integer(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_matrix(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_edges(const InputSpec& spec, const InputValue& value);

// A text from a JSON string standing for a list: its characters, each a one-character text.
std::vector<InputValue> text_characters(std::string_view text);

// The entries of edges written as text ("A-B 4, B-C 2"), each the groups of one edge pattern that
// matched its piece; nothing when every piece reads, else the refusal.
std::optional<CoerceResult> edge_text_entries(const InputSpec& spec, std::string_view text,
                                              std::vector<std::vector<InputValue>>& entries);

// The count checks of vectors and edges: "needs at least" / "allows at most".
CoerceResult check_entry_count(const InputSpec& spec, std::size_t count);

}  // namespace ov
