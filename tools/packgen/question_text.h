#pragma once
// The shape of a documented question: "Heading: a = 1 m, b = [1, 2], c = rural".
//
//   read_question("Detention time: V = 1000 m^3, Q = 500 m^3/h")
//     -> heading "Detention time", statements {V, "1000 m^3"}, {Q, "500 m^3/h"}
//
// Statements are split at ", " outside brackets and parentheses, so a list value stays whole.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace packgen {

struct Statement {
    std::string text;       // the whole statement as written
    std::string name;       // the text before " = "; empty when the piece has no " = "
    std::string value;      // the text after " = " (the whole piece when there is none)
    std::size_t value_pos;  // where `value` starts in the question
};

struct QuestionText {
    std::string heading;  // empty when the question has no heading before its first statement
    std::vector<Statement> statements;
};

// The heading ends at the last ": " before the first " = "; a question without " = " has no
// statements at all.
QuestionText read_question(std::string_view question);

// The question built back from a heading and statement texts ("name = value" each).
std::string join_question(std::string_view heading, const std::vector<std::string>& statements);

// The length of the number at the start of `text`: an optional sign, digits with an optional
// point (or a point and digits), an optional exponent; 0 when `text` does not start with one.
std::size_t leading_number_length(std::string_view text);

}  // namespace packgen
