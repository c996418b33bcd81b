/*
 * Splits a documented question into a heading and statements, keeping where each value starts in
 * the question so callers can splice a changed value back in. join_question goes the other way,
 * and leading_number_length measures the number a value begins with.
 */
#include "question_text.h"

namespace packgen {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::vector<std::pair<std::size_t, std::size_t>> split_outside_brackets(std::string_view body) {
    std::vector<std::pair<std::size_t, std::size_t>> pieces;  // (start, length)
    // depth counts '[' and '(' together and never drops below zero, so ", " inside either kind of
    // bracket does not split. "a = [1, 2], b = 3" gives "a = [1, 2]" and "b = 3"; a comma without
    // a following space never splits.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c == '[' || c == '(') ++depth;
        if ((c == ']' || c == ')') && depth > 0) --depth;
        if (depth == 0 && c == ',' && i + 1 < body.size() && body[i + 1] == ' ') {
            pieces.emplace_back(start, i - start);
            start = i + 2;
            ++i;
        }
    }
    // The piece after the last separator is always added.
    pieces.emplace_back(start, body.size() - start);
    return pieces;
}

}  // namespace

QuestionText read_question(std::string_view question) {
    QuestionText out;
    std::size_t first_equals = question.find(" = ");
    if (first_equals == std::string_view::npos) {
        out.heading = std::string(question);
        return out;
    }
    std::size_t body_start = 0;
    // For "Detention time: V = 1000 m^3" the colon is at 14, the body starts at 16 and V's
    // value_pos is 20. Without a ": " before the first " = ", the heading stays empty and the body
    // is the whole question.
    std::size_t colon = question.rfind(": ", first_equals);
    if (colon != std::string_view::npos) {
        out.heading = std::string(question.substr(0, colon));
        body_start = colon + 2;
    }
    std::string_view body = question.substr(body_start);
    for (auto [start, length] : split_outside_brackets(body)) {
        std::string_view piece = body.substr(start, length);
        std::size_t equals = piece.find(" = ");
        Statement s;
        s.text = std::string(piece);
        // A piece without " = " keeps an empty name, so callers looking inputs up by name skip it.
        if (equals == std::string_view::npos) {
            s.value = std::string(piece);
            s.value_pos = body_start + start;
        } else {
            s.name = std::string(piece.substr(0, equals));
            s.value = std::string(piece.substr(equals + 3));
            s.value_pos = body_start + start + equals + 3;
        }
        out.statements.push_back(std::move(s));
    }
    return out;
}

std::string join_question(std::string_view heading, const std::vector<std::string>& statements) {
    std::string q(heading);
    // ": " is written even for an empty heading.
    q += ": ";
    for (std::size_t i = 0; i < statements.size(); ++i) {
        if (i > 0) q += ", ";
        q += statements[i];
    }
    return q;
}

std::size_t leading_number_length(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    // A sign or point with no digits is not a number: "-" and "." give 0.
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exp_start = j;
        while (j < text.size() && is_digit(text[j])) ++j;
        // An exponent counts only with at least one digit: "5e" gives 1, while "-.5e3x" gives 5.
        if (j > exp_start) i = j;
    }
    return i;
}

}  // namespace packgen
