/*
 * Builds the variant questions of one documented question. question_checks splits the question
 * into statements with read_question. For each statement that names a declared number, integer or
 * vector input the form also states, it collects spans of the numbers that state the value: list
 * elements through list_numbers, or the leading number plus unit digits through unit_numbers. Each
 * span is changed, spliced back into the question, and the changed statement is read again through
 * changed_stated_value, so the variant's inputs keep the form in which the form wrote them.
 */
#include "question_checks.h"

#include <algorithm>

#include "changed_number.h"
#include "num/json_float_text.h"
#include "num/read_decimal.h"
#include "question_text.h"
#include "stated_value.h"

namespace packgen {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
// '.' counts as a word character, so digits after a point are treated as part of the number or
// word before them.
bool is_word_char(char c) {
    return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.';
}

struct Span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The numbers of a list text, in order.
std::vector<Span> list_numbers(std::string_view list) {
    std::vector<Span> out;
    // A number may start only where the previous character is not a word character, so digits
    // inside a name are skipped. For "[1.5, 2, 3]" the spans are {1,3}, {6,1} and {9,1}; a leading
    // '-' is taken along with its number.
    for (std::size_t i = 0; i < list.size();) {
        std::size_t n =
            (i == 0 || !is_word_char(list[i - 1])) ? leading_number_length(list.substr(i)) : 0;
        if (n == 0) {
            ++i;
            continue;
        }
        out.push_back({i, n});
        i += n;
    }
    return out;
}

// The numbers inside a unit text: digit runs that stand alone ("1/d", not the exponent of "m^3").
std::vector<Span> unit_numbers(std::string_view unit, std::size_t offset) {
    std::vector<Span> out;
    // Spans are shifted by offset so they index the whole statement value. In " 1/d" after "0.23"
    // (offset 4), the '1' is kept as {5,1}. Digits after '^', with an optional sign between, are
    // dropped as exponents, as in " m^3" or " m^-1". Digits touching a word, as in "m3" or "2d",
    // are dropped too.
    for (std::size_t i = 0; i < unit.size();) {
        if (!is_digit(unit[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < unit.size() && (is_digit(unit[end]) || unit[end] == '.')) ++end;
        std::size_t before = i;
        if (before > 0 && (unit[before - 1] == '-' || unit[before - 1] == '+')) --before;
        bool exponent = before > 0 && unit[before - 1] == '^';
        bool in_word = i > 0 && is_word_char(unit[i - 1]);
        bool word_follows = end < unit.size() && is_word_char(unit[end]);
        if (!exponent && !in_word && !word_follows) out.push_back({offset + i, end - i});
        i = end;
    }
    return out;
}

// A JSON number text without a point or an exponent ("2", "-40").
bool is_whole_text(std::string_view t) {
    // "-40" and "2" are whole; "2.0", "1e3", "" and "-" are not.
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    return !t.empty() && std::all_of(t.begin(), t.end(), is_digit);
}

// The value a variant states for its changed input: the changed statement read again, in the
// form the form's own value takes. A text stays a text ("50000" -> "50001"), a number the form
// writes with a point keeps one (2.0 -> 3.0).
ov::Checked<StatedValue> changed_stated_value(const InputDecl& input, const KindTable& kinds,
                                              std::string_view original, std::string_view changed,
                                              const StatedValue& stated) {
    // Both texts are read the same way, so each can be compared with what the form stated.
    OV_TRY(read_original, derive_stated_value(input, kinds, original));
    OV_TRY(read_changed, derive_stated_value(input, kinds, changed));
    // When the form states exactly what the statement reads, the changed reading is used as it is.
    if (read_original == stated) return read_changed;
    if (read_original.is_number && read_changed.is_number) {
        // A form that writes the number as a string with the same text keeps a string: "50000"
        // becomes the changed reading's text.
        if (!stated.is_number && stated.text == read_original.text)
            return StatedValue{false, read_changed.text};
        std::optional<double> x = ov::read_decimal(stated.text);
        std::optional<double> y = ov::read_decimal(read_original.text);
        std::optional<double> z = ov::read_decimal(read_changed.text);
        // A form number equal in value to the reading but written with a point or exponent is
        // rewritten with json_float_text. A whole form number such as 2 whose text differs from
        // the reading falls through to the failure.
        if (stated.is_number && x && y && z && *x == *y && !is_whole_text(stated.text))
            return StatedValue{true, ov::json_float_text(*z)};
    }
    return ov::Failure{"the form states " + input.symbol + " as '" + stated.text +
                       "' where its statement reads '" + read_original.text +
                       "', so its checks cannot follow the statement"};
}

}  // namespace

ov::Checked<std::vector<QuestionCheck>> question_checks(const CapabilityDecl& cap,
                                                        const KindTable& kinds,
                                                        std::string_view question,
                                                        const StatedInputs& inputs) {
    std::vector<QuestionCheck> checks;
    QuestionText parsed = read_question(question);
    for (std::size_t index = 0; index < parsed.statements.size(); ++index) {
        const Statement& s = parsed.statements[index];
        // Statements whose name is no declared input, or that the form does not state, get no
        // variant. index still counts them, so the check's statement is the position among all
        // statements.
        const InputDecl* input = cap.input(s.name);
        if (input == nullptr) continue;
        auto stated = std::find_if(inputs.begin(), inputs.end(),
                                   [&](const auto& entry) { return entry.first == s.name; });
        if (stated == inputs.end()) continue;
        const bool list = input->type == "vector";
        if (!list && input->type != "number" && input->type != "integer") continue;

        // The numbers of the statement that state its value, and how each one changes.
        struct Slot {
            Span span;
            bool bare;  // compared by the reader as a JSON number
            std::optional<std::size_t> element;
        };
        std::vector<Slot> slots;
        if (list) {
            std::vector<Span> elements = list_numbers(s.value);
            for (std::size_t e = 0; e < elements.size(); ++e)
                slots.push_back({elements[e], true, e});
        } else {
            std::size_t n = leading_number_length(s.value);
            if (n == 0) continue;
            // The leading number is bare only when the form states a JSON number; unit digits
            // never are.
            slots.push_back({{0, n}, stated->second.is_number, std::nullopt});
            for (Span unit : unit_numbers(std::string_view(s.value).substr(n), n))
                slots.push_back({unit, false, std::nullopt});
        }

        for (const Slot& slot : slots) {
            std::string_view before =
                std::string_view(s.value).substr(slot.span.start, slot.span.length);
            std::optional<std::string> after =
                slot.bare ? changed_bare_number(before) : changed_number(before);
            if (!after)
                return ov::Failure{"\"" + std::string(question) + "\": the number '" +
                                   std::string(before) + "' of " + s.name + " cannot be changed"};
            std::string value = s.value;
            // The span indexes s.value, so only that number is replaced: "0.23 1/d" with span
            // {5,1} becomes "0.23 2/d".
            value.replace(slot.span.start, slot.span.length, *after);
            ov::Checked<StatedValue> changed =
                changed_stated_value(*input, kinds, s.value, value, stated->second);
            if (!changed)
                return ov::Failure{"\"" + std::string(question) + "\": " + changed.message()};
            QuestionCheck check;
            // value_pos locates the statement's value in the full question, so the heading and the
            // other statements are copied unchanged around the new value.
            check.q = std::string(question.substr(0, s.value_pos)) + value +
                      std::string(question.substr(s.value_pos + s.value.size()));
            // The form's inputs are copied, and only the changed symbol gets the reread value.
            check.inputs = inputs;
            for (auto& [symbol, v] : check.inputs)
                if (symbol == s.name) v = *changed;
            check.changed = s.name;
            check.relative_change = relative_change(before, *after);
            check.tolerance = slot.bare ? kBareNumberTolerance : kTextNumberTolerance;
            check.statement = index;
            check.element = slot.element;
            checks.push_back(std::move(check));
        }
    }
    return checks;
}

}  // namespace packgen
