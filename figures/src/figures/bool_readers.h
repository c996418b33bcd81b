#pragma once
// Recognising texts that are boolean formulas or truth-value assignments, so that their digits 0
// and 1 are never swept as numbers. Neither reader evaluates anything.
//
//   read_bool_formula("(p ∧ q) → r")  -> variables [p, q, r]      "p" alone -> nothing (no
//   operator) read_bool_formula("1 or p")       -> variables [p]            "10 or p" -> nothing
//   read_assignments("p: true; Q = F") -> [p, Q]                  "p=1 p=0" -> nothing (repeated)
// Both refuse a text of more than 400 bytes.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

inline constexpr std::size_t kMaxBoolText = 400;

struct VariableUse {
    std::size_t begin = 0;  // byte positions in the text, end exclusive
    std::size_t end = 0;
    std::string name;
};

struct BoolFormula {
    std::vector<std::string> variables;  // 1 to 6 distinct names in byte order ("P" before "p")
    std::vector<VariableUse> uses;       // every occurrence in text order
};

struct TruthAssignment {
    std::string name;
    std::size_t value_begin = 0;  // byte positions of the value word
    std::size_t value_end = 0;
};

std::optional<BoolFormula> read_bool_formula(std::string_view text);
// 1 to 6 assignments "name = value" or "name: value" with distinct names, separated by white
// space, "," or ";"; values 0, 1, t, f, true, false in any case.
std::optional<std::vector<TruthAssignment>> read_assignments(std::string_view text);

}  // namespace ov::figures
