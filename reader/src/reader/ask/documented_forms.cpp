/*
 * Answers a question by the documented forms of the index. It collects the forms that `span`
 * matches, up to kMaxFormMatches. When a capability's template matched, it drops the keyless
 * refusals. It then asks whether all matches agree, meaning one key (keyless forms are keyed by
 * "!" plus their outcome) and the same target and values. Agreement gives either the documented
 * outcome or a Reading solved through assemble_answer, with its target read again from the whole
 * question. Disagreement gives AMBIGUOUS, listing only the keyed capabilities. Every reply
 * returned has "reading" set to "form".
 */
#include "reader/ask/documented_forms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/answer.h"
#include "reader/ask/ask_question.h"
#include "reader/ask/json_texts.h"
#include "reader/ask/reply.h"
#include "reader/asked_output.h"
#include "reader/form_match.h"
#include "reader/form_reader.h"

namespace ov {
namespace {

constexpr std::string_view kUnansweredForm =
    "This documented question is not answered by the package: see the capability's guide for what "
    "it computes.";
constexpr std::string_view kDisagreeingForms =
    "This question matches documented questions of different capabilities, or reads its values "
    "differently: choose one.";

// `form` points into index.forms, so the index must outlive the matches; `inputs` are the values
// the form read from the span.
struct FormMatch {
    const QuestionForm* form;
    RequestInputs inputs;
};

// A keyless form is known by its outcome: "!" and the outcome text.
std::string match_key(const FormMatch& m) {
    // The "!" prefix lets answer_by_forms drop keyless keys from the alternatives. Two keyless
    // forms with different outcomes get different keys, so they disagree.
    return m.form->key.empty() ? "!" + m.form->outcome : m.form->key;
}

}  // namespace

bool same_json_value(const JsonValue& a, const JsonValue& b) {
    // This is tested before the kinds because an integer and a float differ in kind: 1 and 1.0
    // compare as the same.
    if (a.is_number() && b.is_number()) return a.as_double() == b.as_double();
    if (a.kind() != b.kind()) return false;
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!same_json_value(*a.item(i), *b.item(i))) return false;
        }
        return true;
    }
    // Members are compared pairwise in stored order, so the same members in another order do not
    // count as the same.
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const JsonMember& ma = a.as_object().member(i);
            const JsonMember& mb = b.as_object().member(i);
            if (ma.key != mb.key || !same_json_value(ma.value, mb.value)) return false;
        }
        return true;
    }
    return a == b;
}

namespace {

bool same_reading(const FormMatch& a, const FormMatch& b) {
    // Inputs are compared by position: the same names in the same order, with equal values.
    if (a.form->target != b.form->target || a.inputs.size() != b.inputs.size()) return false;
    for (std::size_t i = 0; i < a.inputs.size(); ++i) {
        if (a.inputs[i].first != b.inputs[i].first ||
            !same_json_value(input_value_to_json(a.inputs[i].second),
                             input_value_to_json(b.inputs[i].second)))
            return false;
    }
    return true;
}

// A documented question refused for an out-of-range value has the words of its capability's
// template: when a template reads it too, the template's reading goes to `solve`, which refuses it
// with the procedure's own message.
void prefer_keyed_matches(std::vector<FormMatch>& matches) {
    const bool keyed = std::any_of(matches.begin(), matches.end(),
                                   [](const FormMatch& m) { return !m.form->key.empty(); });
    // When every match is keyless nothing is removed, so a documented refusal still answers on its
    // own.
    if (!keyed) return;
    std::erase_if(matches, [](const FormMatch& m) {
        return m.form->key.empty() && m.form->outcome == kInvalidInput;
    });
}

}  // namespace

std::optional<JsonValue> answer_by_forms(const Model& model, const QuestionIndex& index,
                                         std::span<const QuestionToken> tokens,
                                         std::span<const QuestionToken> span) {
    std::vector<FormMatch> matches;
    for (const QuestionForm& form : index.forms) {
        std::optional<RequestInputs> inputs = match_form(form, span);
        if (!inputs) continue;
        matches.push_back({&form, std::move(*inputs)});
        // Forms after the cap are never tried, so agreement is judged on at most kMaxFormMatches
        // matches.
        if (matches.size() == kMaxFormMatches) break;
    }
    if (matches.empty()) return std::nullopt;
    prefer_keyed_matches(matches);

    std::vector<std::string> keys;
    for (const FormMatch& m : matches) keys.push_back(match_key(m));
    // Sorted and de-duplicated: the distinct keys in byte order, used both for the agreement test
    // and for the order of the alternatives.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    const bool agree =
        keys.size() == 1 && std::all_of(matches.begin(), matches.end(), [&](const FormMatch& m) {
            return same_reading(matches.front(), m);
        });
    if (agree) {
        const FormMatch& first = matches.front();
        if (first.form->key.empty()) {
            JsonValue reply =
                outcome_reply(first.form->outcome.empty() ? kUnrecognizedFormat
                                                          : std::string_view(first.form->outcome),
                              kUnansweredForm);
            reply.set("reading", json_text("form"));
            return reply;
        }
        Reading reading;
        reading.key = first.form->key;
        reading.inputs = first.inputs;
        reading.target = first.form->target;
        // For a procedure, the form's target is replaced by the output read from all the tokens,
        // even when that read finds none. A formula keeps the form's target.
        if (const Capability* capability = find_capability(model.procedures, reading.key))
            reading.target = read_asked_output(*capability, tokens);
        return assemble_answer(model, reading, "form", {});
    }
    std::vector<std::string> keyed;
    for (const std::string& key : keys) {
        // Keys beginning with "!" name no capability; when every match is keyless, the
        // alternatives are empty.
        if (!key.starts_with('!')) keyed.push_back(key);
    }
    JsonValue reply = outcome_reply(kAmbiguous, kDisagreeingForms);
    reply.set("alternatives", JsonValue(JsonArray(alternatives_json(model, keyed))));
    reply.set("reading", json_text("form"));
    return reply;
}

}  // namespace ov
