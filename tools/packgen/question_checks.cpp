#include "question_checks.h"

#include <algorithm>
#include <cmath>

#include "num/read_decimal.h"
#include "question_text.h"
#include "stated_value.h"

namespace packgen {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Where, inside a statement value, the number that a variant changes lies: the leading number,
// or for a list its last entry. {0, 0} when there is none.
std::pair<std::size_t, std::size_t> changed_number_span(std::string_view value) {
    if (!value.empty() && value.front() == '[') {
        std::size_t close = value.rfind(']');
        std::size_t open =
            value.find_last_of("[,", close == std::string_view::npos ? value.size() : close);
        std::size_t start = open + 1;
        while (start < value.size() && value[start] == ' ') ++start;
        std::size_t length = leading_number_length(value.substr(start));
        return {start, length};
    }
    return {0, leading_number_length(value)};
}

double relative_change(std::string_view before, std::string_view after) {
    double x = ov::read_decimal(before).value_or(0.0);
    double y = ov::read_decimal(after).value_or(0.0);
    double scale = std::max(std::fabs(x), std::fabs(y));
    return scale > 0.0 ? std::fabs(y - x) / scale : 0.0;
}

}  // namespace

std::string bump_significant_digit(std::string_view number) {
    std::string out(number);
    std::size_t mantissa_end = out.find_first_of("eE");
    if (mantissa_end == std::string::npos) mantissa_end = out.size();
    bool has_point = out.find('.') < mantissa_end;
    // The last significant digit: the last digit of a mantissa with a point; else the last
    // non-zero digit (trailing zeros of a whole number say nothing), or the last digit of a zero.
    std::size_t at = std::string::npos;
    for (std::size_t i = mantissa_end; i-- > 0;) {
        if (!is_digit(out[i])) continue;
        if (at == std::string::npos) at = i;
        if (has_point || out[i] != '0') {
            at = i;
            break;
        }
    }
    if (at != std::string::npos) out[at] = out[at] == '9' ? '8' : static_cast<char>(out[at] + 1);
    return out;
}

std::vector<QuestionCheck> question_checks(const CapabilityDecl& cap, const KindTable& kinds,
                                           std::string_view question, const StatedInputs& inputs) {
    std::vector<QuestionCheck> checks;
    QuestionText parsed = read_question(question);
    for (const Statement& s : parsed.statements) {
        const InputDecl* input = cap.input(s.name);
        if (input == nullptr || input->type == "choice" || input->type == "text") continue;
        auto stated = std::find_if(inputs.begin(), inputs.end(),
                                   [&](const auto& entry) { return entry.first == s.name; });
        if (stated == inputs.end()) continue;
        ov::Checked<StatedValue> original = derive_stated_value(*input, kinds, s.value);
        if (!original || !(*original == stated->second)) continue;
        auto [start, length] = changed_number_span(s.value);
        if (length == 0) continue;
        std::string_view before = std::string_view(s.value).substr(start, length);
        std::string after = bump_significant_digit(before);
        std::string value = s.value;
        value.replace(start, length, after);
        ov::Checked<StatedValue> changed = derive_stated_value(*input, kinds, value);
        if (!changed) continue;
        QuestionCheck check;
        check.q = std::string(question.substr(0, s.value_pos)) + value +
                  std::string(question.substr(s.value_pos + s.value.size()));
        check.inputs = inputs;
        check.changed = s.name;
        check.relative_change = relative_change(before, after);
        for (auto& [symbol, v] : check.inputs)
            if (symbol == s.name) v = *changed;
        checks.push_back(std::move(check));
    }
    return checks;
}

}  // namespace packgen
