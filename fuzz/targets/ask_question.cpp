// The question reader on any text, on the built-in model, as the ask bar and `ov-cli ask` take it.
// The reply is valid UTF-8 and one JSON object: a known outcome with a message that says it; the
// capability it read is none or one of the model's, with its inputs as an object; the alternatives
// are capabilities of the model; an answer it carries is an Answer JSON with the reply's own
// outcome (unless rival readings make it ambiguous); a question read as a capability that needs
// input names what is missing.
#include "reader/ask/ask_question.h"

#include <string>

#include "fuzz_checks.h"
#include "json/json_write.h"
#include "model/loaded_model.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

bool is_model_key(const Model& model, const JsonValue& key) {
    if (!key.is_string()) return false;
    for (const Capability& c : model.procedures) {
        if (c.key == key.as_string()) return true;
    }
    for (const Relation& r : model.formulas) {
        if (r.key == key.as_string()) return true;
    }
    return false;
}

bool is_text_array(const JsonValue* value) {
    if (value == nullptr || !value->is_array()) return false;
    for (const JsonValue& item : value->as_array()) {
        if (!item.is_string()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Model& model = enveng::loaded_model();
    const std::string written = write_json(ask_question(model, bytes_text(data, size)));
    const JsonValue reply = require_json_reply(written);
    require(reply.is_object(), "the reply is a JSON object", written);

    const JsonValue* outcome = reply.find("outcome");
    require(outcome != nullptr && outcome->is_string(), "the reply has an outcome", written);
    const std::string& code = outcome->as_string();
    require(code == "SOLVED" || code == "INVALID_INPUT" || code == "NEEDS_INPUT" ||
                code == "OUT_OF_SCOPE" || code == "AMBIGUOUS" || code == "UNRECOGNIZED_FORMAT" ||
                code == "INTERNAL_ERROR",
            "the outcome is one of the reader's codes", written);
    const JsonValue* message = reply.find("message");
    require(message != nullptr && message->is_string() && !message->as_string().empty(),
            "the reply says what happened", written);

    const JsonValue* capability = reply.find("capability");
    require(capability != nullptr && (capability->is_null() || is_model_key(model, *capability)),
            "the capability read is none or one of the model's", written);
    const JsonValue* inputs = reply.find("inputs");
    require(inputs != nullptr && inputs->is_object(), "the inputs read are an object", written);
    if (capability->is_null()) {
        require(inputs->size() == 0 && reply.find("answer") == nullptr,
                "a reply without a capability has no inputs and no answer", written);
    }
    if (const JsonValue* alternatives = reply.find("alternatives")) {
        require(alternatives->is_array(), "the alternatives are a list", written);
        for (const JsonValue& alternative : alternatives->as_array()) {
            const JsonValue* key = alternative.find("capability");
            require(key != nullptr && is_model_key(model, *key),
                    "an alternative is a capability of the model", written);
        }
    }
    if (const JsonValue* answer = reply.find("answer")) {
        require_answer_shape(*answer, written);
        // Rival readings make the question ambiguous, whatever the best reading's answer.
        require(code == "AMBIGUOUS" || answer->find("outcome")->as_string() == code,
                "the reply's outcome is its answer's", written);
    }
    if (code == "SOLVED") {
        require(reply.find("answer") != nullptr, "a solved question carries its answer", written);
    }
    // A documented question recorded as needing input without a capability names none.
    if (code == "NEEDS_INPUT" && !capability->is_null()) {
        require(is_text_array(reply.find("needs")), "a question that needs input says what",
                written);
    }
    return 0;
}
