/*
 * Holds the pieces the reply is written with. capability_entry finds a key among the formulas
 * first, so a key that is both a formula and a procedure reports the formula. The JSON text
 * helpers and the answer entries build up answer_object, which writes an engine Answer as one
 * object. That object always carries outcome, message, value and unit (value and unit as null when
 * absent). The other entries are added only when present or non-empty, in a fixed order.
 */
#include "reader/ask/reply_pieces.h"

#include "reader/form_reader.h"

namespace ov {

CapabilityEntry capability_entry(const Model& model, std::string_view key) {
    if (const Relation* f = find_capability(model.formulas, key)) return {f->name, "formula"};
    if (const Capability* p = find_capability(model.procedures, key)) return {p->name, "procedure"};
    // An unknown key gives an empty name and kind, which assemble_answer treats as not a formula.
    return {};
}

std::optional<JsonValue> take_answer_entry(JsonValue& reply) {
    JsonValue* answer = reply.find("answer");
    if (answer == nullptr) return std::nullopt;
    JsonValue taken = std::move(*answer);
    reply.erase("answer");
    return taken;
}

std::string join_texts(const std::vector<std::string>& texts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The separator goes only between texts: {"Q"} gives "Q", and an empty list gives "".
        if (i > 0) out += separator;
        out += texts[i];
    }
    return out;
}

JsonValue json_text(std::string_view text) {
    return JsonValue(std::string(text));
}

JsonValue json_text_array(const std::vector<std::string>& texts) {
    JsonArray items;
    items.reserve(texts.size());
    for (const std::string& t : texts) items.push_back(json_text(t));
    return JsonValue(std::move(items));
}

void put_optional_text(JsonValue& object, std::string key, const std::optional<std::string>& text) {
    object.set(std::move(key), text ? json_text(*text) : JsonValue());
}

void put_si(JsonValue& object, const SiList& si) {
    JsonArray items;
    for (const auto& [name, value] : si)
        items.push_back(JsonValue::array({json_text(name), JsonValue(value)}));
    object.set("si", JsonValue(std::move(items)));
}

void put_values(JsonValue& object, const std::vector<AnswerValue>& values) {
    JsonArray items;
    for (const AnswerValue& v : values)
        items.push_back(JsonValue::array({json_text(v.name), v.value, json_text(v.unit)}));
    object.set("values", JsonValue(std::move(items)));
}

void put_assumptions(JsonValue& object, const std::vector<std::string>& assumptions) {
    object.set("assumptions", json_text_array(assumptions));
}

JsonValue answer_object(const Answer& answer) {
    JsonValue object = JsonValue::object();
    object.set("outcome", json_text(answer.outcome));
    object.set("message", json_text(answer.message));
    // Unlike solved_for and the entries after it, value and unit are always present.
    object.set("value", answer.value ? JsonValue(*answer.value) : JsonValue());
    put_optional_text(object, "unit", answer.unit);
    if (answer.solved_for) object.set("solved_for", json_text(*answer.solved_for));
    if (!answer.si.empty()) put_si(object, answer.si);
    if (!answer.values.empty()) put_values(object, answer.values);
    if (answer.target) object.set("target", json_text(*answer.target));
    if (!answer.phrase.empty()) object.set("phrase", json_text(answer.phrase));
    if (!answer.assumptions.empty()) put_assumptions(object, answer.assumptions);
    if (!answer.name.empty()) object.set("name", json_text(answer.name));
    if (!answer.equation.empty()) object.set("equation", json_text(answer.equation));
    return object;
}

}  // namespace ov
