#pragma once
// The capability declarations as the readable sources hold them, after reading and before the
// pack is derived from them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "units/dim.h"

namespace packgen {

struct InputDecl {
    std::string symbol;
    std::string kind;  // a kind name, or "number" for a bare number
    std::string type;  // "number", "integer", "choice", "vector", "text", ...
    std::string meaning;
    bool required = true;
    std::vector<std::string> choices;
    std::string min, max;  // JSON number texts of the bounds; empty when absent
    std::optional<std::uint64_t> min_length, max_length;
};

struct OutputDecl {
    std::string symbol;
    std::string kind;
    std::string meaning;
};

struct ExtraQuestion {
    std::string q;
    std::string outcome;  // "SOLVED" or "INVALID_INPUT"
};

// One value of a form's `inputs`: a JSON number (its text) or a JSON string.
struct StatedValue {
    bool is_number = false;
    std::string text;
    friend bool operator==(const StatedValue&, const StatedValue&) = default;
};

// Stated inputs in question order; the pack sorts them by symbol.
using StatedInputs = std::vector<std::pair<std::string, StatedValue>>;

struct CapabilityDecl {
    std::string file;  // the source file, for messages
    std::string key;
    std::string name;
    std::string topic;
    std::string method;
    std::string primary;
    std::vector<std::string> assumptions;
    std::vector<InputDecl> inputs;
    std::vector<OutputDecl> outputs;
    std::vector<std::string> templates;
    std::vector<ExtraQuestion> extra_questions;
    std::string structured_example;
    std::map<std::string, StatedInputs> stated_inputs;  // question text -> its stated inputs
    bool listed_checks = false;  // the description lists the checks of its SOLVED forms

    const InputDecl* input(std::string_view symbol) const {
        for (const InputDecl& in : inputs)
            if (in.symbol == symbol) return &in;
        return nullptr;
    }
};

struct KindInfo {
    std::string unit;  // SI unit text
    ov::Dim dim;
    bool difference = false;
};

using KindTable = std::map<std::string, KindInfo, std::less<>>;

}  // namespace packgen
