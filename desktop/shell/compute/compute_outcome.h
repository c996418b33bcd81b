#pragma once
// What the outcome block shows of one computation, read back from the answer JSON.
#include <optional>
#include <string>
#include <vector>

namespace ov::shell {

// One value row.
struct OutcomeValue {
    std::string name;     // as the answer names it ("S_mgL")
    std::string label;    // the form row's label, else the catalogue output's meaning, else ""
    std::string display;  // as shown
    std::string exact;    // every digit, for copying
    std::string unit;     // "" when the answer gives "1"

    friend bool operator==(const OutcomeValue&, const OutcomeValue&) = default;
};

struct ComputeOutcome {
    std::string outcome;  // "SOLVED", "INVALID_INPUT", ...; "INTERNAL_ERROR" when unreadable
    std::string message;
    std::vector<OutcomeValue> values;  // empty unless solved
    std::string headline;              // the name, or "name: equation"; empty unless solved
    std::vector<std::string> assumptions;
    std::optional<std::string> explanation;
    double elapsed_ms = 0.0;
    bool solved = false;  // figures are drawn only for a solved outcome
};

}  // namespace ov::shell
