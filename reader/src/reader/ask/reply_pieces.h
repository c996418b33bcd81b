#pragma once
// The pieces the reader's reply is written with: the name and kind of a capability, JSON texts,
// and the entries of the engine's answer object.
//
//   capability_entry(model, "enveng_box_model")  ->  {"Box model of an air basin ...", "procedure"}
//   capability_entry(model, "no_such_key")       ->  {"", ""}
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/answer.h"
#include "engine/request.h"
#include "json/json_value.h"
#include "pack/model.h"

namespace ov {

struct CapabilityEntry {
    std::string name;  // the display name; empty when the model has no such key
    std::string kind;  // "formula", "procedure" or empty
};

// Looks among the formulas first, then the procedures, by exact key.
CapabilityEntry capability_entry(const Model& model, std::string_view key);

// Removes the entry "answer" and returns its value; the other entries keep their order.
std::optional<JsonValue> take_answer_entry(JsonValue& reply);

// The texts with `separator` between them.
std::string join_texts(const std::vector<std::string>& texts, std::string_view separator);

JsonValue json_text(std::string_view text);
JsonValue json_text_array(const std::vector<std::string>& texts);
// The entry `key` as a JSON string, or null when the text is absent.
void put_optional_text(JsonValue& object, std::string key, const std::optional<std::string>& text);
// "si": [[name, number], ...], a number that is not finite as null.
void put_si(JsonValue& object, const SiList& si);
// "values": [[name, value, unit], ...], each value as the JSON value it is.
void put_values(JsonValue& object, const std::vector<AnswerValue>& values);
void put_assumptions(JsonValue& object, const std::vector<std::string>& assumptions);

// The engine's answer as its JSON object, with the keys and forms of the answer JSON.
JsonValue answer_object(const Answer& answer);

}  // namespace ov
