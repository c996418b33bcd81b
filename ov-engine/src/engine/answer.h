#pragma once
// The result of every computation: an outcome code with an English message and, for a computed
// answer, the primary value, the output values, the SI inputs and the capability's texts. The
// builders below are the only ways the engine makes one.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_spec.h"
#include "json/json_value.h"

namespace ov {

struct Capability;
struct Model;

inline constexpr std::string_view kSolved = "SOLVED";
inline constexpr std::string_view kInvalidInput = "INVALID_INPUT";
inline constexpr std::string_view kNeedsInput = "NEEDS_INPUT";
inline constexpr std::string_view kOutOfScope = "OUT_OF_SCOPE";
inline constexpr std::string_view kAmbiguous = "AMBIGUOUS";
inline constexpr std::string_view kInternalError = "INTERNAL_ERROR";
inline constexpr std::string_view kUnrecognizedFormat = "UNRECOGNIZED_FORMAT";

// The largest self-check residual that still gives SOLVED.
inline constexpr double kCheckTolerance = 1e-9;

// Every numeric input as used, converted to SI, in the order the inputs first arrived.
using SiList = std::vector<std::pair<std::string, double>>;

// One output value: the symbol as the procedure returned it, the value exactly as it produced it,
// the SI unit of the output's declared kind ("" for "number" or an undeclared output).
struct AnswerValue {
    std::string name;
    JsonValue value;
    std::string unit;
};

// A copy is a deep copy.
struct Answer {
    std::string outcome;
    std::string message;
    std::optional<double> value;  // the primary result in SI; SOLVED with a finite number only
    std::optional<std::string> unit;
    std::optional<std::string> solved_for;
    SiList si;
    std::vector<AnswerValue> values;
    std::optional<std::string> target;
    std::string phrase;
    std::vector<std::string> assumptions;
    std::string name;
    std::string equation;
};

// An answer that may leave its capability's fixed texts (phrase, assumptions, name, equation) in
// the model, for a writer that writes it at once while the model is in reach: `texts_from` is that
// capability when the texts were left, else null and the answer holds its own.
struct LeanAnswer {
    Answer answer;
    const Capability* texts_from = nullptr;
};

// The answer with its fixed texts copied in from `texts_from`, as the full answer holds them.
Answer with_fixed_texts(LeanAnswer lean);

// Outcome and message only; every other field absent or empty.
Answer error_answer(std::string_view outcome, std::string message);
// INVALID_INPUT "{name}: {message}." with `solved_for` the capability's primary and the SI list.
Answer invalid_input_answer(const Capability& capability, SiList si, std::string_view message);
// INTERNAL_ERROR with the defect text.
Answer internal_error_answer();
// The answer of a computed procedure, SOLVED only when the residual is at most kCheckTolerance.
// An output number that is not finite (a list's items included) makes it INVALID_INPUT
// "{name}: {output} is not a finite number for these inputs." instead of SOLVED: an overflowing or
// undefined result is not a success. The primary is named when it is such a number, else the
// first such output in declared order.
Answer solved_answer(const Model& model, const Capability& capability,
                     std::vector<AnswerValue> values, double residual, SiList si);
// The same answer, except that a SOLVED or check-failed one leaves the capability's fixed texts
// with it.
LeanAnswer solved_answer_leaving_texts(const Model& model, const Capability& capability,
                                       std::vector<AnswerValue> values, double residual, SiList si);
// A procedure's (symbol, value) outputs, in its order, each with the unit of its declared kind.
std::vector<AnswerValue> outputs_to_answer_values(
    std::vector<std::pair<std::string, JsonValue>> outputs, const Capability& capability,
    const Model& model);
// "" for the kind "number" or a kind the model lacks, else the kind's SI unit text.
std::string unit_of_kind(const Model& model, const DeclaredKind& kind);

// The Answer JSON: one compact object, keys in field order, optional keys left out when absent or
// empty; an error answer has exactly "outcome", "message", "value" (null) and "unit" (null).
std::string answer_to_json(const Answer& answer);
void append_answer_json(std::string& out, const Answer& answer);
// The Answer JSON as a value tree, for a reply that carries the answer inside its own object: the
// text answer_to_json writes, read back, so that both forms come from the one writer. An answer
// whose output values nest deeper than the JSON reader reads is a fatal stop.
JsonValue answer_to_json_value(const Answer& answer);
// The same for an answer that may have left its fixed texts: written as answer_to_json writes the
// answer that holds them.
void append_answer_json(std::string& out, const LeanAnswer& lean);

}  // namespace ov
