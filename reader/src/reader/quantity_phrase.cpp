/*
 * Reads quantity phrases from tokenized questions using fixed word tables. quantity_phrase
 * collects up to eight words from a start token, then up to six complement words if the token that
 * stopped it opens a complement. find_asking_verb locates the last asking verb and the first
 * clause end after it. asked_phrase reads the phrase after that verb, or from the question's start
 * when there is no verb and the first word is not a non-phrase opener.
 */
#include "reader/quantity_phrase.h"

#include <algorithm>

namespace ov {

const std::array<std::string_view, 29> kPhraseStopWords = {
    "a",        "is",        "an",        "be",          "are",           "was",
    "the",      "its",       "new",       "were",        "this",          "that",
    "will",     "much",      "many",      "their",       "these",         "would",
    "value",    "exact",     "total",     "values",      "needed",        "required",
    "expected", "resulting", "numerical", "approximate", "corresponding",
};

const std::array<std::string_view, 55> kPhraseBoundaryWords = {
    "given",  "with",     "when",   "if",     "where",  "using",   "that",    "which",
    "whose",  "assuming", "for",    "from",   "of",     "in",      "at",      "to",
    "by",     "on",       "after",  "before", "under",  "between", "while",   "as",
    "than",   "and",      "or",     "is",     "are",    "was",     "were",    "be",
    "will",   "does",     "do",     "would",  "should", "can",     "could",   "must",
    "has",    "have",     "had",    "about",  "around", "over",    "across",  "among",
    "within", "per",      "versus", "vs",     "into",   "onto",    "through",
};

const std::array<std::string_view, 5> kComplementOpeners = {"of", "in", "for", "about", "around"};

const std::array<std::string_view, 10> kComplementSkipWords = {
    "a", "an", "of", "the", "its", "for", "this", "each", "these", "their",
};

const std::array<std::string_view, 14> kAskingVerbs = {
    "how",     "what",    "find",    "give",     "which",    "state",     "obtain",
    "compute", "express", "predict", "estimate", "evaluate", "calculate", "determine",
};

const std::array<std::string_view, 50> kNonPhraseOpeners = {
    "verify",  "check",  "show",     "prove", "decide",  "test",   "confirm", "is",  "are",
    "does",    "do",     "can",      "will",  "would",   "should", "could",   "if",  "given",
    "suppose", "assume", "consider", "let",   "use",     "using",  "with",    "for", "in",
    "a",       "an",     "there",    "we",    "i",       "you",    "they",    "it",  "here",
    "this",    "that",   "these",    "those", "imagine", "assess", "tell",    "say", "on",
    "at",      "after",  "when",     "two",   "three",
};

std::string plain_word(const QuestionToken& token) {
    std::string word = token.lower;
    // Every apostrophe is removed, not only a leading or trailing one, so "tank's" and "tanks"
    // compare equal.
    std::erase(word, '\'');
    return word;
}

QuantityPhrase quantity_phrase(std::span<const QuestionToken> tokens, std::size_t start,
                               std::size_t end) {
    QuantityPhrase phrase;
    // Clamping lets callers pass any end, such as a clause end that defaults to the token count.
    const std::size_t bound = std::min(tokens.size(), end);
    std::size_t k = start;
    for (; k < bound; ++k) {
        const QuestionToken& token = tokens[k];
        if (token.kind != TokenKind::Word) {
            // Before the first word, numbers, "%" and "'" are passed over, so "90 % removal"
            // starts at "removal". Once a word is held, any non-word token ends the phrase.
            if (!phrase.words.empty()) break;
            if (token.kind == TokenKind::Number || token.text == "'" || token.text == "%") continue;
            break;
        }
        std::string word = plain_word(token);
        if (phrase.words.empty()) {
            // Stop words are skipped only before the first word: "the total flow rate" gives flow,
            // rate, but "flow rate value" keeps "value".
            if (is_one_of(kPhraseStopWords, word)) continue;
        } else if (is_one_of(kPhraseBoundaryWords, word)) {
            break;
        }
        phrase.words.push_back(std::move(word));
        if (phrase.words.size() == kMaxPhraseWords) {
            // Stepping past the eighth word makes the complement test look at the following token,
            // just as every other break leaves k on the token that stopped the phrase.
            ++k;
            break;
        }
    }
    // In "flow rate of the stream", "of" ends the phrase as a boundary word and then opens the
    // complement. There "the" is skipped and "stream" is kept.
    if (k >= bound || !is_one_of(kComplementOpeners, plain_word(tokens[k]))) return phrase;
    // Skipped words do not count toward the six-word limit.
    for (std::size_t i = k + 1; i < bound && phrase.complement.size() < kMaxComplementWords; ++i) {
        if (tokens[i].kind != TokenKind::Word) break;
        std::string word = plain_word(tokens[i]);
        // "of" and "for" are both skip and boundary words: inside a complement they are skipped.
        if (is_one_of(kComplementSkipWords, word)) continue;
        if (is_one_of(kPhraseBoundaryWords, word)) break;
        phrase.complement.push_back(std::move(word));
    }
    return phrase;
}

namespace {

bool is_asking_verb(const QuestionToken& token) {
    return token.kind == TokenKind::Word && is_one_of(kAskingVerbs, plain_word(token));
}

bool ends_clause(const QuestionToken& token) {
    // The emptiness test matters because find of an empty string returns 0, which would make an
    // empty symbol end a clause. A multi-character symbol such as "?!" also counts when its whole
    // text appears in the marks.
    return token.kind == TokenKind::Symbol && !token.text.empty() &&
           kClauseEndMarks.find(token.text) != std::string_view::npos;
}

}  // namespace

AskingVerb find_asking_verb(std::span<const QuestionToken> tokens) {
    // verb defaults to 0, so a question without an asking verb searches for its clause end from
    // token 1. Callers must check that tokens[verb] really is a verb.
    AskingVerb found{0, tokens.size()};
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A later verb replaces an earlier one: in "Given what we know, find the pressure" the
        // phrase follows "find".
        if (is_asking_verb(tokens[i])) found.verb = i;
    }
    for (std::size_t i = found.verb + 1; i < tokens.size(); ++i) {
        if (ends_clause(tokens[i])) {
            found.clause_end = i;
            break;
        }
    }
    return found;
}

std::vector<std::string> asked_phrase(std::span<const QuestionToken> tokens) {
    // Needed because tokens[asking.verb] and tokens.front() are read below without further checks.
    if (tokens.empty()) return {};
    const AskingVerb asking = find_asking_verb(tokens);
    if (is_asking_verb(tokens[asking.verb]))
        return quantity_phrase(tokens, asking.verb + 1, asking.clause_end).words;
    const QuestionToken& first = tokens.front();
    // Questions that open with a symbol, or with words like "verify" or "given", name no asked
    // quantity here.
    if (first.kind != TokenKind::Word || is_one_of(kNonPhraseOpeners, plain_word(first)))
        return {};
    return quantity_phrase(tokens, 0, asking.clause_end).words;
}

}  // namespace ov
