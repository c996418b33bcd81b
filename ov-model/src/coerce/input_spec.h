#pragma once
// One declared input of a capability: how requests name it, how its raw value is converted and
// which values it allows. The model record (pack/model.h) holds a list of them per capability.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/tagged_text.h"

namespace ov {

// The declared type, which decides how a given value is read: "number" (and the empty text),
// "integer", "text", "boolean", "choice", "vector", "matrix", "edges"; any other text is Other.
enum class InputType : std::uint8_t {
    Number,
    Integer,
    Text,
    Boolean,
    Choice,
    Vector,
    Matrix,
    Edges,
    Other
};
InputType read_input_type(std::string_view text);
using DeclaredType = TaggedText<InputType, read_input_type>;

// The declared kind of an input or output: "number" (a bare number, never looked up), "integer"
// (a number that must be whole) or the name of one of the model's kinds. A name the model lacks
// also reads as a bare number.
enum class KindName : std::uint8_t { Named, Number, Integer };
KindName read_kind_name(std::string_view text);
using DeclaredKind = TaggedText<KindName, read_kind_name>;

// A bound of a number or integer input: its value and its text as messages print it ("2", "0.5",
// "2.0").
struct InputBound {
    double value = 0.0;
    std::string text;
};

struct InputSpec {
    std::string symbol;
    DeclaredKind kind;
    std::string meaning;
    bool required = true;
    DeclaredType type;
    std::vector<std::string> choices;
    std::optional<InputBound> min;
    std::optional<InputBound> max;
    std::optional<std::uint64_t> min_length;
    std::optional<std::uint64_t> max_length;
};

}  // namespace ov
