#pragma once
// The reader's reply: one JSON object whose keys keep the order in which they were set.
//
//   refusal           outcome, capability (null), inputs ({}), target (null), message
//   complete reading  capability, name, kind, inputs, target, request, reading, outcome, message,
//                     answer (the engine's answer JSON object)
//   incomplete        capability, name, kind, inputs, target, request, reading, [alternatives],
//                     outcome (NEEDS_INPUT), needs, message
//
// The driver then sets "reading", "alternatives", "outcome" and "message" for its other cases:
// setting a key already present replaces its value in place, a new key goes at the end.
#include <optional>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/reading.h"

namespace ov {

JsonValue outcome_reply(std::string_view outcome, std::string_view message);

// The reply for one reading, `reading_kind` "form" or "reader". An incomplete reading says what
// is missing; a complete one is computed by `solve` (once) and carries its answer.
JsonValue assemble_answer(const Model& model, const Reading& reading, std::string_view reading_kind,
                          const std::vector<JsonValue>& alternatives);

// {"capability": key, "name": display name (empty for a key the model lacks)} per key, in order.
std::vector<JsonValue> alternatives_json(const Model& model, const std::vector<std::string>& keys);

// Removes the entry "answer" and returns its value; the other entries keep their order.
std::optional<JsonValue> take_answer_entry(JsonValue& reply);

}  // namespace ov
