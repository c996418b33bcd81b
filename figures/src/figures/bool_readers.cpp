/*
 * Both readers walk the text once by byte position and give up with nothing at the first byte they
 * cannot place, so a result is never partial. read_bool_formula sorts each token into parentheses,
 * arrow operators, the constants 0 and 1, words, and other characters decoded as code points. It
 * counts operators and records each variable occurrence, then derives the distinct variable list
 * from those occurrences. read_assignments reads name, separator and value triples between runs of
 * white space, commas and semicolons. The character tests are ASCII only, so non-ASCII bytes reach
 * only the code point path.
 */
#include "figures/bool_readers.h"

#include <algorithm>
#include <array>

#include "text/unicode_text.h"

namespace ov::figures {
namespace {

bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_word_start(char c) {
    return is_ascii_letter(c) || c == '_';
}
bool is_word_char(char c) {
    return is_word_start(c) || is_ascii_digit(c);
}
bool is_ascii_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Only A to Z change, so non-ASCII bytes pass through untouched and the word comparisons below
// ignore case for ASCII letters alone.
std::string ascii_lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

constexpr std::array<char32_t, 13> kSymbolOperators = {
    U'!',      U'&',      U'^',      U'|',      U'~',      U'\u00AC', U'\u2192',
    U'\u2194', U'\u21D2', U'\u21D4', U'\u2227', U'\u2228', U'\u2295'};
// These are matched after lowering, so "AND" or "Implies" count as operators too.
constexpr std::array<std::string_view, 9> kWordOperators = {"or",  "and",  "not",  "xor",    "iff",
                                                            "nor", "nand", "xnor", "implies"};

}  // namespace

std::optional<BoolFormula> read_bool_formula(std::string_view text) {
    if (text.size() > kMaxBoolText) return std::nullopt;
    BoolFormula formula;
    std::size_t operators = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char c = text[pos];
        if (c == '(' || c == ')') {
            ++pos;
            continue;
        }
        // A lone "-" or "=" is never accepted: "p - q" gives nothing, while "p -> q" consumes two
        // bytes as one operator.
        if (c == '-' || c == '=') {
            if (pos + 1 >= text.size() || text[pos + 1] != '>') return std::nullopt;
            pos += 2;
            ++operators;
            continue;
        }
        if (c == '<') {
            // substr clamps at the end of the text, so a trailing "<-" compares unequal and the
            // text is refused.
            if (text.substr(pos, 3) != "<->" && text.substr(pos, 3) != "<=>") return std::nullopt;
            pos += 3;
            ++operators;
            continue;
        }
        if (c == '0' || c == '1') {
            const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
            // The constant must stand alone: in "10 or p" the 1 is followed by a digit, and "1.5"
            // or "1p" fail the same way.
            if (next == '.' || is_ascii_letter(next) || is_ascii_digit(next)) return std::nullopt;
            ++pos;
            continue;
        }
        if (is_word_start(c)) {
            while (pos < text.size() && is_word_char(text[pos])) ++pos;
            const std::string_view word = text.substr(start, pos - start);
            const std::string lower = ascii_lower(word);
            if (std::find(kWordOperators.begin(), kWordOperators.end(), lower) !=
                kWordOperators.end()) {
                ++operators;
            } else if (lower != "true" && lower != "false") {
                // Uses keep the text's own case, so "P" and "p" are two variables; true and false
                // in any case are constants and are not recorded.
                formula.uses.push_back({start, pos, std::string(word)});
            }
            continue;
        }
        // This branch does not move pos itself, so the loop relies on next_code_point advancing
        // past the decoded character; any other character, such as "2" or "+", ends at the refusal
        // below.
        const char32_t cp = next_code_point(text, pos);
        if (is_white_space(cp)) continue;
        if (std::find(kSymbolOperators.begin(), kSymbolOperators.end(), cp) !=
            kSymbolOperators.end()) {
            ++operators;
            continue;
        }
        return std::nullopt;
    }
    for (const VariableUse& use : formula.uses) formula.variables.push_back(use.name);
    std::sort(formula.variables.begin(), formula.variables.end());
    formula.variables.erase(std::unique(formula.variables.begin(), formula.variables.end()),
                            formula.variables.end());
    // At least one operator and one to six distinct variables are required: "p" alone and "1 or 0"
    // both give nothing.
    if (operators == 0 || formula.variables.empty() || formula.variables.size() > 6)
        return std::nullopt;
    return formula;
}

std::optional<std::vector<TruthAssignment>> read_assignments(std::string_view text) {
    if (text.empty() || text.size() > kMaxBoolText) return std::nullopt;
    std::vector<TruthAssignment> out;
    std::size_t pos = 0;
    auto skip_space = [&] {
        while (pos < text.size() && is_ascii_space(text[pos])) ++pos;
    };
    while (true) {
        // Separators may lead, repeat or mix, so ",; p=1,,q=0" reads two assignments.
        while (pos < text.size() &&
               (is_ascii_space(text[pos]) || text[pos] == ',' || text[pos] == ';'))
            ++pos;
        if (pos >= text.size()) break;
        if (!is_word_start(text[pos])) return std::nullopt;
        const std::size_t name_begin = pos;
        while (pos < text.size() && is_word_char(text[pos])) ++pos;
        std::string name(text.substr(name_begin, pos - name_begin));
        skip_space();
        if (pos >= text.size() || (text[pos] != '=' && text[pos] != ':')) return std::nullopt;
        ++pos;
        skip_space();
        const std::size_t value_begin = pos;
        // The value runs over letters and digits only, so "p=1q=0" reads the value "1q" and is
        // refused, and an empty value is refused too.
        while (pos < text.size() && (is_ascii_letter(text[pos]) || is_ascii_digit(text[pos])))
            ++pos;
        const std::string value = ascii_lower(text.substr(value_begin, pos - value_begin));
        if (value != "0" && value != "1" && value != "t" && value != "f" && value != "true" &&
            value != "false") {
            return std::nullopt;
        }
        for (const TruthAssignment& a : out) {
            // Names compare exactly, so "p=1 P=0" is accepted as two assignments.
            if (a.name == name) return std::nullopt;
        }
        // A seventh assignment refuses the whole text rather than being dropped.
        if (out.size() == 6) return std::nullopt;
        out.push_back({std::move(name), value_begin, pos});
    }
    // A text holding only separators gives nothing.
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace ov::figures
