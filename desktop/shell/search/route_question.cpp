/*
 * Turns a typed question into either an AskOutcome or a NoReading for the window. route_question
 * trims the question, makes sure the model is loaded and hands the text to the engine's question
 * reader; shape_reply then branches only on whether the reply holds a string "capability". The
 * reading branch collects the read values through read_input, scores the reading by running the
 * capability search again, and keeps the distinct alternatives. The no-reading branch takes its
 * closest capabilities from the reply's alternatives, or from search_model when the reply lists
 * none.
 */
#include "shell/search/route_question.h"

#include "engine/answer.h"
#include "json/json_write.h"
#include "model/loaded_model.h"
#include "shell/catalogue/catalogue.h"
#include "shell/json/lenient_json.h"
#include "shell/search/search_model.h"
#include "shell/services/shell_services.h"
#include "text/unicode_text.h"

namespace ov::shell {
namespace {

// One cap shared by the reading's alternatives and the no-reading's closest list.
constexpr std::size_t kMaxReadings = 6;
// reading_score looks only this far down the search, so a capability ranked below 20th scores 0.
constexpr std::size_t kScoreSearchLimit = 20;

// Gives an empty string both for a missing member and for a non-string one, so callers cannot tell
// these apart.
std::string string_member(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the number part at the start of `text`: a sign, a run of digits and points, and
// an exponent only when a digit follows its "e" (and sign). Sets `run` to whether the run after
// the sign is non-empty and `digit` to whether the part holds a digit.
std::size_t number_part(std::string_view text, bool& run, bool& digit) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t run_start = i;
    digit = false;
    while (i < text.size() && (is_digit(text[i]) || text[i] == '.')) {
        digit = digit || is_digit(text[i]);
        ++i;
    }
    run = i > run_start;
    // The exponent is taken only when digits follow it: "3.5e2 kg" ends the number after "2",
    // while in "2e kg" the number ends before "e".
    if (run && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponent_digits = j;
        while (j < text.size() && is_digit(text[j])) ++j;
        if (j > exponent_digits) i = j;
    }
    return i;
}

// A value is split only when it is a number with a digit, followed by white space and more text:
// "3 kg" gives "3" and "kg", while "3kg", "-5" and "." stay whole with no unit.
ReadInput split_string(std::string_view name, std::string_view text) {
    const std::string_view t = trim_white_space(text);
    bool run = false, digit = false;
    const std::size_t end = number_part(t, run, digit);
    if (run && digit && end < t.size()) {
        std::size_t after = end;
        // Only the one code point right after the number is tested, with the Unicode white space
        // test, so a non-ASCII space also splits.
        if (is_white_space(next_code_point(t, after))) {
            return {std::string(name), std::string(t.substr(0, end)),
                    std::string(trim_white_space(t.substr(end)))};
        }
    }
    return {std::string(name), std::string(t), ""};
}

// Returns the score of the first hit whose key is the capability, passed through as it is; 0 when
// the search reply is not an array, the capability is not among the first 20, or its score is not
// a number.
float reading_score(std::string_view question, std::string_view capability) {
    const JsonValue hits =
        read_json_or_null(services().search_capabilities(question, kScoreSearchLimit));
    if (!hits.is_array()) return 0.0f;
    for (const JsonValue& item : hits.as_array()) {
        const JsonValue* key = item.find("key");
        if (key && key->is_string() && key->as_string() == capability) {
            const JsonValue* score = item.find("score");
            return score && score->is_number() ? static_cast<float>(score->as_double()) : 0.0f;
        }
    }
    return 0.0f;
}

// The reply's alternatives as hits, in order.
std::vector<SearchHit> alternative_hits(const JsonValue& reply) {
    std::vector<SearchHit> hits;
    const JsonValue* alternatives = reply.find("alternatives");
    if (!alternatives || !alternatives->is_array()) return hits;
    for (const JsonValue& item : alternatives->as_array()) {
        const JsonValue* capability = item.find("capability");
        // Alternatives without a string capability are skipped rather than shown blank.
        if (!capability || !capability->is_string()) continue;
        // Alternatives carry no score or topic, and all are tied to the model from model_entry().
        hits.push_back(make_search_hit(model_entry().id, capability->as_string(),
                                       string_member(item, "name"), "", 0.0f));
    }
    return hits;
}

bool same_capability(const SearchHit& a, const SearchHit& b) {
    return a.model_id == b.model_id && a.key == b.key;
}

AskOutcome reading_of(const JsonValue& reply, const std::string& capability,
                      std::string_view question) {
    AskOutcome out;
    const float score = reading_score(question, capability);

    // Inputs come from request.inputs when that is an object, else from a top-level "inputs"; the
    // target is read only from the request.
    const JsonValue* request = reply.find("request");
    const JsonValue* inputs = request ? request->find("inputs") : nullptr;
    if (!inputs || !inputs->is_object()) inputs = reply.find("inputs");
    if (inputs && inputs->is_object()) {
        for (const JsonMember& m : inputs->as_object())
            out.inputs.push_back(read_input(m.key, m.value));
    }
    if (const JsonValue* target = request ? request->find("target") : nullptr;
        target && target->is_string())
        out.target = target->as_string();

    out.reading =
        make_search_hit(model_entry().id, capability, string_member(reply, "name"), "", score);
    // An alternative is dropped when it matches the reading or an earlier kept alternative by
    // model id and key, so the first occurrence keeps its place.
    for (SearchHit& hit : alternative_hits(reply)) {
        bool repeated = same_capability(hit, out.reading);
        for (const SearchHit& kept : out.alternatives)
            repeated = repeated || same_capability(hit, kept);
        if (!repeated) out.alternatives.push_back(std::move(hit));
    }
    // Truncating after removing repeats means up to six distinct alternatives survive.
    if (out.alternatives.size() > kMaxReadings) out.alternatives.resize(kMaxReadings);

    out.outcome = string_member(reply, "outcome");
    const JsonValue* answer = reply.find("answer");
    // An AMBIGUOUS outcome never counts as answered, even when an answer is present; a null answer
    // does not count either.
    out.answered = out.outcome != kAmbiguous && answer && !answer->is_null();
    out.message = string_member(reply, "message");
    if (const JsonValue* needs = reply.find("needs"); needs && needs->is_array()) {
        for (const JsonValue& n : needs->as_array()) {
            if (n.is_string()) out.needs.push_back(n.as_string());
        }
    }
    return out;
}

NoReading no_reading_of(const JsonValue& reply, std::string_view question) {
    NoReading out;
    const std::string message = string_member(reply, "message");
    // The reply's own message is shown only for an ambiguous outcome with non-empty text;
    // otherwise the fixed no-reading message is shown.
    out.message = string_member(reply, "outcome") == kAmbiguous && !message.empty()
                      ? message
                      : std::string(kNoReadingMessage);
    out.closest = alternative_hits(reply);
    if (out.closest.empty()) out.closest = search_model(question, kMaxReadings);
    if (out.closest.size() > kMaxReadings) out.closest.resize(kMaxReadings);
    return out;
}

}  // namespace

// Only strings yield a unit. A scalar array is joined with ", " and its strings unquoted, so ["a",
// 1, true] gives "a, 1, true"; one nested array or object makes the whole array written as JSON.
ReadInput read_input(std::string_view name, const JsonValue& value) {
    switch (value.kind()) {
        case JsonKind::Null:
            return {std::string(name), "", ""};
        case JsonKind::Bool:
            return {std::string(name), value.as_bool() ? "true" : "false", ""};
        case JsonKind::Number:
            return {std::string(name), value.number_text(), ""};
        case JsonKind::Object:
            return {std::string(name), write_json(value), ""};
        case JsonKind::Array: {
            std::string joined;
            bool first = true;
            for (const JsonValue& item : value.as_array()) {
                if (item.is_array() || item.is_object())
                    return {std::string(name), write_json(value), ""};
                if (!first) joined += ", ";
                joined += item.is_string() ? item.as_string() : write_json(item);
                first = false;
            }
            return {std::string(name), joined, ""};
        }
        case JsonKind::String:
            return split_string(name, value.as_string());
    }
    // Reached only for a kind outside the cases above, giving an empty value.
    return {std::string(name), "", ""};
}

std::variant<AskOutcome, NoReading> shape_reply(const JsonValue& reply, std::string_view question) {
    const JsonValue* capability = reply.find("capability");
    if (capability && capability->is_string())
        return reading_of(reply, capability->as_string(), question);
    return no_reading_of(reply, question);
}

std::variant<AskOutcome, NoReading> route_question(std::string_view question) {
    const std::string_view trimmed = trim_white_space(question);
    // An empty or all-white question returns at once, without loading the model or calling the
    // engine, and with no closest capabilities.
    if (trimmed.empty()) return NoReading{std::string(kEmptyQuestionMessage), {}};
    // The model must be loaded before the question reader is asked.
    enveng::loaded_model_once();
    return shape_reply(services().ask_question(trimmed), trimmed);
}

}  // namespace ov::shell
