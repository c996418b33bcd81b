#pragma once
// A question typed in words, passed to the engine's question reader and shaped for the window:
// the capability it was read as, with the values it read, the rival readings and what is still
// missing; or, when nothing reads it, a message with the closest capabilities.
//
//   std::variant<AskOutcome, NoReading> r = route_question("Air basin box model: q = 4 ...");
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "json/json_value.h"
#include "shell/search/search_hit.h"

namespace ov::shell {

// One value of a reading as the form takes it: "3 kg" gives value "3" and unit "kg".
struct ReadInput {
    std::string name;
    std::string value;
    std::string unit;

    friend bool operator==(const ReadInput&, const ReadInput&) = default;
};

struct AskOutcome {
    SearchHit reading;
    std::vector<ReadInput> inputs;
    std::vector<SearchHit> alternatives;  // at most 6, without the reading and without repeats
    std::string outcome;
    std::string message;
    std::vector<std::string> needs;
    std::optional<std::string> target;
    bool answered = false;  // an answer came with the reading, and it is not AMBIGUOUS
};

struct NoReading {
    std::string message;
    std::vector<SearchHit> closest;  // at most 6
};

inline constexpr std::string_view kEmptyQuestionMessage =
    "Type a question, e.g. one of the worked examples.";
inline constexpr std::string_view kNoReadingMessage =
    "No model reads this question. Try other words, use a worked example's wording, or search on "
    "the left.";

std::variant<AskOutcome, NoReading> route_question(std::string_view question);

// The shaping of a reader's reply, apart from the reader: `question` is the trimmed question,
// used only to search for the reading's score and for the closest capabilities.
std::variant<AskOutcome, NoReading> shape_reply(const JsonValue& reply, std::string_view question);

// A read value as the form takes it, by its JSON kind (strings split into number and unit).
ReadInput read_input(std::string_view name, const JsonValue& value);

}  // namespace ov::shell
