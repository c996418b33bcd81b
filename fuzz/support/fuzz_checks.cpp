/*
 * Checks that end a fuzz run when a reply breaks a property. broken writes the property, and the
 * text it was about if there is one, to stderr and then aborts; the other checks reach it through
 * require from the header. require_json_reply checks a reply as UTF-8 and as one JSON document and
 * hands back the parsed value. require_answer_shape then checks an Answer JSON's outcome code, key
 * order and value types.
 */
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "json/json_read.h"
#include "text/unicode_text.h"

namespace ov::fuzz {

// The %.*s form prints a string_view, which need not end in a null byte. The detail line is left
// out when the detail is empty.
void broken(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\n*** broken property: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    if (!detail.empty()) {
        std::fprintf(stderr, "*** about: %.*s\n", static_cast<int>(detail.size()), detail.data());
    }
    std::abort();
}

// UTF-8 is checked before parsing, so a reply with bad bytes fails on that property rather than on
// the JSON one.
JsonValue require_json_reply(std::string_view reply) {
    require(is_valid_utf8(reply), "the reply is valid UTF-8", reply);
    Checked<JsonValue> doc = read_json(reply);
    require(doc.ok(), "the reply is one JSON document", reply);
    return std::move(doc.value());
}

void require_answer_shape(const JsonValue& answer, std::string_view reply) {
    require(answer.is_object(), "the answer is a JSON object", reply);
    const JsonValue* outcome = answer.find("outcome");
    require(outcome != nullptr && outcome->is_string(), "the answer has an outcome", reply);
    const std::string& code = outcome->as_string();
    const JsonValue* message = answer.find("message");
    // An UNRECOGNIZED_FORMAT reply has exactly two members: the outcome and a message with the
    // fixed prefix, and nothing else.
    if (code == "UNRECOGNIZED_FORMAT") {
        require(answer.size() == 2 && message != nullptr && message->is_string() &&
                    message->as_string().starts_with("not a JSON request: "),
                "UNRECOGNIZED_FORMAT carries only its message", reply);
        return;
    }
    require(code == "SOLVED" || code == "INVALID_INPUT" || code == "NEEDS_INPUT" ||
                code == "OUT_OF_SCOPE" || code == "AMBIGUOUS" || code == "INTERNAL_ERROR",
            "the outcome is one of the engine's codes", reply);
    // The keys of an Answer JSON, in the only order they are written.
    static constexpr std::string_view kKeys[] = {"outcome",    "message",     "value",  "unit",
                                                 "solved_for", "si",          "values", "target",
                                                 "phrase",     "assumptions", "name",   "equation"};
    // next only moves forward, so each key must sit at or after the place of the key before it in
    // kKeys. Keys may be absent, an unknown key runs next past the end, and a key repeated in a
    // row still passes.
    std::size_t next = 0;
    for (const JsonMember& m : answer.as_object()) {
        while (next < std::size(kKeys) && kKeys[next] != m.key) ++next;
        require(next < std::size(kKeys), "answer keys are known and in order", reply);
    }
    const JsonValue* value = answer.find("value");
    const JsonValue* unit = answer.find("unit");
    // Besides the outcome, every other answer must have these three; the rest of kKeys are
    // optional.
    require(message != nullptr && value != nullptr && unit != nullptr,
            "an answer has its outcome, message, value and unit", reply);
    require(message->is_string(), "the message is a text", reply);
    require(value->is_number() || value->is_null(), "the value is a number or null", reply);
    require(unit->is_string() || unit->is_null(), "the unit is a text or null", reply);
    // Only SOLVED may carry an empty message.
    require(code == "SOLVED" || !message->as_string().empty(),
            "an answer that is not solved says why", reply);
}

}  // namespace ov::fuzz
