/*
 * Rewrites free-form math text into a form the expression reader parses, through a fixed chain of
 * steps in normalise_expression_text: character replacements, rewriting of function powers such as
 * sin**2(x), splitting of letter runs into products, then insertion of '*' for implicit
 * multiplication. Regex steps compile their patterns with fixed_pattern, which stops the program
 * if one fails. The order matters: ^ becomes ** before function powers are matched, and words are
 * split before the digit and parenthesis rules add '*'.
 */
#include "symparse/normalise.h"

#include <algorithm>
#include <vector>

#include "lib/fatal.h"
#include "pyre/match.h"
#include "pyre/pattern.h"
#include "symparse/reader.h"

namespace ov {

namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    // The search resumes after the inserted text, so replacing "^" with "**" never rescans its own
    // output.
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// The reader's patterns are fixed texts of the program: failing to compile one is a broken
// invariant, not an error of the input.
PyValue fixed_pattern(std::string_view pattern) {
    PyResult compiled = re_compile(pattern, 0);
    if (!compiled) fatal_stop("a fixed pattern of the expression reader does not compile");
    return std::move(compiled).value();
}

// "\b(arcsin|arccos|...|ln)\s*\*\*\s*(\d+)\s*\(" with the names longest first.
std::string function_power_pattern() {
    std::vector<std::string_view> names;
    for (const KnownFunction& f : KNOWN_FUNCTIONS) names.push_back(f.name);
    // Longest names first, so the alternation prefers a longer name over any shorter name that is
    // its prefix.
    std::stable_sort(names.begin(), names.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string alternatives;
    for (std::string_view n : names) {
        if (!alternatives.empty()) alternatives += '|';
        alternatives += n;
    }
    return "\\b(" + alternatives + ")\\s*\\*\\*\\s*(\\d+)\\s*\\(";
}

// sin**2(x) becomes (sin(x))**2, at most four times.
std::string rewrite_function_powers(std::string text) {
    const PyValue pattern = fixed_pattern(function_power_pattern());
    // At most four rewrites per call; any later occurrences stay as written.
    for (int round = 0; round < 4; ++round) {
        PyResult found = re_match(pattern, MatchMode::Search, new_str(text), 0);
        if (!found || found.value().is(PyKind::None)) break;
        const PyMatch& m = match_of(found.value());
        // The whole match ends just after "(", so open is the index of that parenthesis.
        const std::size_t open = m.spans[0].end - 1;
        std::size_t close = open;
        long depth = 0;
        // The depth count finds the ")" that matches open, skipping nested pairs.
        for (; close < text.size(); ++close) {
            if (text[close] == '(') ++depth;
            if (text[close] == ')' && --depth == 0) break;
        }
        // Without a matching ")" the rewrite stops and the text is kept.
        if (close >= text.size()) break;
        const auto group = [&](int g) {
            return text.substr(m.spans[g].start, m.spans[g].end - m.spans[g].start);
        };
        // For "sin**2(x)+1": group 1 is "sin", the slice is "(x)", and the result is
        // "(sin(x))**2+1". The next round matches against this new text.
        text = text.substr(0, m.spans[0].start) + "(" + group(1) +
               text.substr(open, close + 1 - open) + ")**" + group(2) + text.substr(close + 1);
    }
    return text;
}

bool is_known_function(std::string_view word) {
    for (const KnownFunction& f : KNOWN_FUNCTIONS) {
        if (f.name == word) return true;
    }
    return false;
}

// "xy" is x*y and "tex" is t*e*x; a constant or symbol right before "(" multiplies it.
std::string split_word(std::string_view word, bool before_paren) {
    // Known function names are never split.
    if (is_known_function(word)) return std::string(word);
    const std::string paren = before_paren ? "*" : "";
    // A single constant or variable before "(" gains a '*': "x(" becomes "x*(".
    if (word == "pi" || word == "e" || word == "x" || word == "y" || word == "z" || word == "t") {
        return std::string(word) + paren;
    }
    // A word with any letter outside x, y, z, t and e, such as "theta", is kept whole.
    if (word.find_first_not_of("xyzte") != std::string_view::npos) return std::string(word);
    std::string out;
    for (char c : word) {
        if (!out.empty()) out += '*';
        out += c;
    }
    return out + paren;
}

std::string split_words(const std::string& text) {
    const PyValue pattern = fixed_pattern("[A-Za-z_]+");
    auto words = re_collect_matches(pattern_of(pattern), text);
    // If collecting the matches fails, the text is returned unchanged.
    if (!words) return text;
    std::string out;
    std::size_t copied = 0;
    for (const EngineMatch& w : words.value()) {
        const std::size_t start = w[0].start;
        const std::size_t end = w[0].end;
        // The text between matches is copied through as it is.
        out.append(text, copied, start - copied);
        const bool before_paren = end < text.size() && text[end] == '(';
        out += split_word(std::string_view(text).substr(start, end - start), before_paren);
        copied = end;
    }
    out.append(text, copied);
    return out;
}

}  // namespace

std::string re_replace_fixed(std::string_view pattern, std::string_view replacement,
                             std::string_view text) {
    const PyValue compiled = fixed_pattern(pattern);
    PyResult replaced = re_sub(compiled, new_str(replacement), new_str(text));
    // A failed substitution or a non-string result returns the input unchanged.
    if (!replaced || !replaced.value().is(PyKind::Str)) return std::string(text);
    return std::string(replaced.value().as_str());
}

std::string normalise_expression_text(std::string_view trimmed) {
    std::string text(trimmed);
    // Unicode operators, pi, theta and superscripts become ASCII, and braces and brackets become
    // parentheses.
    replace_all(text, "^", "**");
    replace_all(text, "\u2212", "-");
    replace_all(text, "\u00b7", "*");
    replace_all(text, "\u00d7", "*");
    replace_all(text, "\u03c0", "pi");
    replace_all(text, "\u00b2", "**2");
    replace_all(text, "\u00b3", "**3");
    replace_all(text, "\u03b8", "theta");
    replace_all(text, "{", "(");
    replace_all(text, "[", "(");
    replace_all(text, "}", ")");
    replace_all(text, "]", ")");

    // Runs after ^ is turned into **, so "sin^2(x)" is rewritten too.
    text = rewrite_function_powers(std::move(text));
    text = split_words(text);
    // A digit before a letter or "(" that starts no exponent (2x, 2 (x+1), not 2e5 or 2e-3);
    // then a ")" before a letter, digit or "(".
    text = re_replace_fixed("(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", text);
    // "(x+1)(x-1)" becomes "(x+1)*(x-1)", and "(x)2" becomes "(x)*2".
    text = re_replace_fixed("\\)\\s*([A-Za-z0-9(])", ")*\\1", text);
    return text;
}

}  // namespace ov
