/*
 * Normalises the words of questions and capability texts so that both sides are compared in one
 * form. is_stop_word checks membership in a fixed list through a sorted static copy built on first
 * use. normalize_word maps a lone Greek letter to its name and a simple plural to its singular.
 * content_words tokenizes a text with tokenize_question, removes apostrophes and normalises each
 * word. Both the raw and the normalised form are checked against the stop words, and a hyphenated
 * word also adds its pieces.
 */
#include "reader/words.h"

#include <algorithm>

#include "text/unicode_text.h"
#include "reader/question_token.h"

namespace ov {

// The size 110 is written here, in the header and in is_stop_word's sorted copy, and all three
// must change together with the list.
const std::array<std::string_view, 110> kSearchStopWords = {
    "a",       "an",        "the",       "of",     "in",      "on",      "at",     "to",
    "for",     "and",       "or",        "is",     "are",     "was",     "were",   "be",
    "been",    "by",        "with",      "from",   "as",      "that",    "this",   "these",
    "those",   "it",        "its",       "what",   "which",   "who",     "whom",   "find",
    "compute", "calculate", "determine", "given",  "give",    "using",   "use",    "how",
    "does",    "do",        "if",        "when",   "where",   "there",   "then",   "than",
    "into",    "per",       "has",       "have",   "had",     "will",    "would",  "can",
    "could",   "should",    "must",      "we",     "you",     "your",    "our",    "i",
    "me",      "my",        "they",      "their",  "he",      "she",     "his",    "her",
    "them",    "so",        "such",      "each",   "any",     "all",     "some",   "about",
    "after",   "before",    "over",      "under",  "between", "through", "during", "out",
    "up",      "down",      "off",       "not",    "no",      "only",    "also",   "very",
    "just",    "please",    "evaluate",  "obtain", "get",     "whats",   "what's", "let",
    "suppose", "assume",    "consider",  "value",  "result",  "answer",
};

bool is_stop_word(std::string_view word) {
    // Every word of every text is tested: a sorted copy answers by binary search, after the
    // length of the longest stop word has ruled out most words.
    static const std::array<std::string_view, 110> sorted = [] {
        // The list is kept in its written order, so binary_search needs this sorted copy;
        // string_view ordering compares bytes, which matches the exact byte equality of
        // membership.
        std::array<std::string_view, 110> words = kSearchStopWords;
        std::sort(words.begin(), words.end());
        return words;
    }();
    // Computed once: the longest entries ("calculate", "determine") have 9 bytes, so an 11-byte
    // word like "temperature" is rejected without a search.
    static const std::size_t longest =
        std::max_element(kSearchStopWords.begin(), kSearchStopWords.end(),
                         [](std::string_view a, std::string_view b) { return a.size() < b.size(); })
            ->size();
    return word.size() <= longest && std::binary_search(sorted.begin(), sorted.end(), word);
}

namespace {

struct GreekName {
    std::string_view letter;
    std::string_view name;
};

// Only a word that is exactly one of these letters is renamed; both the Greek mu and the micro
// sign map to "mu", and the capital delta maps like the small one.
constexpr GreekName kGreekNames[] = {
    {"\u03C3", "sigma"}, {"\u03BC", "mu"},    {"\u00B5", "mu"},    {"\u03BB", "lambda"},
    {"\u03B1", "alpha"}, {"\u03B2", "beta"},  {"\u03C1", "rho"},   {"\u03B8", "theta"},
    {"\u03C9", "omega"}, {"\u03B4", "delta"}, {"\u0394", "delta"}, {"\u03C0", "pi"},
};

}  // namespace

std::string normalize_word(std::string_view word) {
    for (const GreekName& g : kGreekNames) {
        if (word == g.letter) {
            word = g.name;
            break;
        }
    }
    // Without this early return the plural rule would turn "times" (5 code points, ending in 's')
    // into "time".
    if (word == "times") return std::string(word);
    // Code points, not bytes, so a word of multi-byte letters is measured by its letters.
    const std::size_t n = count_code_points(word);
    // "velocities" (10) becomes "velocity"; "ties" has only 4 code points, so it skips this rule
    // and the next one makes it "tie".
    if (n > 4 && word.ends_with("ies")) {
        return std::string(word.substr(0, word.size() - 3)) + "y";
    }
    // "days" becomes "day"; "gas" is too short, and "glass", "radius" and "analysis" keep their
    // final s through the ss, us and is exceptions.
    if (n >= 4 && word.ends_with('s') && !word.ends_with("ss") && !word.ends_with("us") &&
        !word.ends_with("is")) {
        return std::string(word.substr(0, word.size() - 1));
    }
    return std::string(word);
}

std::vector<std::string> content_words(std::string_view text) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokenize_question(text)) {
        if (token.kind != TokenKind::Word) continue;
        std::string w = token.lower;
        // "tank's" becomes "tanks" and then "tank"; "what's" becomes "whats", which is itself a
        // stop word.
        std::erase(w, '\'');
        std::string m = normalize_word(w);
        // Testing the normalised form too drops plurals of stop words, e.g. "values" normalises to
        // "value".
        if (!is_stop_word(w) && !is_stop_word(m)) words.push_back(std::move(m));
        // The whole hyphenated word has been kept above, so "first-order" gives the whole word and
        // then each piece.
        if (w.find('-') == std::string::npos) continue;
        // A piece is tested against the stop words before normalisation only.
        std::string_view rest = w;
        // Empty pieces, from doubled or trailing hyphens, are skipped; "counter-clockwise" adds
        // "counter" and "clockwise".
        while (true) {
            const std::size_t hyphen = rest.find('-');
            const std::string_view piece = rest.substr(0, hyphen);
            if (!piece.empty() && !is_stop_word(piece)) words.push_back(normalize_word(piece));
            if (hyphen == std::string_view::npos) break;
            rest.remove_prefix(hyphen + 1);
        }
    }
    return words;
}

}  // namespace ov
