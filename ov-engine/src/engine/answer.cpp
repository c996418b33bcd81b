#include "engine/answer.h"

#include <cmath>

#include "num/read_decimal.h"
#include "pack/model.h"

namespace ov {

Answer error_answer(std::string_view outcome, std::string message) {
    Answer a;
    a.outcome = std::string(outcome);
    a.message = std::move(message);
    return a;
}

Answer invalid_input_answer(const Capability& capability, SiList si, std::string_view message) {
    std::string text = capability.name;
    text += ": ";
    text += message;
    text += '.';
    Answer a = error_answer(kInvalidInput, std::move(text));
    a.solved_for = capability.primary;
    a.si = std::move(si);
    return a;
}

Answer internal_error_answer() {
    return error_answer(kInternalError,
                        "Internal error: this is a defect in the engine, not a property of your "
                        "question. Please report it with the question.");
}

std::string unit_of_kind(const Model& model, const DeclaredKind& kind) {
    if (kind == KindName::Number) return {};
    const Kind* k = find_kind(model, kind.text());
    return k ? k->unit : std::string();
}

std::vector<AnswerValue> outputs_to_answer_values(
    std::vector<std::pair<std::string, JsonValue>> outputs, const Capability& capability,
    const Model& model) {
    std::vector<AnswerValue> values;
    values.reserve(outputs.size());
    for (auto& [symbol, value] : outputs) {
        std::string unit;
        for (const OutputSpec& out : capability.outputs) {
            if (out.symbol == symbol) {
                unit = unit_of_kind(model, out.kind);
                break;
            }
        }
        values.push_back({std::move(symbol), std::move(value), std::move(unit)});
    }
    return values;
}

namespace {

const AnswerValue* find_value(const std::vector<AnswerValue>& values, std::string_view name) {
    for (const AnswerValue& v : values) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

// The primary value as a double, when it is a JSON number; nothing for any other JSON value.
std::optional<double> number_of(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    return read_decimal(value.number_text());
}

// Whether a JSON number text reads as a finite double. Only a text whose digits or exponent come
// near the end of the double range is read: fewer than 300 digits without an exponent, or up to 20
// characters before an exponent below 280, are always finite.
bool number_text_is_finite(const std::string& text) {
    // A plain loop: find_first_of compares each character with the set through char_traits.
    std::size_t e = 0;
    while (e < text.size() && text[e] != 'e' && text[e] != 'E') ++e;
    if (e == text.size()) {
        if (text.size() < 300) return true;
    } else if (e <= 20) {
        std::size_t i = e + 1;
        if (i < text.size() && text[i] == '-') return true;  // at worst it underflows to zero
        if (i < text.size() && text[i] == '+') ++i;
        int exponent = 0;
        for (; i < text.size() && exponent < 1000; ++i) exponent = exponent * 10 + (text[i] - '0');
        if (exponent < 280) return true;
    }
    const std::optional<double> x = read_decimal(text);
    return x && std::isfinite(*x);
}

// True for a number beyond the double range, and for null: the runtime writes a float that is not
// finite as null, and no other null output passes the self-check. A list's items count too.
bool holds_non_finite(const JsonValue& value) {
    if (value.is_null()) return true;
    if (value.is_number()) return !number_text_is_finite(value.number_text());
    if (value.is_array()) {
        for (const JsonValue& item : value.as_array()) {
            if (holds_non_finite(item)) return true;
        }
    }
    return false;
}

// The output to name when a SOLVED answer holds a number that is not finite: the primary when it
// is one, else the first such output in declared order, then any undeclared one in returned order.
const std::string* first_non_finite(const Capability& capability,
                                    const std::vector<AnswerValue>& values) {
    // Most answers hold none: one look at each value settles that before the ordered search.
    bool any = false;
    for (const AnswerValue& v : values) {
        if (holds_non_finite(v.value)) {
            any = true;
            break;
        }
    }
    if (!any) return nullptr;
    if (const AnswerValue* primary = find_value(values, capability.primary);
        primary && holds_non_finite(primary->value)) {
        return &primary->name;
    }
    for (const OutputSpec& out : capability.outputs) {
        const AnswerValue* v = find_value(values, out.symbol);
        if (v && holds_non_finite(v->value)) return &v->name;
    }
    for (const AnswerValue& v : values) {
        if (holds_non_finite(v.value)) return &v.name;
    }
    return nullptr;
}

}  // namespace

Answer with_fixed_texts(LeanAnswer lean) {
    Answer a = std::move(lean.answer);
    if (const Capability* capability = lean.texts_from) {
        if (!capability->outputs.empty()) a.phrase = capability->outputs.front().meaning;
        a.name = capability->name;
        a.equation = capability->method;
        a.assumptions = capability->assumptions;
    }
    return a;
}

Answer solved_answer(const Model& model, const Capability& capability,
                     std::vector<AnswerValue> values, double residual, SiList si) {
    return with_fixed_texts(
        solved_answer_leaving_texts(model, capability, std::move(values), residual, std::move(si)));
}

LeanAnswer solved_answer_leaving_texts(const Model& model, const Capability& capability,
                                       std::vector<AnswerValue> values, double residual,
                                       SiList si) {
    DeclaredKind primary_kind;
    for (const OutputSpec& out : capability.outputs) {
        if (out.symbol == capability.primary) {
            primary_kind = out.kind;
            break;
        }
    }
    std::optional<double> candidate;
    if (const AnswerValue* primary = find_value(values, capability.primary)) {
        std::optional<double> x = number_of(primary->value);
        if (x && std::isfinite(*x)) candidate = x;
    }
    bool passed = residual <= kCheckTolerance;  // false for NaN

    if (passed) {
        if (const std::string* name = first_non_finite(capability, values)) {
            return {invalid_input_answer(capability, std::move(si),
                                         *name + " is not a finite number for these inputs")};
        }
    }
    Answer a;
    if (passed) {
        a.outcome = std::string(kSolved);
        a.value = candidate;
        a.values = std::move(values);
    } else {
        a.outcome = std::string(kInternalError);
        a.message = "I computed a value but it did not pass the checks, so I am not showing it.";
    }
    a.unit = unit_of_kind(model, primary_kind);
    a.solved_for = capability.primary;
    a.target = capability.primary;
    a.si = std::move(si);
    return {std::move(a), &capability};
}

}  // namespace ov
