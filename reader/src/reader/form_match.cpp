/*
 * Matches a typed question against a documented question form, reads its stated inputs, and
 * supplies the value comparisons the form reader uses. match_form walks the template and the
 * question token by token. Tokens without a slot must agree as fixed text, and tokens with a slot
 * must be a number or list of the same kind on both sides. Only then does each stated input get
 * its value: fixed inputs from their JSON, slot inputs through read_slot. same_stated_value and
 * tokens_differ decide whether two documented values say the same, numbers by relative tolerance
 * and lists item by item, and looks_like_symbol picks which words compare with exact case.
 */
#include "reader/form_match.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

#include "lib/fatal.h"
#include "reader/stated_values.h"
#include "reader/words.h"
#include "text/unicode_text.h"
#include "units/parse_unit.h"

namespace ov {
namespace {

// An integer slot refuses a whole number above this magnitude, so 1e16 read into an integer input
// gives nothing rather than an integer.
constexpr double kLargestWholeInput = 9e15;
// Relative tolerance: 1000 and 1000.0005 differ by 5e-4, which is under 1000.0005 × 1e-6 ≈ 1.0e-3,
// so they agree.
constexpr double kStatedValueTolerance = 1e-6;

// Nesting depth along first elements: [[1, 2], 3] has 2, [] and [1] have 1.
std::size_t nesting_depth(const JsonValue& list) {
    std::size_t depth = 1;
    // Only first elements are followed, so [1, [2, 3]] has depth 1 although it holds a nested
    // list.
    for (const JsonValue* v = &list; v->size() > 0 && v->item(0)->is_array(); v = v->item(0))
        ++depth;
    return depth;
}

std::optional<InputValue> number_value(double n, bool integer) {
    // An infinite or NaN number never becomes a value, for either input type.
    if (!std::isfinite(n)) return std::nullopt;
    if (!integer) return InputValue::make_float(n);
    // An integer slot takes only a whole number: 2.5 gives nothing, while 3.0 gives the integer 3.
    if (n != std::trunc(n) || std::fabs(n) > kLargestWholeInput) return std::nullopt;
    return InputValue::make_integer(static_cast<std::int64_t>(n));
}

std::string negated_text(const std::string& text, bool negate) {
    std::string out;
    if (negate) {
        // Leading plus signs are dropped before the minus is added, so "+5" becomes "-5".
        const std::size_t first = text.find_first_not_of('+');
        out = "-" + (first == std::string::npos ? std::string() : text.substr(first));
    } else {
        out = text;
    }
    // Every "--" is removed, so negating "-5" gives "--5" and then "5". This runs over the whole
    // text, not only its start.
    for (std::size_t at; (at = out.find("--")) != std::string::npos;) out.erase(at, 2);
    return out;
}

// The value a slot reading gives for the question token `q` (template token `t`).
std::optional<InputValue> read_slot(const SlotReading& reading, const QuestionToken& t,
                                    const QuestionToken& q) {
    const double n = q.number;
    return std::visit(
        [&](const auto& r) -> std::optional<InputValue> {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, slot_reading::Number>) {
                return number_value(n, r.integer);
            } else if constexpr (std::is_same_v<R, slot_reading::Percent>) {
                // The written number is a percentage: 12 gives 0.12.
                return InputValue::make_float(n / 100.0);
            } else if constexpr (std::is_same_v<R, slot_reading::ToBase>) {
                const Checked<Unit> unit = parse_unit(r.unit);
                // A unit text the parser rejects makes the slot unreadable, and with it the whole
                // match.
                if (!unit) return std::nullopt;
                return InputValue::make_float(n * unit->factor + unit->offset);
            } else if constexpr (std::is_same_v<R, slot_reading::NumberAndUnit>) {
                // The question's own number text is kept, with its sign flipped when the reading
                // negates, so the unit can convert it later: "4" with unit "h" gives "4 h".
                std::string text = negated_text(q.text, r.negate);
                if (!r.unit.empty()) text += " " + r.unit;
                return InputValue::make_text(std::move(text));
            } else if constexpr (std::is_same_v<R, slot_reading::ListElement>) {
                const std::optional<JsonValue> list = read_list_text(q.text);
                if (!list) return std::nullopt;
                const JsonValue* item = list->item(r.element);
                // The element index comes from the form. A question list with no such element, or
                // with a non-number there, gives nothing.
                if (!item || !item->is_number()) return std::nullopt;
                return number_value(item->as_double(), r.integer);
            } else {
                // List and ListText: both tokens read as lists of the same nesting depth.
                const std::optional<JsonValue> list = read_list_text(q.text);
                // Both the question's token and the template's must read as lists. A depth
                // mismatch, such as [[1, 2]] against [1, 2], gives nothing.
                if (!list || t.kind != TokenKind::List) return std::nullopt;
                const std::optional<JsonValue> documented = read_list_text(t.text);
                if (!documented || nesting_depth(*list) != nesting_depth(*documented))
                    return std::nullopt;
                if constexpr (std::is_same_v<R, slot_reading::List>) {
                    return InputValue::make_json(*list);
                } else {
                    const std::string_view text = trim_white_space(q.text);
                    // The first and last characters are dropped, and brackets are put back only
                    // for a bracketed reading. "[1, 2]" gives "1, 2" or "[1, 2]", keeping the
                    // question's own spacing.
                    if (text.size() < 2) return std::nullopt;
                    std::string inner(text.substr(1, text.size() - 2));
                    return InputValue::make_text(r.bracketed ? "[" + inner + "]" : inner);
                }
            }
        },
        reading);
}

// A list token bound element by element: the question's list has the template's length, the
// unbound elements agree with the template's and every element is a number.
bool list_elements_agree(const QuestionToken& t, const QuestionToken& q,
                         const std::vector<std::size_t>& bound) {
    const std::optional<JsonValue> documented = read_list_text(t.text);
    const std::optional<JsonValue> asked = read_list_text(q.text);
    if (!documented || !asked || documented->size() != asked->size()) return false;
    for (std::size_t j = 0; j < asked->size(); ++j) {
        if (!asked->item(j)->is_number()) return false;
        const bool is_bound = std::find(bound.begin(), bound.end(), j) != bound.end();
        // Elements that a slot reads may take any number; every other element must stay close to
        // the documented one. Against template [1, 5, 3] with element 1 bound, the question list
        // [1, 2, 3] agrees.
        if (!is_bound && !json_values_close(*documented->item(j), *asked->item(j))) return false;
    }
    return true;
}

bool fixed_tokens_agree(const QuestionToken& t, const QuestionToken& q, bool exact_case) {
    // Symbol-like tokens, and tokens the form marks exact, compare letter for letter, so "ks" does
    // not match "Ks". Other tokens compare by kind and lower-case text. When either test fails,
    // two lists still agree if their lower-case texts match once all white space is removed.
    if (exact_case || looks_like_symbol(t) || looks_like_symbol(q)) {
        if (t.text == q.text) return true;
    } else if (t.kind == q.kind && t.lower == q.lower) {
        return true;
    }
    // A list written with other spacing is the same list.
    return t.kind == TokenKind::List && q.kind == TokenKind::List &&
           remove_white_space(t.lower) == remove_white_space(q.lower);
}

double finite_or_nan(const JsonValue& number) {
    const double x = number.as_double();
    // Non-finite numbers become NaN, and every comparison with NaN is false, so they never agree
    // with anything, not even with themselves.
    return std::isfinite(x) ? x : std::nan("");
}

bool agree_within_tolerance(double x, double y) {
    // The 1e-300 floor keeps two zeros agreeing (0 ≤ 1e-306). With 0 against 1e-7 the bound is
    // 1e-13, so those differ.
    return std::fabs(x - y) <=
           std::max({std::fabs(x), std::fabs(y), 1e-300}) * kStatedValueTolerance;
}

std::optional<double> si_number(const JsonValue& value) {
    // Only a finite number in the "si" member counts. A missing, non-number or infinite one gives
    // nothing.
    const JsonValue* si = value.find("si");
    if (!si || !si->is_number()) return std::nullopt;
    const double x = si->as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// A text read as a list, directly or between added brackets ("1, 2" reads as [1, 2]).
std::optional<JsonValue> text_as_list(const std::string& text) {
    if (std::optional<JsonValue> list = read_list_text(text)) return list;
    return read_list_text("[" + text + "]");
}

bool lists_agree(const JsonValue& a, const JsonValue& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Items compare as plain stated values, so nested lists recurse and numbers inside them
        // use the relative tolerance.
        if (!same_stated_value(*a.item(i), *b.item(i), false)) return false;
    }
    return true;
}

}  // namespace

std::optional<RequestInputs> match_form(const QuestionForm& form,
                                        std::span<const QuestionToken> tokens) {
    const std::vector<QuestionToken>& tpl = form.template_tokens;
    // A question with a different token count never matches, whatever its slots.
    if (tokens.size() != tpl.size()) return std::nullopt;

    for (std::size_t i = 0; i < tpl.size(); ++i) {
        const QuestionToken& t = tpl[i];
        const QuestionToken& q = tokens[i];
        bool slot = false;
        std::vector<std::size_t> bound_elements;
        // Several inputs may share one token, for example different elements of one list, so all
        // of their element indices are gathered.
        for (const StatedInput& input : form.stated) {
            const auto* s = std::get_if<Slot>(&input.value);
            if (!s || s->token != i) continue;
            slot = true;
            if (const auto* e = std::get_if<slot_reading::ListElement>(&s->reading))
                bound_elements.push_back(e->element);
        }
        if (!slot) {
            // exact_case may be shorter than the template; positions past its end compare without
            // case.
            const bool exact = i < form.exact_case.size() && form.exact_case[i] != 0;
            if (!fixed_tokens_agree(t, q, exact)) return std::nullopt;
            continue;
        }
        // A slot token must be a number or a list, of the same kind on both sides, so a word where
        // the template has a number fails the match.
        if (t.kind != q.kind || (t.kind != TokenKind::Number && t.kind != TokenKind::List))
            return std::nullopt;
        if (!bound_elements.empty() && !list_elements_agree(t, q, bound_elements))
            return std::nullopt;
    }

    RequestInputs inputs;
    inputs.reserve(form.stated.size());
    // Inputs come out in the form's stated order, not the question's order.
    for (const StatedInput& input : form.stated) {
        if (const auto* fixed = std::get_if<Fixed>(&input.value)) {
            inputs.emplace_back(input.name, input_value_from_json(fixed->value));
            continue;
        }
        const Slot& s = std::get<Slot>(input.value);
        // The token loop already made tokens as long as the template, so this guard alone keeps
        // tokens[s.token] in range.
        if (s.token >= tpl.size())
            fatal_stop("a slot of a question form lies outside its template");
        std::optional<InputValue> value = read_slot(s.reading, tpl[s.token], tokens[s.token]);
        // One unreadable slot rejects the whole form rather than leaving that input out.
        if (!value) return std::nullopt;
        inputs.emplace_back(input.name, std::move(*value));
    }
    return inputs;
}

JsonValue input_value_to_json(const InputValue& value) {
    switch (value.tag()) {
        case InputValue::Tag::Text:
            return JsonValue(value.as_text());
        case InputValue::Tag::Integer:
            return JsonValue(value.as_integer());
        case InputValue::Tag::Float:
            return JsonValue(value.as_float());
        case InputValue::Tag::Json:
            return value.as_json();
    }
    // Reached only for a tag outside the four cases, giving JSON null.
    return JsonValue();
}

bool same_stated_value(const JsonValue& a, const JsonValue& b, bool formula) {
    if (formula) {
        // Formula inputs compare only their SI numbers, so if either side lacks a finite "si" the
        // two differ.
        const std::optional<double> x = si_number(a);
        const std::optional<double> y = si_number(b);
        return x && y && agree_within_tolerance(*x, *y);
    }
    if (a.is_number()) {
        // When a is a number, b must be a number too, so the text "5" never matches it here.
        return b.is_number() && agree_within_tolerance(finite_or_nan(a), finite_or_nan(b));
    }
    if (a.is_string() && b.is_string()) {
        const std::optional<JsonValue> la = text_as_list(a.as_string());
        const std::optional<JsonValue> lb = text_as_list(b.as_string());
        // Texts that both read as lists compare item by item, so "1, 2" and "[1,2]" agree.
        // Otherwise their tokens must pair up one to one, numbers by value and other tokens by
        // text.
        if (la && lb) return lists_agree(*la, *lb);
        const std::vector<QuestionToken> ta = tokenize_question(a.as_string());
        const std::vector<QuestionToken> tb = tokenize_question(b.as_string());
        return ta.size() == tb.size() && !tokens_differ(ta, tb);
    }
    if (a.is_string() && b.is_array()) {
        const std::optional<JsonValue> la = text_as_list(a.as_string());
        return la && lists_agree(*la, b);
    }
    if (a.is_array() && b.is_string()) {
        const std::optional<JsonValue> lb = text_as_list(b.as_string());
        return lb && lists_agree(a, *lb);
    }
    if (a.is_array() && b.is_array()) return lists_agree(a, b);
    // Anything else, such as booleans or objects outside formula mode, falls to plain JSON
    // equality.
    return a == b;
}

bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b) {
    // Only the common prefix is compared, so a caller must check the lengths first, as
    // same_stated_value does.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const bool numbers = a[i].kind == TokenKind::Number && b[i].kind == TokenKind::Number;
        const bool agree =
            numbers ? numbers_close(a[i].number, b[i].number) : a[i].text == b[i].text;
        if (!agree) return true;
    }
    return false;
}

bool looks_like_symbol(const QuestionToken& token) {
    if (token.kind != TokenKind::Word || is_stop_word(token.lower)) return false;
    const std::string_view text = token.text;
    std::size_t pos = 0;
    std::size_t count = 0;
    bool upper_after_first = false;
    while (pos < text.size()) {
        const char32_t c = next_code_point(text, pos);
        // Counting is by code points, not bytes. A capital in the first position does not count,
        // so "Flow" compares without case.
        if (count > 0 && is_uppercase_letter(c)) upper_after_first = true;
        ++count;
    }
    return count < 3 || upper_after_first;
}

}  // namespace ov
