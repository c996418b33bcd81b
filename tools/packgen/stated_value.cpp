#include "stated_value.h"

#include <cctype>
#include <cmath>

#include "num/json_float_text.h"
#include "num/parse_float_text.h"
#include "num/read_decimal.h"
#include "question_text.h"
#include "units/parse_unit.h"

namespace packgen {
namespace {

bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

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
    return i == t.size();
}

// A number as written in a question, as a JSON number text (its own text when JSON can hold
// it, else the shortest text of its value).
std::optional<std::string> json_number_text(std::string_view written) {
    if (is_json_number(written)) return std::string(written);
    std::optional<double> x = ov::read_decimal(written);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return ov::json_float_text(*x);
}

bool is_integer_text(std::string_view t) {
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

DerivedValue fail(std::string error) {
    return {std::nullopt, std::move(error)};
}
DerivedValue number(std::string text) {
    return {StatedValue{true, std::move(text)}, {}};
}
DerivedValue text(std::string text) {
    return {StatedValue{false, std::move(text)}, {}};
}

// The engine's reading of a number with a unit: the number, and the unit text (empty for the
// kind's own unit).
struct QuantityText {
    double number;
    std::string unit;
};

std::optional<QuantityText> read_quantity_text(std::string_view t) {
    t = trim(t);
    std::size_t n = leading_number_length(t);
    if (n == 0) return std::nullopt;
    std::optional<double> x = ov::read_decimal(t.substr(0, n));
    if (!x) return std::nullopt;
    return QuantityText{*x, std::string(trim(t.substr(n)))};
}

// The engine's reading of a bare number given as text: white space removed, a fraction "a/b",
// or a plain number without letters.
std::optional<double> read_plain_number_text(std::string_view t) {
    std::string s;
    for (char c : t)
        if (!is_space(c)) s += c;
    if (s.empty()) return std::nullopt;
    std::size_t slash = s.find('/');
    if (slash != std::string::npos) {
        std::optional<double> a = ov::read_decimal(std::string_view(s).substr(0, slash));
        std::optional<double> b = ov::read_decimal(std::string_view(s).substr(slash + 1));
        if (!a || !b || *b == 0.0) return std::nullopt;
        return *a / *b;
    }
    return ov::read_decimal(s);
}

}  // namespace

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

DerivedValue derive_stated_value(const InputDecl& input, const KindTable& kinds,
                                 std::string_view value) {
    value = trim(value);
    const std::string& type = input.type;
    if (type == "choice") {
        for (const std::string& choice : input.choices)
            if (lower(choice) == lower(value)) return text(choice);
        return fail("'" + std::string(value) + "' is not one of the choices of " + input.symbol);
    }
    if (type == "text") return text(std::string(value));
    if (type == "vector") {
        if (value.size() < 2 || value.front() != '[' || value.back() != ']')
            return fail("the list of " + input.symbol + " is not written in brackets");
        return text(std::string(value));
    }
    if (type == "integer") {
        if (!is_integer_text(value) || value[0] == '+')
            return fail("'" + std::string(value) + "' is not a whole number for " + input.symbol);
        return number(std::string(value));
    }
    if (type != "number" && !type.empty()) return text(std::string(value));

    std::size_t n = leading_number_length(value);
    if (n == 0) return fail("'" + std::string(value) + "' does not start with a number");
    std::string_view written = value.substr(0, n);
    std::string_view rest = trim(value.substr(n));
    if (is_quantity(input, kinds)) {
        if (rest.empty()) return text(std::string(written));
        return text(std::string(written) + " " + engine_unit_spelling(rest));
    }
    if (rest == "%") {
        std::optional<double> x = ov::read_decimal(written);
        if (!x) return fail("'" + std::string(written) + "' is not a number");
        return number(ov::json_float_text(*x / 100.0));
    }
    if (!rest.empty() && !is_alpha(rest.front()))
        return fail("'" + std::string(value) + "' is not a bare number for " + input.symbol);
    std::optional<std::string> json = json_number_text(written);
    if (!json) return fail("'" + std::string(written) + "' is not a finite number");
    return number(*json);
}

std::optional<std::vector<double>> list_entries(std::string_view t) {
    t = trim(t);
    if (t.size() >= 2 && t.front() == '[' && t.back() == ']') t = t.substr(1, t.size() - 2);
    std::vector<double> out;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && (t[i] == ',' || t[i] == ';' || is_space(t[i]))) ++i;
        std::size_t j = i;
        while (j < t.size() && t[j] != ',' && t[j] != ';' && !is_space(t[j])) ++j;
        if (j == i) break;
        std::optional<double> x = ov::parse_float_text(t.substr(i, j - i));
        if (!x || !std::isfinite(*x)) return std::nullopt;
        out.push_back(*x);
        i = j;
    }
    return out;
}

std::string engine_reading_problem(const InputDecl& input, const KindTable& kinds,
                                   const StatedValue& value) {
    const std::string& type = input.type;
    if (type == "choice") {
        for (const std::string& choice : input.choices)
            if (lower(choice) == lower(trim(value.text))) return {};
        return "not one of the choices";
    }
    if (type == "text") return value.is_number ? "a number for a text input" : "";
    if (type == "vector") {
        if (value.is_number) return "a number for a list input";
        std::optional<std::vector<double>> entries = list_entries(value.text);
        if (!entries) return "a list entry that is not a finite number";
        if (input.min_length && entries->size() < *input.min_length) return "too few list entries";
        if (input.max_length && entries->size() > *input.max_length) return "too many list entries";
        return {};
    }
    if (type == "integer") {
        if (!is_integer_text(trim(value.text))) return "not a whole number";
        std::optional<double> x = ov::read_decimal(trim(value.text));
        std::optional<double> lo = ov::read_decimal(input.min);
        std::optional<double> hi = ov::read_decimal(input.max);
        if (lo && *x < *lo) return "below the least allowed value " + input.min;
        if (hi && *x > *hi) return "above the largest allowed value " + input.max;
        return {};
    }
    if (value.is_number) return {};
    if (!is_quantity(input, kinds))
        return read_plain_number_text(value.text) ? "" : "not a bare number";
    std::optional<QuantityText> q = read_quantity_text(value.text);
    if (!q) return "not a number with a unit";
    const KindInfo& kind = kinds.find(input.kind)->second;
    ov::UnitResult unit = ov::parse_unit(q->unit.empty() ? kind.unit : q->unit);
    if (!unit.unit) return "the unit '" + q->unit + "' does not read (" + unit.error + ")";
    if (!(unit.unit->dim == kind.dim))
        return "the unit '" + q->unit + "' is not a unit of " + input.kind;
    return {};
}

std::optional<double> stated_si_value(const InputDecl& input, const KindTable& kinds,
                                      const StatedValue& value) {
    if (!is_quantity(input, kinds)) {
        if (value.is_number) return ov::read_decimal(value.text);
        return read_plain_number_text(value.text);
    }
    const KindInfo& kind = kinds.find(input.kind)->second;
    std::optional<QuantityText> q = read_quantity_text(value.text);
    if (!q) return std::nullopt;
    ov::UnitResult unit = ov::parse_unit(q->unit.empty() ? kind.unit : q->unit);
    if (!unit.unit || !(unit.unit->dim == kind.dim)) return std::nullopt;
    return q->number * unit.unit->factor + (kind.difference ? 0.0 : unit.unit->offset);
}

}  // namespace packgen
