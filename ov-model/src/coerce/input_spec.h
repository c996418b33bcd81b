#pragma once
// One declared input of a capability: how requests name it, how its raw value is converted and
// which values it allows. The model record (pack/model.h) holds a list of them per capability.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ov {

// A bound of a number or integer input: its value and its text as messages print it ("2", "0.5",
// "2.0").
struct InputBound {
    double value = 0.0;
    std::string text;
};

struct InputSpec {
    std::string symbol;
    std::string kind;  // a kind of the model, or "number" (as is a name the model lacks)
    std::string meaning;
    bool required = true;
    std::string type;  // "number" (or ""), "integer", "text", "boolean", "choice", ...
    std::vector<std::string> choices;
    std::optional<InputBound> min;
    std::optional<InputBound> max;
    std::optional<std::uint64_t> min_length;
    std::optional<std::uint64_t> max_length;
};

}  // namespace ov
