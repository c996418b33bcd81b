/*
 * Runs the wording check for formula capabilities. The question is split into word pieces, and
 * lexicon entries that occur in them become notes. Situation tags are collected from context
 * phrases and from the kinds of the stated quantities. The asked words then give the asked terms
 * and the longest label among them. Each ranked formula capability gets one read_formula call with
 * this shared analysis. The order of steps matters: kind tags need the stated quantities,
 * role-default notes need every tag, and each reading copies only the notes made before it.
 */
#include "reader/wording/check_wording.h"

#include <algorithm>
#include <tuple>

#include "lib/fatal.h"
#include "reader/form_reader.h"
#include "reader/quantity_phrase.h"
#include "reader/stated_values.h"
#include "reader/word_sets.h"
#include "reader/wording/formula_reading.h"
#include "reader/wording/lexicon.h"
#include "reader/words.h"

namespace ov {
namespace {

std::string not_read_note(const std::string& phrase) {
    return "the wording '" + phrase + "' is not read by this reader";
}

// Notes for the entries of a text section that occur in the question; with `prefixes`, a one-word
// entry of at least six bytes also matches the start of a question word ("decelerat").
void note_section(const JsonValue& terms, std::string_view name, bool prefixes,
                  const std::vector<std::string>& words, std::vector<std::string>& notes) {
    // A missing section is treated as empty, so the lexicon may leave out any section.
    const JsonValue* section = lexicon_array(terms, name);
    if (section == nullptr) return;
    for (const JsonValue& entry : section->as_array()) {
        if (!entry.is_string()) continue;
        const std::vector<std::string> phrase = name_words(entry.as_string());
        bool occurs = words_occur(phrase, words);
        // Example: "decelerat" has 9 bytes, which is at least kPrefixMatchMinBytes, so it matches
        // the question word "decelerates". Multi-word phrases and shorter words must occur as
        // whole words.
        if (!occurs && prefixes && phrase.size() == 1 &&
            phrase.front().size() >= kPrefixMatchMinBytes) {
            occurs = std::any_of(words.begin(), words.end(), [&](const std::string& w) {
                return w.starts_with(phrase.front());
            });
        }
        // Each matching entry adds its own note, so an entry listed twice gives the same note
        // twice.
        if (occurs) notes.push_back(not_read_note(entry.as_string()));
    }
}

void add_context_tags(const JsonValue& terms, const std::vector<std::string>& words,
                      WordSet& tags) {
    const JsonValue* section = lexicon_array(terms, "context");
    if (section == nullptr) return;
    for (const JsonValue& entry : section->as_array()) {
        if (phrase_occurs(text_or_empty(entry, "phrase"), words))
            tags.insert(text_or_empty(entry, "tag"));
    }
}

std::vector<StatedQuantity> stated_quantities(std::span<const QuestionToken> tokens,
                                              std::vector<std::string>& notes) {
    std::vector<StatedQuantity> stated;
    // The index is advanced by hand so that a number's unit tokens are consumed together with it.
    for (std::size_t i = 0; i < tokens.size();) {
        const QuestionToken& token = tokens[i];
        // A list never becomes a stated quantity; each list token only adds a note.
        if (token.kind == TokenKind::List) {
            notes.push_back("a list of values");
            ++i;
            continue;
        }
        // A number right after a "^" token is read as an exponent, not as a stated value.
        if (token.kind != TokenKind::Number || (i > 0 && tokens[i - 1].text == "^")) {
            ++i;
            continue;
        }
        // Without a unit the quantity keeps only the number's text and the default Dim{}.
        StatedQuantity q{token.text, {}, Dim{}};
        std::size_t spanned = 0;
        if (const std::optional<UnitReading> unit = read_unit_after_number(tokens, i)) {
            q.text += " " + unit->text;
            q.dim = unit->unit.dim;
            spanned = unit->tokens;
        }
        // Passing `spanned` makes the words after the value start past its unit tokens, not inside
        // them.
        q.context = context_words(tokens, i, spanned);
        stated.push_back(std::move(q));
        // Example: for "3 m" the unit spans 1 token, so i moves on by 2, to the token after "m".
        i += spanned + 1;
    }
    return stated;
}

void add_kind_tags(const Model& model, const std::vector<StatedQuantity>& stated, WordSet& tags) {
    const JsonValue* section = lexicon_object(model.terms, "kind_tags");
    if (section == nullptr) return;
    for (const JsonMember& member : section->as_object()) {
        const Kind* kind = find_kind(model, member.key);
        if (kind == nullptr) continue;
        // A kind is tagged only when some stated value has its dimension and that dimension is not
        // dimensionless, so bare numbers tag nothing.
        const bool stated_kind = std::any_of(stated.begin(), stated.end(), [&](const auto& q) {
            return q.dim == kind->dim && !dim_is_dimensionless(q.dim);
        });
        // A tag value that is not a string inserts the empty string as the tag.
        if (stated_kind)
            tags.insert(member.value.is_string() ? member.value.as_string() : std::string());
    }
}

void note_role_defaults(const JsonValue& terms, const WordSet& tags,
                        std::vector<std::string>& notes) {
    const JsonValue* section = lexicon_array(terms, "role_default_tags");
    if (section == nullptr) return;
    for (const JsonValue& entry : section->as_array()) {
        const std::string tag = entry.is_string() ? entry.as_string() : std::string();
        // Each listed tag that is present adds the same note, so several matching tags repeat it.
        if (tags.contains(tag))
            notes.push_back("the wording sets which state a stated quantity belongs to");
    }
}

std::vector<std::string> asked_words(std::span<const QuestionToken> tokens) {
    std::vector<std::string> words;
    const AskingVerb asking = find_asking_verb(tokens);
    // "how" is kept only when it is the asking verb, so that labels such as "how far" can match.
    if (asking.verb < tokens.size() && tokens[asking.verb].lower == "how") words.push_back("how");
    for (const std::string& word : asked_phrase(tokens)) {
        // Hyphenated asked words are split, e.g. "dry-weather" gives dry and weather.
        for (std::string& piece : hyphen_pieces(word)) words.push_back(std::move(piece));
    }
    return words;
}

struct AskedLabel {
    std::optional<Label> label;
    std::vector<std::string> phrase_words;
};

// The longest label phrase among the asked words; two of that length with another kind or role
// leave no label (but their words stand).
AskedLabel find_asked_label(const Model& model, const std::vector<std::string>& asked) {
    // Labels are sorted by phrase, kind and variant, so which of several equal-length matches
    // comes first does not depend on the map's order.
    std::vector<std::pair<std::string, Label>> labels(model.labels.begin(), model.labels.end());
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.kind, a.second.variant) <
               std::tie(b.first, b.second.kind, b.second.variant);
    });
    AskedLabel found;
    std::size_t best = 0;
    bool tie = false;
    for (const auto& [phrase, label] : labels) {
        std::vector<std::string> words = name_words(phrase);
        const std::size_t n = words.size();
        // Skipped: phrases shorter than the best so far, empty phrases, phrases longer than the
        // asked list, and phrases that do not occur.
        if (n < best || n == 0 || n > asked.size() || !words_occur(words, asked)) continue;
        if (n > best) {
            found.label = label;
            found.phrase_words = std::move(words);
            best = n;
            tie = false;
        } else if (label.kind != found.label->kind || label.variant != found.label->variant) {
            tie = true;
        }
    }
    // On a tie the phrase words of the first best match stay, so their words still leave the
    // unlabelled terms.
    if (tie) found.label.reset();
    return found;
}

}  // namespace

WordingCheck check_wording(const Model& model, const QuestionIndex& index,
                           std::span<const QuestionToken> tokens,
                           const std::vector<CapabilityScore>& candidates) {
    WordingCheck result;
    std::vector<std::string>& notes = result.notes;
    WordingAnalysis analysis;
    analysis.words = word_pieces(tokens);
    // Only "unsupported" entries must match whole words; "sign" and "refine" entries may also
    // match as a word's start.
    note_section(model.terms, "unsupported", false, analysis.words, notes);
    note_section(model.terms, "sign", true, analysis.words, notes);
    note_section(model.terms, "refine", true, analysis.words, notes);
    add_context_tags(model.terms, analysis.words, analysis.situation_tags);
    analysis.stated = stated_quantities(tokens, notes);
    add_kind_tags(model, analysis.stated, analysis.situation_tags);
    note_role_defaults(model.terms, analysis.situation_tags, notes);

    const std::vector<std::string> asked = asked_words(tokens);
    for (const std::string& w : asked) {
        std::string term = normalize_word(w);
        if (!is_stop_word(term)) analysis.asked_terms.insert(std::move(term));
    }
    AskedLabel label = find_asked_label(model, asked);
    analysis.asked_label = label.label;
    WordSet label_words;
    for (const std::string& w : label.phrase_words) label_words.insert(normalize_word(w));
    // Unlabelled terms are the asked terms outside the label's phrase. They are sorted because a
    // WordSet iterates in hash order.
    for (const std::string& term : analysis.asked_terms) {
        if (!label_words.contains(term)) analysis.unlabelled_terms.push_back(term);
    }
    std::sort(analysis.unlabelled_terms.begin(), analysis.unlabelled_terms.end());

    // At most kMaxFormulaCandidates (40) of the top-ranked candidates are read.
    for (std::size_t i = 0; i < candidates.size() && i < kMaxFormulaCandidates; ++i) {
        if (candidates[i].index >= index.capabilities.size())
            fatal_stop("a ranked capability lies outside the question index");
        const Relation* formula =
            find_capability(model.formulas, index.capabilities[candidates[i].index].key);
        // Capabilities that are not among the model's formulas are skipped.
        if (formula == nullptr) continue;
        // read_formula copies only the notes made so far; the note added below appears only in
        // result.notes.
        if (std::optional<Reading> reading =
                read_formula(model, index, *formula, candidates[i].score, analysis, notes))
            result.readings.push_back(std::move(*reading));
    }
    if (!analysis.asked_label) notes.push_back("the asked quantity is not named");
    return result;
}

}  // namespace ov
