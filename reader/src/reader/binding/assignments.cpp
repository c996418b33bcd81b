// Stage 1 of the binding: values the question assigns to a named input, "Q = 2 m3/s" or
// "method: churchill". An assignment names its input, so it comes before every guess.
#include <optional>
#include <string_view>

#include "text/unicode_text.h"
#include "reader/binding/binding_state.h"

namespace ov::binding {
namespace {

// A word value ends at the end of the question, at one of these marks, or before "and".
bool ends_word_value(const QuestionToken& token) {
    return token.text == "!" || token.text == "," || token.text == "." || token.text == ";" ||
           token.text == "?";
}

const InputSpec* input_named(const Capability& capability, const QuestionToken& name) {
    for (const InputSpec& input : capability.inputs) {
        if (lower_case(input.symbol) == name.lower) return &input;
    }
    return nullptr;
}

// The value of a number token for the input, claiming its unit or "%" sign; nothing, with a doubt
// where the unit does not suit the input's kind.
std::optional<InputValue> number_value(BindingState& s, const InputSpec& input, std::size_t v) {
    const QuestionToken& number = s.token(v);
    const std::optional<UnitReading> unit = read_unit_after_number(s.tokens, v);
    const Kind* kind = kind_of(s.model, input);
    if (!is_dimensionless(kind)) {
        if (!unit || unit->unit.dim != kind->dim) {
            s.doubt(input.symbol + " needs a unit of its kind");
            return std::nullopt;
        }
        for (std::size_t k = 1; k <= unit->tokens && v + k < s.token_count(); ++k) s.claim(v + k);
        return InputValue::make_text(number_and_unit(number, *unit));
    }
    if (unit && !is_dimensionless(unit->unit.dim)) {
        s.doubt(input.symbol + " is a pure number, but a unit is written after it");
        return std::nullopt;
    }
    if (percent_follows(s, v)) {
        s.claim(v + 1);
        return InputValue::make_float(number.number / 100.0);
    }
    return InputValue::make_float(number.number);
}

std::optional<InputValue> word_value(BindingState& s, const InputSpec& input, std::size_t v) {
    const bool last = v + 1 == s.token_count();
    if (last || ends_word_value(s.token(v + 1)) ||
        (s.token(v + 1).kind == TokenKind::Word && s.token(v + 1).lower == "and"))
        return InputValue::make_text(s.token(v).text);
    s.doubt(input.symbol + " is written as an expression this reader does not read");
    return std::nullopt;
}

std::optional<InputValue> assigned_value(BindingState& s, const InputSpec& input, std::size_t v) {
    const std::string_view type = input_type(input);
    switch (s.token(v).kind) {
        case TokenKind::Number:
            if (input_class(input) != InputClass::Number) return std::nullopt;
            return number_value(s, input, v);
        case TokenKind::List:
            if (input_class(input) == InputClass::Number) return std::nullopt;
            if (std::optional<JsonValue> list = read_list_text(s.token(v).text))
                return InputValue::make_json(std::move(*list));
            return std::nullopt;
        case TokenKind::Word:
            if (type != "choice" && type != "text") return std::nullopt;
            return word_value(s, input, v);
        case TokenKind::Symbol:
            break;
    }
    return std::nullopt;
}

void place(BindingState& s, const InputSpec& input, InputValue value) {
    if (s.bound.contains(input.symbol)) s.doubt(input.symbol + " is given twice");
    s.bound.insert_or_assign(input.symbol, std::move(value));
}

}  // namespace

void read_assignments(BindingState& s) {
    for (std::size_t i = 0; i + 2 < s.token_count(); ++i) {
        const QuestionToken& name = s.token(i);
        const std::string& sign = s.token(i + 1).text;
        if (name.kind != TokenKind::Word || (sign != "=" && sign != ":")) continue;
        const std::size_t v = i + 2;
        const InputSpec* input = input_named(s.capability, name);
        if (input == nullptr) {
            // A value for another capability's input: stated, but not for this one.
            const TokenKind kind = s.token(v).kind;
            if (s.index.input_symbols.contains(name.lower) &&
                (kind == TokenKind::Number || kind == TokenKind::List)) {
                s.claim(v);
                ++s.reading.unread;
            }
            continue;
        }
        std::optional<InputValue> value = assigned_value(s, *input, v);
        if (!value) continue;
        place(s, *input, std::move(*value));
        s.claim(i);
        s.claim(i + 1);
        s.claim(v);
    }
}

}  // namespace ov::binding
