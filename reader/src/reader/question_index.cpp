/*
 * Builds the per-model question index in one pass over the model's formulas and then its
 * procedures. Each capability is first drafted with its weighted fields and the content words of
 * its snippet texts. Once every draft exists, document frequencies give each word its importance
 * and fill the sorted vocabulary, and only then can the snippet words become vocabulary positions.
 * Forms, input symbols, name terms and signature groups are then filled from the model and the
 * finished capabilities, and add_term_postings runs last because it reads the complete fields.
 */
#include "reader/question_index.h"

#include <algorithm>
#include <cmath>

#include "reader/form_reader.h"
#include "reader/words.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// Keys, topics and quantity kinds are written with underscores; turning them into spaces lets
// content_words split them, so "settling_velocity" gives the words of "settling velocity".
std::string underscores_as_spaces(std::string text) {
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

using WordLists = std::vector<std::vector<std::string>>;

WordLists words_of(const std::vector<std::string>& texts) {
    WordLists lists;
    lists.reserve(texts.size());
    for (const std::string& text : texts) lists.push_back(content_words(text));
    return lists;
}

// Merges all the lists into one set, so a word found in several texts of the field is held once
// under the field's single weight.
WeightedTerms field_of(float weight, const WordLists& lists) {
    WeightedTerms field{weight, {}};
    for (const std::vector<std::string>& words : lists)
        field.words.insert(words.begin(), words.end());
    return field;
}

// An entry with the content words of each of its texts, until the vocabulary can number them.
struct EntryDraft {
    IndexedCapability entry;
    WordLists text_words;
};

// Pushes seven fields in the header's table order: five through add_weighted_field and two built
// from the snippet word lists. A field with no words is still pushed, so every procedure has the
// same field layout.
EntryDraft procedure_entry(const Capability& p) {
    IndexedCapability c;
    c.key = p.key;
    c.name = p.name;
    // Only the displayed topic falls back to "other"; the topic field uses the raw topic, so an
    // empty topic adds no words to the search.
    c.topic = p.topic.empty() ? "other" : underscores_as_spaces(p.topic);
    add_weighted_field(c.fields, kNameWeight, {p.name});
    add_weighted_field(c.fields, kKeyWeight, {underscores_as_spaces(p.key)});
    add_weighted_field(c.fields, kKeywordsWeight, p.keywords);
    add_weighted_field(c.fields, kTopicWeight, {underscores_as_spaces(p.topic)});
    std::vector<std::string> meanings;
    for (const InputSpec& input : p.inputs) meanings.push_back(input.meaning);
    for (const OutputSpec& output : p.outputs) meanings.push_back(output.meaning);
    add_weighted_field(c.fields, kMeaningsWeight, meanings);
    // The templates, questions and method are both fields and snippet texts: read them once.
    std::vector<std::string> questions = p.templates;
    questions.insert(questions.end(), p.questions.begin(), p.questions.end());
    // Holds one word list per template or question, in the same order as the texts. The method's
    // list is appended next, so text_words stays parallel to c.texts, which ends with the method.
    WordLists text_words = words_of(questions);
    c.fields.push_back(field_of(kQuestionsWeight, text_words));
    text_words.push_back(content_words(p.method));
    // Only the method's words make this field, passed as a one-element list.
    c.fields.push_back(field_of(kMethodWeight, {text_words.back()}));
    c.texts = std::move(questions);
    c.texts.push_back(p.method);
    c.method = p.method;
    c.kind = "procedure";
    return {std::move(c), std::move(text_words)};
}

// Builds six fields. The assumptions are a field but not a snippet text, while the equation is a
// snippet text but not a field. Equation words that no field holds are therefore dropped from its
// text_terms.
EntryDraft formula_entry(const Relation& f) {
    IndexedCapability c;
    c.key = f.key;
    c.name = f.name;
    c.topic = f.family.empty() ? "formulas" : underscores_as_spaces(f.family);
    add_weighted_field(c.fields, kNameWeight, {f.name});
    add_weighted_field(c.fields, kKeyWeight, {underscores_as_spaces(f.key)});
    add_weighted_field(c.fields, kTopicWeight, {underscores_as_spaces(f.family)});
    std::vector<std::string> quantities;
    for (const Quantity& q : f.symbols)
        quantities.push_back(q.desc + " " + underscores_as_spaces(q.kind));
    add_weighted_field(c.fields, kMeaningsWeight, quantities);
    WordLists text_words = words_of(f.examples);
    c.fields.push_back(field_of(kQuestionsWeight, text_words));
    add_weighted_field(c.fields, kMethodWeight, f.assumptions);
    c.texts = f.examples;
    c.texts.push_back(f.equation);
    // Appended after the examples' lists to match the order of c.texts, where the equation comes
    // last.
    text_words.push_back(content_words(f.equation));
    c.method = f.equation;
    c.kind = "formula";
    return {std::move(c), std::move(text_words)};
}

// Binary search needs the vocabulary already sorted. Words missing from it are skipped, and a word
// repeated in `words` yields its position each time.
std::vector<std::uint32_t> vocabulary_positions(const std::vector<std::string>& vocabulary,
                                                const std::vector<std::string>& words) {
    std::vector<std::uint32_t> positions;
    for (const std::string& word : words) {
        auto it = std::lower_bound(vocabulary.begin(), vocabulary.end(), word);
        if (it != vocabulary.end() && *it == word)
            positions.push_back(static_cast<std::uint32_t>(it - vocabulary.begin()));
    }
    return positions;
}

// ln(N / df + 1): the quotient and the sum in single precision, the logarithm in double.
float importance(std::size_t capabilities, std::uint32_t df) {
    // Example: 10 capabilities and a word held by 2 gives ln(6) ≈ 1.792; a word in all 10 gives
    // ln(2) ≈ 0.693. Since df counts at least the capability that holds the word, the result is
    // always positive.
    const float ratio = static_cast<float>(capabilities) / static_cast<float>(df);
    const float shifted = ratio + 1.0f;
    return static_cast<float>(std::log(static_cast<double>(shifted)));
}

}  // namespace

// Appends the field even when the texts give no words, which keeps the field layout fixed for each
// kind.
void add_weighted_field(std::vector<WeightedTerms>& fields, float weight,
                        const std::vector<std::string>& texts) {
    fields.push_back(field_of(weight, words_of(texts)));
}

// An input with an empty type counts as "number". Sorting makes the signature independent of the
// order of inputs, and duplicates are kept, so two length inputs differ from one.
InputSignature input_signature(const std::vector<InputSpec>& inputs, bool required_only) {
    InputSignature signature;
    for (const InputSpec& input : inputs) {
        if (required_only && !input.required) continue;
        signature.emplace_back(input.type.text().empty() ? "number" : input.type.text(),
                               input.kind.text());
    }
    std::sort(signature.begin(), signature.end());
    return signature;
}

// Clearing first makes a second call rebuild the postings instead of doubling them. A word held by
// the name (4.0) and the method (0.7) is posted once with 4.0. Each posting list grows in
// ascending capability order.
void add_term_postings(QuestionIndex& index) {
    index.term_postings.clear();
    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        StringMap<float> heaviest;
        for (const WeightedTerms& field : index.capabilities[i].fields) {
            for (const std::string& word : field.words) {
                auto [it, added] = heaviest.emplace(word, field.weight);
                if (!added) it->second = std::max(it->second, field.weight);
            }
        }
        for (const auto& [word, weight] : heaviest) {
            index.term_postings[word].push_back({static_cast<std::uint32_t>(i), weight});
        }
    }
}

// Formulas are pushed before procedures, and text_words[i] stays parallel to capabilities[i] for
// the position step below.
QuestionIndex build_question_index(const Model& model) {
    QuestionIndex index;
    std::vector<WordLists> text_words;
    for (const Relation& f : model.formulas) {
        EntryDraft d = formula_entry(f);
        index.capabilities.push_back(std::move(d.entry));
        text_words.push_back(std::move(d.text_words));
    }
    for (const Capability& p : model.procedures) {
        EntryDraft d = procedure_entry(p);
        index.capabilities.push_back(std::move(d.entry));
        text_words.push_back(std::move(d.text_words));
    }

    // A word counts once per capability, whichever fields hold it.
    StringMap<std::uint32_t> document_frequency;
    for (const IndexedCapability& c : index.capabilities) {
        WordSet words;
        for (const WeightedTerms& field : c.fields)
            words.insert(field.words.begin(), field.words.end());
        for (const std::string& word : words) ++document_frequency[word];
    }
    const std::size_t n = std::max<std::size_t>(index.capabilities.size(), 1);
    for (const auto& [word, df] : document_frequency) {
        index.term_importance.emplace(word, importance(n, df));
        // Filled in the map's iteration order, so it is sorted next; vocabulary_positions depends
        // on that sort.
        index.vocabulary.push_back(word);
    }
    std::sort(index.vocabulary.begin(), index.vocabulary.end());
    // Must follow the sort, since positions index the final vocabulary order.
    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        for (const std::vector<std::string>& words : text_words[i]) {
            index.capabilities[i].text_terms.push_back(
                vocabulary_positions(index.vocabulary, words));
        }
    }

    // Entries that read_form rejects are left out without error.
    for (const JsonValue& entry : model.forms) {
        if (std::optional<QuestionForm> form = read_form(model, entry))
            index.forms.push_back(std::move(*form));
    }

    // Lower-cased into a set, so the same symbol used by several capabilities is held once.
    for (const Relation& f : model.formulas) {
        for (const Quantity& q : f.symbols) index.input_symbols.insert(lower_case(q.symbol));
    }
    for (const Capability& p : model.procedures) {
        for (const InputSpec& input : p.inputs)
            index.input_symbols.insert(lower_case(input.symbol));
    }

    // Sorting and deduplicating means a name that repeats a word counts its importance once.
    // Summing in sorted order makes the total the same on every build.
    for (const IndexedCapability& c : index.capabilities) {
        NameTerms terms;
        terms.words = content_words(c.name);
        std::sort(terms.words.begin(), terms.words.end());
        terms.words.erase(std::unique(terms.words.begin(), terms.words.end()), terms.words.end());
        for (const std::string& word : terms.words) {
            if (auto it = index.term_importance.find(word); it != index.term_importance.end())
                terms.total = terms.total + it->second;
        }
        index.name_terms.push_back(std::move(terms));
    }

    // Each procedure joins two groups: its required-only signature and its all-inputs signature
    // marked with ("*", "all"). The marker keeps the two apart even when every input is required.
    // Keys keep model order within a group.
    for (const Capability& p : model.procedures) {
        index.signature_groups[input_signature(p.inputs, true)].push_back(p.key);
        InputSignature all = input_signature(p.inputs, false);
        all.emplace_back("*", "all");
        index.signature_groups[std::move(all)].push_back(p.key);
    }
    // Runs last because it reads the finished fields of every capability.
    add_term_postings(index);
    return index;
}

}  // namespace ov
