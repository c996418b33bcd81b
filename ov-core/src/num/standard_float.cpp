/*
 * Reads the bare float syntax: the signed words inf, infinity and nan by ASCII case folding,
 * otherwise the whole text by read_decimal. Unlike parse_float_text, it neither trims white space
 * nor accepts underscores.
 */
#include "num/standard_float.h"

#include <limits>

#include "num/read_decimal.h"

namespace ov {
namespace {

bool equals_ignoring_case(std::string_view text, std::string_view lower_word) {
    if (text.size() != lower_word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Adding 32 maps ASCII 'A'..'Z' to 'a'..'z'.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != lower_word[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<double> read_standard_float(std::string_view text) {
    std::string_view word = text;
    bool negative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.remove_prefix(1);
    }
    if (equals_ignoring_case(word, "inf") || equals_ignoring_case(word, "infinity")) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    if (equals_ignoring_case(word, "nan")) return std::numeric_limits<double>::quiet_NaN();
    // The text is passed with its sign, so read_decimal applies the sign itself and also rejects a
    // second one.
    return read_decimal(text);
}

}  // namespace ov
