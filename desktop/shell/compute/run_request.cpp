/*
 * Turns a capability form into an engine request, solves it, and reads the answer JSON back into
 * the outcome block's data. sent_inputs decides which fields are sent, and both request_text and
 * explanation_context use it, so the explanation sees the same inputs as the engine; value_sources
 * reads either a "values" array or a single "value", shared by read_outcome and
 * explanation_context. run_request times only the solve, then looks up the description and
 * templates for labels and the explanation.
 */
#include "shell/compute/run_request.h"

#include <chrono>

#include "engine/answer.h"
#include "json/json_write.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/solve_request_json.h"
#include "shell/compute/typed_input_value.h"
#include "shell/json/lenient_json.h"
#include "shell/services/shell_services.h"
#include "text/unicode_text.h"

namespace ov::shell {
namespace {

// One form field as it is sent.
struct SentInput {
    const InputRow* row;
    std::string value;  // trimmed value text
    std::string unit;   // trimmed unit text, or "" when the field takes no unit
};

// Skips the target row and blank fields; the unit is sent only when the row's unit hint is neither
// empty nor "1", so a unitless field never carries unit text.
std::vector<SentInput> sent_inputs(const CapabilityForm& form) {
    std::vector<SentInput> sent;
    for (const InputRow& row : form.rows) {
        if (form.target && row.symbol == *form.target) continue;
        std::string value(trim_white_space(row.value_text));
        if (value.empty()) continue;
        std::string unit;
        if (!row.unit_hint.empty() && row.unit_hint != "1")
            unit = std::string(trim_white_space(row.unit_text));
        sent.push_back({&row, std::move(value), std::move(unit)});
    }
    return sent;
}

std::string input_text(const SentInput& input) {
    // A blank unit sends the value alone; value "4e-09" with unit "kg/(m^2*s)" gives "4e-09
    // kg/(m^2*s)".
    return input.unit.empty() ? input.value : input.value + " " + input.unit;
}

// A value row's source in the answer: name, JSON value, unit.
struct ValueSource {
    std::string name;
    JsonValue value;
    std::string unit;
};

std::string string_member(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

std::vector<ValueSource> value_sources(const JsonValue& answer, const CapabilityForm& form) {
    std::vector<ValueSource> sources;
    const JsonValue* values = answer.find("values");
    // A non-empty "values" array wins over "value"; each item is read as [name, value, unit], and
    // an item of another shape still yields a row, with an empty name and unit and a default
    // value.
    if (values && values->is_array() && values->size() > 0) {
        for (const JsonValue& item : values->as_array()) {
            ValueSource s;
            if (item.is_array()) {
                const JsonValue* name = item.item(0);
                const JsonValue* value = item.item(1);
                const JsonValue* unit = item.item(2);
                if (name && name->is_string()) s.name = name->as_string();
                if (value) s.value = *value;
                if (unit && unit->is_string()) s.unit = unit->as_string();
            }
            sources.push_back(std::move(s));
        }
        return sources;
    }
    const JsonValue* value = answer.find("value");
    // A single value is named by the answer's "target", then the form's target, then "value"; a
    // null value gives no row.
    if (value && !value->is_null()) {
        ValueSource s;
        const JsonValue* target = answer.find("target");
        if (target && target->is_string()) {
            s.name = target->as_string();
        } else if (form.target) {
            s.name = *form.target;
        } else {
            s.name = "value";
        }
        s.value = *value;
        s.unit = string_member(answer, "unit");
        sources.push_back(std::move(s));
    }
    return sources;
}

std::string value_label(std::string_view name, const CapabilityForm& form,
                        const CapData* description) {
    // Form rows are searched first, so an input's label beats an output meaning of the same
    // symbol; the first match wins.
    for (const InputRow& row : form.rows) {
        if (row.symbol == name) return row.label;
    }
    if (description) {
        for (const Output& output : description->outputs) {
            if (output.symbol == name) return output.meaning;
        }
    }
    return {};
}

OutcomeValue outcome_value(const ValueSource& s, const CapabilityForm& form,
                           const CapData* description) {
    OutcomeValue row;
    row.name = s.name;
    row.label = value_label(s.name, form, description);
    row.unit = s.unit == "1" ? std::string() : s.unit;
    // Null and booleans return fixed texts at once; numbers keep the answer's own digit text as
    // exact, strings their text, arrays and objects their JSON, and these then take their display
    // from the services' wording, falling back to the JSON.
    switch (s.value.kind()) {
        case JsonKind::Null:
            row.display = "none";
            row.exact = "null";
            return row;
        case JsonKind::Bool:
            row.display = row.exact = s.value.as_bool() ? "true" : "false";
            return row;
        case JsonKind::Number:
            row.exact = s.value.number_text();
            break;
        case JsonKind::String:
            row.exact = s.value.as_string();
            break;
        case JsonKind::Array:
        case JsonKind::Object:
            row.exact = write_json(s.value);
            break;
    }
    std::optional<std::string> words = services().value_to_text(s.value);
    row.display = words ? std::move(*words) : write_json(s.value);
    return row;
}

}  // namespace

JsonValue explanation_context(const CapabilityForm& form, std::string_view answer_text) {
    JsonValue inputs{JsonObject()};
    for (const SentInput& input : sent_inputs(form)) {
        inputs.set(
            input.row->symbol,
            JsonValue::object({{"value", typed_input_value(input.value, input.row->input_type)},
                               {"unit", input.unit}}));
    }
    // The answer is parsed again here so the outputs come from the same value_sources reading as
    // the outcome rows.
    const JsonValue answer = read_json_or_null(answer_text);
    JsonValue outputs{JsonObject()};
    for (const ValueSource& s : value_sources(answer, form))
        outputs.set(s.name, JsonValue::object({{"value", s.value}, {"unit", s.unit}}));
    return JsonValue::object({{"inputs", std::move(inputs)}, {"outputs", std::move(outputs)}});
}

std::optional<std::string> fill_templates(const Explain& templates, const JsonValue& context) {
    // Standard is tried before short; a template that is missing, empty or that the services
    // cannot fill passes to the next.
    for (const std::optional<std::string>* t : {&templates.standard, &templates.short_form}) {
        if (!*t || (*t)->empty()) continue;
        if (std::optional<std::string> filled = services().fill_explanation(**t, context))
            return filled;
    }
    return std::nullopt;
}

std::string request_text(const CapabilityForm& form) {
    JsonValue inputs{JsonObject()};
    for (const SentInput& input : sent_inputs(form))
        inputs.set(input.row->symbol, input_text(input));
    // A form without a target sends a JSON null target.
    return write_json(
        JsonValue::object({{"key", form.key},
                           {"inputs", std::move(inputs)},
                           {"target", form.target ? JsonValue(*form.target) : JsonValue()}}));
}

ComputeOutcome read_outcome(std::string_view answer_text, const CapabilityForm& form,
                            const CapData* description) {
    ComputeOutcome outcome;
    const JsonValue answer = read_json_or_null(answer_text);
    const JsonValue* code = answer.find("outcome");
    // A missing or non-string outcome counts as internal error, so an unreadable answer is never
    // solved.
    outcome.outcome = code && code->is_string() ? code->as_string() : std::string(kInternalError);
    outcome.solved = outcome.outcome == kSolved;
    outcome.message = string_member(answer, "message");
    if (!outcome.solved) return outcome;

    for (const ValueSource& s : value_sources(answer, form))
        outcome.values.push_back(outcome_value(s, form, description));
    const std::string name = string_member(answer, "name");
    const std::string equation = string_member(answer, "equation");
    // An empty equation or one equal to the name adds nothing; name "Box" with equation "C = q/k"
    // gives "Box: C = q/k".
    outcome.headline = equation.empty() || equation == name ? name : name + ": " + equation;
    if (const JsonValue* assumptions = answer.find("assumptions");
        assumptions && assumptions->is_array()) {
        for (const JsonValue& a : assumptions->as_array()) {
            if (a.is_string()) outcome.assumptions.push_back(a.as_string());
        }
    }
    return outcome;
}

RunResult run_request(const ModelEntry& entry, const CapabilityForm& form) {
    RunResult run;
    run.request_text = request_text(form);

    // Only the solve is timed; lookups and reading come after.
    const auto start = std::chrono::steady_clock::now();
    const std::string answer_text = solve_request_json(entry.model(), run.request_text);
    const auto end = std::chrono::steady_clock::now();

    const CapData* description = nullptr;
    const Explain* templates = nullptr;
    // An entry not found in the catalogue leaves labels to the form alone and gives no
    // explanation.
    if (auto found = find_model_entry(entry.id)) {
        const ModelDoc& doc = model_doc(found->position);
        description = find_cap_data(doc, form.key);
        templates = find_explain(doc, form.key);
    }
    run.outcome = read_outcome(answer_text, form, description);
    // A reading that runs backwards gives 0 rather than a negative time.
    run.outcome.elapsed_ms =
        end < start ? 0.0 : std::chrono::duration<double, std::milli>(end - start).count();
    if (run.outcome.solved && templates)
        run.outcome.explanation =
            fill_templates(*templates, explanation_context(form, answer_text));
    return run;
}

}  // namespace ov::shell
