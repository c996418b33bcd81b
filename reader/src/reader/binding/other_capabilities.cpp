// Stages 8 and 9 of the binding: words of the question that point to another capability, an
// acronym or an operator this capability does not know, or a word that tells it from a sibling
// that takes the same kinds of inputs.
#include <algorithm>
#include <array>

#include "text/unicode_text.h"
#include "reader/binding/binding_state.h"
#include "reader/quantity_phrase.h"
#include "reader/words.h"

namespace ov::binding {
namespace {

// A piece of the asking clause found here that this capability's fields do not hold raises a
// doubt, unless its token is an acronym.
const std::array<std::string_view, 30> kOperatorWords = {
    "divided",    "divide",      "ratio",      "times",      "plus",       "minus",
    "multiplied", "multiply",    "product",    "squared",    "square",     "root",
    "twice",      "double",      "triple",     "half",       "adding",     "add",
    "subtract",   "subtracting", "difference", "quotient",   "reciprocal", "inverse",
    "percent",    "percentage",  "fraction",   "proportion", "total",      "combined",
};
// A symbol token counts as an operator when its whole text occurs in this string, as "/" or "*"
// do.
constexpr std::string_view kOperatorSymbols = "/+*|";
// Caps how many siblings other than this capability are compared.
constexpr std::size_t kMaxSiblings = 64;

// BOD, CO2: at least two characters, each an upper-case letter or an ASCII digit, one a letter.
bool is_acronym(const QuestionToken& token) {
    if (token.kind != TokenKind::Word) return false;
    std::size_t count = 0;
    bool letter = false;
    for (std::size_t pos = 0; pos < token.text.size();) {
        const char32_t c = next_code_point(token.text, pos);
        ++count;
        // Digits count toward the length but not as a letter, so "42" is not an acronym while
        // "CO2" is; any lower-case letter rejects the token.
        if (c >= U'0' && c <= U'9') continue;
        if (!is_uppercase_letter(c)) return false;
        letter = true;
    }
    // A single capital such as "Q" fails the length test.
    return count >= 2 && letter;
}

// Returns nothing when the capability is missing from the index, and check_unknown_words then adds
// no doubt.
std::optional<std::size_t> index_position(const QuestionIndex& index, std::string_view key) {
    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        if (index.capabilities[i].key == key) return i;
    }
    return std::nullopt;
}

// The tokens of the units written after numbers: the "/" of "0.5 m^3/s" and the "mm" of "0.1 mm"
// belong to a stated value, not to the asked quantity's words.
std::vector<bool> unit_tokens(std::span<const QuestionToken> tokens) {
    std::vector<bool> in_unit(tokens.size(), false);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Number) continue;
        if (const std::optional<UnitReading> unit = read_unit_after_number(tokens, i)) {
            // The unit's token count can reach past the end, so k is also bounded by the token
            // count.
            for (std::size_t k = 1; k <= unit->tokens && i + k < tokens.size(); ++k)
                in_unit[i + k] = true;
        }
    }
    return in_unit;
}

std::optional<std::string> unknown_word(const BindingState& s, const QuestionWords& q,
                                        std::size_t position) {
    auto unknown = [&](std::string_view word) {
        return !slot_names_input(s.index, position, word);
    };
    // Acronyms anywhere in the question are tested first, but only those with an importance in the
    // index, so an acronym that no capability uses passes.
    for (const QuestionToken& token : s.tokens) {
        if (!is_acronym(token)) continue;
        const std::string word = normalize_word(token.lower);
        if (s.index.term_importance.contains(word) && unknown(word)) return word;
    }
    const std::vector<bool> in_unit = unit_tokens(s.tokens);
    const AskingVerb asking = find_asking_verb(s.tokens);
    // Then only the asking clause is read, from its verb to its end; the first unknown word found
    // is returned.
    for (std::size_t i = asking.verb; i < asking.clause_end; ++i) {
        if (in_unit[i]) continue;
        const QuestionToken& token = s.token(i);
        if (token.kind == TokenKind::Symbol) {
            if (!token.text.empty() && kOperatorSymbols.find(token.text) != std::string_view::npos)
                return token.text;
            continue;
        }
        if (token.kind != TokenKind::Word) continue;
        const bool acronym = is_acronym(token);
        for (const std::string& plain : hyphen_pieces(token.lower)) {
            const std::string piece = normalize_word(plain);
            // Stop words and pieces shorter than two code points are never reported.
            if (is_stop_word(piece) || count_code_points(piece) < 2) continue;
            // An acronym's pieces skip the operator test but still face the distinctive-word test.
            if (!acronym && is_one_of(kOperatorWords, piece) && unknown(piece)) return piece;
            if (is_distinctive(s.index, q, piece) && unknown(piece)) return piece;
        }
    }
    return std::nullopt;
}

}  // namespace

bool is_distinctive(const QuestionIndex& index, const QuestionWords& q, std::string_view word) {
    const auto found = index.term_importance.find(word);
    // A word with no importance entry is never distinctive.
    return found != index.term_importance.end() && found->second >= q.distinctive_importance;
}

void check_unknown_words(BindingState& s, const QuestionWords& q) {
    const std::optional<std::size_t> position = index_position(s.index, s.capability.key);
    if (!position) return;
    // Only the first unknown word found becomes a doubt.
    if (std::optional<std::string> word = unknown_word(s, q, *position))
        s.doubt("the question asks about '" + *word + "', which this capability does not mention");
}

void check_sibling_capabilities(BindingState& s, const QuestionWords& q) {
    std::vector<std::string> siblings;
    // Keys are added once each, in the order they are first seen.
    const auto add_group = [&](const InputSignature& signature) {
        const auto group = s.index.signature_groups.find(signature);
        if (group == s.index.signature_groups.end()) return;
        for (const std::string& key : group->second) {
            if (std::find(siblings.begin(), siblings.end(), key) == siblings.end())
                siblings.push_back(key);
        }
    };
    // Siblings come from two groups: the signature read with the flag true, then the flag-false
    // signature extended by a ("*", "all") entry.
    add_group(input_signature(s.capability.inputs, true));
    InputSignature all = input_signature(s.capability.inputs, false);
    all.emplace_back("*", "all");
    add_group(all);
    // With fewer than two keys there is nothing to compare.
    if (siblings.size() < 2) return;

    const WordSet own = distinctive_words(s.capability.name);
    std::size_t others = 0;
    for (const std::string& key : siblings) {
        if (key == s.capability.key) continue;
        // The own key is skipped before counting; a key with no procedure still counts toward the
        // cap.
        if (++others > kMaxSiblings) break;
        const Capability* sibling = find_procedure(s.model, key);
        if (sibling == nullptr) continue;
        const WordSet theirs = distinctive_words(sibling->name);
        std::vector<std::string> telling;
        // Telling words are this capability's distinctive name words that the sibling's name
        // lacks. Example: own {a, b} against a sibling's {b} gives {a}.
        for (const std::string& w : own) {
            if (!theirs.contains(w)) telling.push_back(w);
        }
        if (telling.empty()) continue;
        // Sorting makes the doubt name the alphabetically first telling word, whatever the set's
        // order.
        std::sort(telling.begin(), telling.end());
        const bool said = std::any_of(telling.begin(), telling.end(),
                                      [&](const std::string& w) { return q.words.contains(w); });
        if (said) continue;
        s.doubt("the question does not say '" + telling.front() +
                "', which tells this capability from " + sibling->name);
        // Stops at the first sibling whose telling words the question omits, so at most one doubt
        // is added.
        return;
    }
}

}  // namespace ov::binding
