#include "reader/stated_values.h"

#include <algorithm>
#include <cmath>

#include "json/json_read.h"
#include "num/read_decimal.h"
#include "text/unicode_text.h"
#include "units/parse_unit.h"

namespace ov {
namespace {

constexpr std::size_t kMaxLooseListDepth = 3;
constexpr std::size_t kMaxListItemDepth = 2;

bool is_unit_symbol(std::string_view text) {
    return text == "/" || text == "^" || text == "*" || text == "(" || text == ")" ||
           text == "\u00B0" || text == "%" || text == "-";
}

// A unit text that ends in an operator or an open parenthesis is not finished: the parser is not
// asked about it ("mg/" on the way to "mg/L").
bool unit_text_unfinished(std::string_view text) {
    return !text.empty() && std::string_view("(*-/^").find(text.back()) != std::string_view::npos;
}

void skip_white_space(std::string_view text, std::size_t& position) {
    while (position < text.size()) {
        std::size_t next = position;
        if (!is_white_space(next_code_point(text, next))) return;
        position = next;
    }
}

bool is_loose_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// A number of the loose list form as JSON: its own text when that is a JSON number, else the
// value's shortest text ("+1" and "1." are not JSON numbers).
JsonValue loose_number(std::string_view run, double value) {
    Checked<JsonValue> json = read_json(run);
    if (json.ok() && json.value().is_number()) return std::move(json.value());
    return JsonValue(value);
}

// Only digits, signs, points, exponent letters, brackets, commas and white space can make a list
// of numbers, strict or loose; any other character (a letter, a quote, a brace) rules the text
// out before either reader runs.
bool may_be_number_list(std::string_view text) {
    if (text.empty() || text.front() != '[') return false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char ch = text[pos];
        if (static_cast<unsigned char>(ch) >= 0x80) {
            if (!is_white_space(next_code_point(text, pos))) return false;
            continue;
        }
        if (!is_loose_number_char(ch) && ch != '[' && ch != ']' && ch != ',' &&
            !is_white_space(static_cast<char32_t>(ch)))
            return false;
        ++pos;
    }
    return true;
}

}  // namespace

std::optional<UnitReading> read_unit_after_number(std::span<const QuestionToken> tokens,
                                                  std::size_t index) {
    std::optional<UnitReading> best;
    std::string buffer;
    for (std::size_t k = 1; k <= kMaxUnitTokens && index + k < tokens.size(); ++k) {
        const QuestionToken& token = tokens[index + k];
        if (k >= 2 && token.after_space) break;
        if (token.kind == TokenKind::List) break;
        if (token.kind == TokenKind::Symbol && !is_unit_symbol(token.text)) break;
        // A unit starts with a word, "%" or "°": "5 1/d" has no unit after the 5.
        if (k == 1 && token.kind != TokenKind::Word &&
            !(token.kind == TokenKind::Symbol && (token.text == "%" || token.text == "\u00B0")))
            break;
        buffer += token.text;
        if (unit_text_unfinished(buffer)) continue;
        Checked<Unit> parsed = parse_unit(buffer);
        if (parsed) best = UnitReading{buffer, k, *parsed};
    }
    return best;
}

std::optional<JsonValue> read_list_text(std::string_view text) {
    std::string list(trim_white_space(text));
    if (list.size() >= 2 && list.front() == '(' && list.back() == ')') {
        list = "[" + list.substr(1, list.size() - 2) + "]";
    }
    if (!may_be_number_list(list)) return std::nullopt;
    // Where both readers accept a text they give the same list, so the cheaper loose reader goes
    // first; strict JSON still takes what only it accepts ("[1e999]").
    std::size_t position = 0;
    std::optional<JsonValue> value = parse_loose_list(list, position, 0);
    if (!value || position != list.size()) {
        Checked<JsonValue> json = read_json(list);
        if (!json.ok()) return std::nullopt;
        value = std::move(json.value());
    }
    if (!value || !value->is_array() || value->size() > kMaxListItems) return std::nullopt;
    for (const JsonValue& item : value->as_array()) {
        if (!is_list_item(0, item)) return std::nullopt;
    }
    return value;
}

std::optional<JsonValue> parse_loose_list(std::string_view text, std::size_t& position,
                                          std::size_t depth) {
    if (depth > kMaxLooseListDepth || position >= text.size() || text[position] != '[')
        return std::nullopt;
    ++position;
    JsonArray items;
    while (true) {
        skip_white_space(text, position);
        if (position >= text.size()) return std::nullopt;
        if (text[position] == ']') {
            ++position;
            return JsonValue(std::move(items));
        }
        if (text[position] == '[') {
            std::optional<JsonValue> nested = parse_loose_list(text, position, depth + 1);
            if (!nested) return std::nullopt;
            items.push_back(std::move(*nested));
        } else {
            const std::size_t start = position;
            while (position < text.size() && is_loose_number_char(text[position])) ++position;
            const std::string_view run = text.substr(start, position - start);
            const std::optional<double> value = read_decimal(run);
            if (run.empty() || !value || !std::isfinite(*value)) return std::nullopt;
            items.push_back(loose_number(run, *value));
        }
        if (items.size() > kMaxListItems) return std::nullopt;
        skip_white_space(text, position);
        if (position >= text.size()) return std::nullopt;
        if (text[position] == ',') {
            ++position;  // a comma before the closing bracket is allowed
        } else if (text[position] == ']') {
            ++position;
            return JsonValue(std::move(items));
        } else {
            return std::nullopt;
        }
    }
}

bool is_list_item(std::size_t depth, const JsonValue& value) {
    if (value.is_number()) return true;
    if (!value.is_array() || depth + 1 > kMaxListItemDepth || value.size() > kMaxListItems)
        return false;
    return std::all_of(value.as_array().begin(), value.as_array().end(),
                       [&](const JsonValue& item) { return is_list_item(depth + 1, item); });
}

bool numbers_close(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    return std::fabs(a - b) <= std::max({std::fabs(a), std::fabs(b), 1e-300}) * 1e-9;
}

bool json_values_close(const JsonValue& a, const JsonValue& b) {
    if (a.is_number() && b.is_number()) return numbers_close(a.as_double(), b.as_double());
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!json_values_close(*a.item(i), *b.item(i))) return false;
    }
    return true;
}

}  // namespace ov
