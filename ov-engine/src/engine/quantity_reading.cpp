/*
 * Turns a raw input value into numbers. read_plain_number reads a bare number. read_quantity_value
 * splits a leading number from the unit text that follows it. read_quantity_si parses that unit,
 * checks its dimension against the kind and converts the number to SI. cannot_read_message builds
 * the one message that read_quantity_si's first two failures and cannot_read_value both give.
 */
#include "engine/quantity_reading.h"

#include "engine/request.h"
#include "num/read_decimal.h"
#include "num/standard_float.h"
#include "pack/model.h"
#include "text/unicode_text.h"
#include "units/parse_unit.h"

namespace ov {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Integers above 2^53 may lose precision when converted to double. For a text value, white space
// is removed first, so "1 000" reads as 1000.
std::optional<double> read_plain_number(const InputValue& value) {
    switch (value.tag()) {
        case InputValue::Tag::Integer:
            return static_cast<double>(value.as_integer());
        case InputValue::Tag::Float:
            return value.as_float();
        case InputValue::Tag::Json:
            if (value.as_json().is_bool()) return value.as_json().as_bool() ? 1.0 : 0.0;
            return std::nullopt;
        case InputValue::Tag::Text:
            break;
    }
    std::string text = remove_white_space(value.as_text());
    // Everything before the first slash is the numerator and everything after it is the
    // denominator, so "3/4" gives 0.75. A zero denominator gives nothing.
    if (std::size_t slash = text.find('/'); slash != std::string::npos) {
        // The fraction form reads each part by the float syntax alone, words included.
        auto num = read_standard_float(std::string_view(text).substr(0, slash));
        auto den = read_standard_float(std::string_view(text).substr(slash + 1));
        if (!num || !den || *den == 0.0) return std::nullopt;
        return *num / *den;
    }
    if (text.empty()) return std::nullopt;
    // Any alphabetic code point other than e or E rejects the text. A word such as "inf" therefore
    // gives nothing here, although the fraction form can take it.
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = next_code_point(text, pos);
        if (c != 'e' && c != 'E' && is_alphabetic(c)) return std::nullopt;
    }
    return read_standard_float(text);
}

std::optional<QuantityText> read_quantity_value(const InputValue& value,
                                                std::string_view kind_unit) {
    switch (value.tag()) {
        case InputValue::Tag::Integer:
            return QuantityText{static_cast<double>(value.as_integer()), std::string(kind_unit)};
        case InputValue::Tag::Float:
            return QuantityText{value.as_float(), std::string(kind_unit)};
        case InputValue::Tag::Json:
            return std::nullopt;
        case InputValue::Tag::Text:
            break;
    }
    // The number is an optional sign, then either digits with an optional point and more digits
    // ("3", "3.", "3.5") or a point followed by at least one digit (".5"). A lone "." or a leading
    // letter gives nothing.
    std::string_view text = trim_white_space(value.as_text());
    if (text.empty()) return std::nullopt;
    std::size_t end = 0;
    if (text[end] == '+' || text[end] == '-') ++end;
    if (end < text.size() && is_digit(text[end])) {
        while (end < text.size() && is_digit(text[end])) ++end;
        if (end < text.size() && text[end] == '.') {
            ++end;
            while (end < text.size() && is_digit(text[end])) ++end;
        }
    } else if (end + 1 < text.size() && text[end] == '.' && is_digit(text[end + 1])) {
        ++end;
        while (end < text.size() && is_digit(text[end])) ++end;
    } else {
        return std::nullopt;
    }
    // An exponent only when a digit follows "e" and its sign; otherwise the "e" starts the unit.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (e < text.size() && is_digit(text[e])) {
            while (e < text.size() && is_digit(text[e])) ++e;
            end = e;
        }
    }
    // A Text value that holds only a number, such as "3", takes `kind_unit` because its trimmed
    // remainder is empty.
    auto number = read_decimal(text.substr(0, end));
    if (!number) return std::nullopt;
    std::string_view unit = trim_white_space(text.substr(end));
    return QuantityText{*number, std::string(unit.empty() ? kind_unit : unit)};
}

// For example, "mass_concentration" becomes "mass concentration".
std::string kind_words(std::string_view kind_name) {
    std::string words(kind_name);
    for (char& c : words) {
        if (c == '_') c = ' ';
    }
    return words;
}

namespace {

std::string cannot_read_message(std::string_view name, const InputValue& value, const Kind& kind) {
    std::string message = "cannot read ";
    message += name;
    message += '=';
    message += display_input_value(value);
    message += ": give a number and a unit of ";
    message += kind_words(kind.name);
    message += " (e.g. '3 ";
    message += kind.unit;
    message += "').";
    return message;
}

}  // namespace

// A value with no leading number and a unit that parse_unit rejects both give the same cannot-read
// message. A parsed unit of the wrong dimension gives its own message.
Checked<QuantityReading> read_quantity_si(std::string_view name, const InputValue& value,
                                          const Kind& kind) {
    std::optional<QuantityText> given = read_quantity_value(value, kind.unit);
    if (!given) return Failure{cannot_read_message(name, value, kind)};
    const Checked<Unit> unit = parse_unit(given->unit);
    if (!unit) return Failure{cannot_read_message(name, value, kind)};
    if (unit->dim != kind.dim) {
        return Failure{std::string(name) + " is a " + kind_words(kind.name) +
                       ": its unit must be like " + kind.unit + ", not '" + given->unit + "'."};
    }
    // The offset is added only when the kind is not a difference. For a unit with factor 1 and
    // offset 273.15, the value 20 gives 293.15 as a level but 20 as a difference.
    double si = given->number * unit->factor;
    if (!kind.difference) si += unit->offset;
    return QuantityReading{si, std::move(*given)};
}

Answer cannot_read_value(std::string_view name, const InputValue& value, const Kind& kind) {
    return error_answer(kInvalidInput, cannot_read_message(name, value, kind));
}

}  // namespace ov
