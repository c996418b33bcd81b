/*
 * Turns the value text of a question statement into a StatedValue for one input, and passes a
 * stated value to the engine's own input reader. derive_stated_value trims the text and dispatches
 * on the input's declared type. Choices are matched without regard to case and come back in their
 * declared spelling, and lists and integers are checked for form. Quantities keep their written
 * number and unit, with unit words renamed to the engine's spelling. Bare numbers become JSON
 * number text, and a trailing % divides by 100. engine_reading builds the input spec and a
 * one-entry kind table, then hands the value to ov::read_input_value.
 */
#include "stated_value.h"

#include <cctype>
#include <cmath>

#include "engine/read_input.h"
#include "input_json.h"
#include "num/json_float_text.h"
#include "num/read_decimal.h"
#include "pack/model.h"
#include "pack/pack_fields.h"
#include "question_text.h"

namespace packgen {
namespace {

// ASCII letters only, whatever the locale, unlike std::isalpha.
bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Strips only the four characters is_space knows, from both ends; an all-space text becomes empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// JSON's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool is_json_number(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    // A leading zero consumes only itself, so "012" stops at the '1' and then fails the final
    // length check.
    if (i < t.size() && t[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (digits() == 0) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    // The whole text must be consumed, so trailing text such as "1.5x" is refused.
    return i == t.size();
}

// A number as written in a question, as a JSON number text (its own text when JSON can hold
// it, else the shortest text of its value).
std::optional<std::string> json_number_text(std::string_view written) {
    // Text already in JSON form is kept verbatim ("1e3" stays "1e3"); anything else is reread by
    // read_decimal and rewritten as the shortest text of its value, or refused when unreadable or
    // infinite.
    if (is_json_number(written)) return std::string(written);
    std::optional<double> x = ov::read_decimal(written);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return ov::json_float_text(*x);
}

bool is_integer_text(std::string_view t) {
    // An optional sign, then at least one digit: an empty text or a lone "-" is false, while
    // leading zeros pass.
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

ov::Failure fail(std::string error) {
    return {std::move(error)};
}
// The is_number flag decides in engine_reading whether the text goes to the engine as a JSON
// number or as text.
StatedValue number(std::string text) {
    return StatedValue{true, std::move(text)};
}
StatedValue text(std::string text) {
    return StatedValue{false, std::move(text)};
}

}  // namespace

// Splits the unit into runs of ASCII letters and renames a run only when the whole run matches, so
// "m^3/d" gives "m^3/day" while "dB" or "mm" stay as they are; every other character is copied
// through.
std::string engine_unit_spelling(std::string_view unit) {
    static const std::pair<std::string_view, std::string_view> kRenames[] = {
        {"d", "day"},
        {"days", "day"},
    };
    std::string out;
    std::size_t i = 0;
    while (i < unit.size()) {
        if (!is_alpha(unit[i])) {
            out += unit[i++];
            continue;
        }
        std::size_t j = i;
        while (j < unit.size() && is_alpha(unit[j])) ++j;
        std::string_view word = unit.substr(i, j - i);
        std::string_view spelled = word;
        for (auto [from, to] : kRenames)
            if (word == from) spelled = to;
        out += spelled;
        i = j;
    }
    return out;
}

ov::Checked<StatedValue> derive_stated_value(const InputDecl& input, const KindTable& kinds,
                                             std::string_view value) {
    value = trim(value);
    const std::string& type = input.type;
    if (type == "choice") {
        // Both sides are lowered for each comparison, so "C" against the choices a, b, c gives the
        // declared "c".
        for (const std::string& choice : input.choices)
            if (lower(choice) == lower(value)) return text(choice);
        return fail("'" + std::string(value) + "' is not one of the choices of " + input.symbol);
    }
    if (type == "text") return text(std::string(value));
    if (type == "vector") {
        // Only the brackets are checked here; the entries are left to the engine's reader.
        if (value.size() < 2 || value.front() != '[' || value.back() != ']')
            return fail("the list of " + input.symbol + " is not written in brackets");
        return text(std::string(value));
    }
    if (type == "integer") {
        // is_integer_text lets a leading '+' through, so it is refused here: "+3" fails while "-3"
        // stays the number text "-3".
        if (!is_integer_text(value) || value[0] == '+')
            return fail("'" + std::string(value) + "' is not a whole number for " + input.symbol);
        return number(std::string(value));
    }
    // Any other declared type, such as boolean or matrix, passes the trimmed text through
    // unchanged; an empty type is handled like number.
    if (type != "number" && !type.empty()) return text(std::string(value));

    std::size_t n = leading_number_length(value);
    if (n == 0) return fail("'" + std::string(value) + "' does not start with a number");
    std::string_view written = value.substr(0, n);
    // Whatever follows the leading number is the unit or word, trimmed so "2 %" reads like "2%".
    std::string_view rest = trim(value.substr(n));
    // A quantity keeps its number as written, with one space before the respelled unit: "10 d" for
    // a time gives the text "10 day".
    if (is_quantity(input, kinds)) {
        if (rest.empty()) return text(std::string(written));
        return text(std::string(written) + " " + engine_unit_spelling(rest));
    }
    // "2%" reads as 2 and becomes the JSON number text of 0.02.
    if (rest == "%") {
        std::optional<double> x = ov::read_decimal(written);
        if (!x) return fail("'" + std::string(written) + "' is not a number");
        return number(ov::json_float_text(*x / 100.0));
    }
    // A remainder starting with a letter only names the number and is dropped ("0.14 ppm" gives
    // 0.14); one starting with any other character, such as "/", is refused.
    if (!rest.empty() && !is_alpha(rest.front()))
        return fail("'" + std::string(value) + "' is not a bare number for " + input.symbol);
    std::optional<std::string> json = json_number_text(written);
    if (!json) return fail("'" + std::string(written) + "' is not a finite number");
    return number(*json);
}

ov::Checked<ov::TypedInput> engine_reading(const InputDecl& input, const KindTable& kinds,
                                           const StatedValue& value) {
    // The declaration as the pack carries it and the loader reads it, with its one kind.
    const ov::InputSpec spec = ov::read_input_spec(input_json(input));
    // Only the input's own kind goes in; a kind of "number", or one missing from the table, leaves
    // the map empty.
    ov::StringMap<ov::Kind> engine_kinds;
    if (auto kind = kinds.find(input.kind); kind != kinds.end())
        engine_kinds[input.kind] =
            ov::Kind{input.kind, kind->second.unit, kind->second.dim, kind->second.difference};
    // A number reaches the engine as a JSON number built from its text, anything else as text.
    const ov::InputValue given =
        value.is_number ? ov::input_value_from_json(ov::JsonValue::number_text(value.text))
                        : ov::InputValue::make_text(value.text);
    return ov::read_input_value(spec, engine_kinds, /*native=*/true, given);
}

}  // namespace packgen
