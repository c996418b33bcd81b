// Stage 4 of the binding: the numbers still free, placed on the free number inputs by two kinds
// of evidence: the unit after a number must suit the input's kind, and the words around it must
// resemble the words that describe the input.
#include <cmath>
#include <limits>
#include <optional>

#include "text/unicode_text.h"
#include "reader/binding/binding_state.h"
#include "reader/words.h"

namespace ov::binding {
namespace {

constexpr float kNumberMargin = 1.5f;

struct StatedNumber {
    std::size_t position;
    std::optional<UnitReading> unit;
    bool percent;
    std::vector<ContextWord> context;
};

bool is_whole(double n) {
    return std::isfinite(n) && n == std::trunc(n);
}

bool fits(const BindingState& s, const StatedNumber& number, const InputSpec& input) {
    const Kind* kind = kind_of(s.model, input);
    if (is_dimensionless(kind)) {
        if (number.unit && !is_dimensionless(number.unit->unit.dim)) return false;
    } else if (!number.unit || number.unit->unit.dim != kind->dim) {
        return false;
    }
    if (input_type(input) == "integer")
        return is_whole(s.token(number.position).number) && !number.percent;
    return true;
}

// The lone number left may still go to the one required input left, when that input is a plain
// count or number ("number of stages") and no word says the number is a result.
bool fits_lone_input(const BindingState& s, const StatedNumber& number, const InputSpec& input) {
    if (!is_dimensionless(kind_of(s.model, input))) return false;
    if (input_type(input) == "integer" && !is_whole(s.token(number.position).number)) return false;
    if (number.unit && !is_dimensionless(number.unit->unit.dim)) return false;
    for (const std::string& word : content_words(input.meaning)) {
        if (!is_list_noun(word) && count_code_points(word) != 1) return false;
    }
    for (const OutputSpec& output : s.capability.outputs) {
        if (context_score(number.context, content_word_set(output.meaning),
                          s.index.term_importance) != 0.0f)
            return false;
    }
    return true;
}

// An input that is itself a percentage ("percent removal") takes 12 % as 12; any other takes
// 0.12. A fraction input whose meaning explains that a percent needs the % sign ("fraction, or
// percent with the % sign") is a fraction all the same.
bool takes_percent_as_written(const InputSpec& input) {
    const std::string meaning = lower_case(input.meaning);
    return meaning.find("percent") != std::string::npos &&
           meaning.find("fraction") == std::string::npos;
}

// The number converted toward zero, saturating at the 64-bit limits; NaN gives 0.
std::int64_t whole_value(double n) {
    if (std::isnan(n)) return 0;
    if (n >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (n <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(n);
}

InputValue number_value(const BindingState& s, const StatedNumber& number, const InputSpec& input) {
    const QuestionToken& token = s.token(number.position);
    if (!is_dimensionless(kind_of(s.model, input)) && number.unit)
        return InputValue::make_text(number_and_unit(token, *number.unit));
    if (number.percent && !takes_percent_as_written(input))
        return InputValue::make_float(token.number / 100.0);
    if (input_type(input) == "integer") return InputValue::make_integer(whole_value(token.number));
    return InputValue::make_float(token.number);
}

}  // namespace

void place_stated_numbers(BindingState& s) {
    std::vector<StatedNumber> numbers;
    for (std::size_t i = 0; i < s.token_count(); ++i) {
        if (s.is_claimed(i) || s.token(i).kind != TokenKind::Number) continue;
        if (i > 0 && s.token(i - 1).text == "^") continue;  // an exponent, not a value
        StatedNumber n{i, read_unit_after_number(s.tokens, i), percent_follows(s, i), {}};
        const std::size_t trailing = n.percent ? 1 : (n.unit ? n.unit->tokens : 0);
        n.context = context_words(s.tokens, i, trailing);
        numbers.push_back(std::move(n));
    }
    const std::vector<const InputSpec*> inputs = unbound_number_inputs(s.capability, s.bound);

    std::vector<WordSet> words_of_inputs;
    for (const InputSpec* input : inputs) words_of_inputs.push_back(input_words(*input));
    ScoreMatrix matrix;
    for (const StatedNumber& number : numbers) {
        std::vector<float>& row = matrix.emplace_back();
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            row.push_back(
                fits(s, number, *inputs[j])
                    ? context_score(number.context, words_of_inputs[j], s.index.term_importance)
                    : 0.0f);
        }
    }
    Assignment assignment = assign_values(matrix, kNumberMargin);

    std::size_t free_numbers = assignment.free_rows.size();
    if (free_numbers == 1) {
        const std::size_t row = assignment.free_rows.front();
        std::vector<std::size_t> required;
        for (std::size_t column : assignment.free_columns) {
            if (inputs.at(column)->required) required.push_back(column);
        }
        bool row_blank = true;
        for (float v : matrix.at(row)) row_blank = row_blank && v == 0.0f;
        if (required.size() == 1 && row_blank &&
            fits_lone_input(s, numbers.at(row), *inputs.at(required.front()))) {
            assignment.pairs.emplace_back(row, required.front());
            free_numbers = 0;
        }
    }
    s.reading.unread += free_numbers;

    // A number whose words fit an output better than its input is more likely a result.
    for (const auto& [row, column] : assignment.pairs) {
        const StatedNumber& number = numbers.at(row);
        const InputSpec& input = *inputs.at(column);
        const float as_input =
            context_score(number.context, words_of_inputs.at(column), s.index.term_importance);
        for (const OutputSpec& output : s.capability.outputs) {
            if (context_score(number.context, output_words(output), s.index.term_importance) >
                as_input) {
                s.doubt("the words before " + s.token(number.position).text +
                        " describe a result, not " + input.symbol);
                break;
            }
        }
    }
    for (const auto& [row, column] : assignment.pairs) {
        const InputSpec& input = *inputs.at(column);
        s.bound.insert_or_assign(input.symbol, number_value(s, numbers.at(row), input));
    }
}

}  // namespace ov::binding
