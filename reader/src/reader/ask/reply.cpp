/*
 * Builds the reader's replies. outcome_reply makes a refusal with fixed keys. assemble_answer
 * turns one Reading into a request and a reply, and calls solve only when the reading is complete.
 * alternatives_json and take_answer_entry let callers offer other capabilities and strip the
 * answer before they overwrite the outcome. The keys of each object come in the order they are
 * set.
 */
#include "reader/ask/reply.h"

#include <string>

#include "engine/answer.h"
#include "engine/solve.h"
#include "reader/ask/capability_entry.h"
#include "text/join.h"
#include "reader/ask/json_texts.h"
#include "reader/form_match.h"

namespace ov {
namespace {

// What keeps a reading from being computed, in the message's words.
std::vector<std::string> problems_of(const Reading& reading) {
    // Problems are listed as needs, then the count of unplaced values, then doubts. Needs
    // {"A","B"} with unread 2 gives "it needs: A, B" and "2 stated value(s) could not be placed".
    std::vector<std::string> problems;
    if (!reading.needs.empty()) problems.push_back("it needs: " + join(reading.needs, ", "));
    if (reading.unread != 0)
        problems.push_back(std::to_string(reading.unread) + " stated value(s) could not be placed");
    problems.insert(problems.end(), reading.doubts.begin(), reading.doubts.end());
    return problems;
}

}  // namespace

JsonValue outcome_reply(std::string_view outcome, std::string_view message) {
    return JsonValue::object({{"outcome", json_text(outcome)},
                              {"capability", JsonValue()},
                              {"inputs", JsonValue(JsonObject())},
                              {"target", JsonValue()},
                              {"message", json_text(message)}});
}

JsonValue assemble_answer(const Model& model, const Reading& reading, std::string_view reading_kind,
                          const std::vector<JsonValue>& alternatives) {
    const CapabilityEntry entry = capability_entry(model, reading.key);
    // Only formulas pass a target to the request; a procedure's request has a null target, while
    // the reply still reports the reading's target.
    const bool formula = entry.kind == "formula";
    JsonValue inputs = JsonValue(JsonObject());
    for (const auto& [name, value] : reading.inputs) inputs.set(name, input_value_to_json(value));
    const std::optional<std::string> request_target = formula ? reading.target : std::nullopt;

    JsonValue request = JsonValue::object();
    request.set("key", json_text(reading.key));
    // The request takes `inputs` before it is moved into the reply; swapping the two lines would
    // give the request a moved-from value.
    request.set("inputs", inputs);
    put_optional_text(request, "target", request_target);

    JsonValue reply = JsonValue::object();
    reply.set("capability", json_text(reading.key));
    reply.set("name", json_text(entry.name));
    reply.set("kind", json_text(entry.kind));
    reply.set("inputs", std::move(inputs));
    put_optional_text(reply, "target", reading.target);
    reply.set("request", std::move(request));
    reply.set("reading", json_text(reading_kind));
    // With no alternatives the key is left out.
    if (!alternatives.empty()) reply.set("alternatives", JsonValue(JsonArray(alternatives)));

    // An incomplete reading never reaches solve; its problems are joined with "; " inside the
    // message.
    if (!reading.complete()) {
        reply.set("outcome", json_text(kNeedsInput));
        reply.set("needs", json_text_array(reading.needs));
        reply.set("message", json_text("This looks like " + entry.name +
                                       ", but the question could not be read completely (" +
                                       join(problems_of(reading), "; ") +
                                       "). Check the inputs and solve it from the form."));
        return reply;
    }
    // solve receives the same target that was written into the request.
    const Answer answer = solve(model, reading.key, reading.inputs, request_target);
    reply.set("outcome", json_text(answer.outcome));
    // A solved answer's message is just the capability's name with a period; any other outcome
    // passes the engine's message through.
    reply.set("message", json_text(answer.outcome == kSolved ? entry.name + "." : answer.message));
    reply.set("answer", answer_to_json_value(answer));
    return reply;
}

// Keys the model lacks still give an entry, with an empty name.
std::vector<JsonValue> alternatives_json(const Model& model, const std::vector<std::string>& keys) {
    std::vector<JsonValue> alternatives;
    for (const std::string& key : keys) {
        alternatives.push_back(
            JsonValue::object({{"capability", json_text(key)},
                               {"name", json_text(capability_entry(model, key).name)}}));
    }
    return alternatives;
}

std::optional<JsonValue> take_answer_entry(JsonValue& reply) {
    JsonValue* answer = reply.find("answer");
    // Nothing when the reply carries no answer, as for an incomplete reading.
    if (answer == nullptr) return std::nullopt;
    JsonValue taken = std::move(*answer);
    reply.erase("answer");
    return taken;
}

}  // namespace ov
