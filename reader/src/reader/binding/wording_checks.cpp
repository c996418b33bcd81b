// Stages 6 to 13 of the binding: the placed values become the reading's inputs, the asked output
// is found, and the wording of the question is compared with the capability. Each finding is a
// doubt, so these checks decide whether a reading is complete.
#include <cmath>

#include "text/unicode_text.h"
#include "reader/asked_output.h"
#include "reader/binding/binding_state.h"
#include "reader/quantity_phrase.h"
#include "reader/words.h"

namespace ov::binding {
namespace {

constexpr float kPrimaryTargetBonus = 1.5f;

const OutputSpec* output_named(const Capability& capability, std::string_view symbol) {
    for (const OutputSpec& output : capability.outputs) {
        if (output.symbol == symbol) return &output;
    }
    return nullptr;
}

// Stage 6: bound inputs in declaration order, unbound required ones as needs; an optional input
// that the question seems to describe is not read, which the reading says.
void take_inputs(BindingState& s, const QuestionWords& q) {
    for (const InputSpec& input : s.capability.inputs) {
        if (std::optional<InputValue> value = take_named_value(s.bound, input.symbol)) {
            s.reading.inputs.emplace_back(input.symbol, std::move(*value));
            continue;
        }
        if (input.required) {
            s.reading.needs.push_back(input.symbol);
            continue;
        }
        if (input_class(input) == InputClass::Choice) continue;
        for (const std::string& word : content_words(input.meaning)) {
            if (is_list_noun(word)) continue;
            if (q.words.contains(word) && is_distinctive(s.index, q, word)) {
                s.doubt("the question mentions '" + word + "' of the optional input " +
                        input.symbol + ", which is not read");
                break;
            }
        }
    }
}

// Stage 7: the asked output, and a word of its meaning's phrase the question does not say.
void find_target(BindingState& s, const QuestionWords& q) {
    s.reading.target = read_asked_output(s.capability, s.tokens);
    if (!s.reading.target) {
        s.doubt("the question does not name a result this capability gives");
        return;
    }
    const OutputSpec* output = output_named(s.capability, *s.reading.target);
    if (output == nullptr) return;
    const std::vector<QuestionToken> meaning = tokenize_question(output->meaning);
    for (const std::string& word : quantity_phrase(meaning, 0, meaning.size()).words) {
        const std::vector<std::string> missing = label_words(split_words(word, '-'), q.words);
        if (!missing.empty()) {
            s.doubt("the result is the '" + missing.front() +
                    "' one, which the question does not say");
            return;
        }
    }
}

struct AskedPhrase {
    std::vector<std::string> words;
    std::vector<std::string> complement;
};

// Stage 10.
AskedPhrase read_asked_phrase(BindingState& s) {
    AskedPhrase asked;
    if (!asked_phrase(s.tokens).empty()) {
        const AskingVerb asking = find_asking_verb(s.tokens);
        const QuestionToken& verb = s.token(asking.verb);
        const bool is_verb =
            verb.kind == TokenKind::Word && is_one_of(kAskingVerbs, plain_word(verb));
        QuantityPhrase phrase =
            quantity_phrase(s.tokens, asking.verb + (is_verb ? 1 : 0), asking.clause_end);
        asked.words = std::move(phrase.words);
        asked.complement = std::move(phrase.complement);
    }
    if (asked.words.empty()) s.doubt("the question does not say which quantity it asks for");
    return asked;
}

// Stage 11: the binding score is how many asked words the target's words hold, plus a bonus for
// the primary output; an asked phrase that names an input better than the target is a doubt.
void score_binding(BindingState& s, const AskedPhrase& asked) {
    if (!s.reading.target) return;
    WordSet a;
    for (const std::string& w : asked.words) add_uncommon_word(a, w);
    for (const std::string& w : asked.complement) add_uncommon_word(a, w);
    WordSet t;
    if (const OutputSpec* output = output_named(s.capability, *s.reading.target)) {
        t = content_word_set(output->meaning);
        t.insert(normalize_word(lower_case(output->symbol)));
    }
    const std::size_t shared = count_shared_words(a, t);
    s.reading.bind_score = static_cast<float>(shared);
    if (*s.reading.target == s.capability.primary)
        s.reading.bind_score = s.reading.bind_score + kPrimaryTargetBonus;
    for (const InputSpec& input : s.capability.inputs) {
        if (count_shared_words(a, input_words(input)) > shared) {
            s.doubt("the asked quantity is the input " + input.symbol);
            return;
        }
    }
}

// Stage 12: the words of the capability an asked word may use.
WordSet capability_words(const BindingState& s) {
    WordSet c = content_word_set(s.capability.name);
    add_content_words(c, s.capability.topic);
    for (const std::string& keyword : s.capability.keywords) add_content_words(c, keyword);
    if (!s.reading.target) return c;
    if (const OutputSpec* output = output_named(s.capability, *s.reading.target)) {
        add_content_words(c, output->meaning);
        const std::string symbol = lower_case(output->symbol);
        add_split_words(c, symbol, '_');
        c.insert(normalize_word(symbol));
    }
    return c;
}

bool known_word(const WordSet& c, const std::string& w) {
    if (c.contains(w)) return true;
    if (w.find('-') == std::string::npos) return false;
    for (const std::string& piece : split_words(w, '-')) {
        if (count_code_points(piece) <= 2 || is_stop_word(piece) || is_list_noun(piece)) continue;
        if (!c.contains(piece)) return false;
    }
    return true;
}

void check_asked_words(BindingState& s, const AskedPhrase& asked) {
    const WordSet c = capability_words(s);
    for (const std::string& word : asked.words) {
        const std::string w = normalize_word(word);
        if (is_stop_word(w) || is_list_noun(w)) continue;
        if (count_code_points(w) < 3) {
            s.doubt("the asked quantity is written as the symbol '" + w + "'");
            return;
        }
        if (!known_word(c, w)) {
            s.doubt("the asked '" + w + "' is not a word of this capability");
            return;
        }
    }
}

// Stage 13: a complement ("... of the river") whose words no part of the capability names.
void check_result_words(BindingState& s, const AskedPhrase& asked) {
    if (asked.complement.empty()) return;
    WordSet r = content_word_set(s.capability.name);
    for (const OutputSpec& output : s.capability.outputs) {
        add_content_words(r, output.meaning);
        r.insert(normalize_word(lower_case(output.symbol)));
    }
    for (const InputSpec& input : s.capability.inputs) add_content_words(r, input.meaning);
    for (const std::string& keyword : s.capability.keywords) add_content_words(r, keyword);
    for (const std::string& word : asked.complement) {
        for (const std::string& piece : split_words(word, '-')) {
            if (is_stop_word(piece) || is_list_noun(piece) || r.contains(piece)) continue;
            s.doubt("the question asks about a result of '" + piece +
                    "', which this capability does not name");
            return;
        }
    }
}

}  // namespace

void check_wording_against_capability(BindingState& s) {
    QuestionWords q;
    for (const std::string& piece : word_pieces(s.tokens)) q.words.insert(normalize_word(piece));
    const double n = static_cast<double>(s.index.capabilities.size());
    q.distinctive_importance = static_cast<float>(std::log(n / 15.0 + 1.0));

    take_inputs(s, q);
    find_target(s, q);
    check_unknown_words(s, q);
    check_sibling_capabilities(s, q);
    const AskedPhrase asked = read_asked_phrase(s);
    score_binding(s, asked);
    check_asked_words(s, asked);
    check_result_words(s, asked);
}

}  // namespace ov::binding
