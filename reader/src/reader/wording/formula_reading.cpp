#include "reader/wording/formula_reading.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/fatal.h"
#include "num/float_repr.h"
#include "reader/assign_values.h"
#include "reader/wording/lexicon.h"
#include "reader/words.h"

namespace ov {
namespace {

// The asked quantity: the one quantity of the label's kind and role ("plain" matches any role), or
// among several the one whose description shares the most asked terms, alone.
const Quantity* find_target(const Relation& formula, const Label& label,
                            const WordSet& asked_terms) {
    std::vector<const Quantity*> matching;
    for (const Quantity& q : formula.symbols) {
        if (q.kind == label.kind && (label.variant == "plain" || q.role == label.variant))
            matching.push_back(&q);
    }
    if (matching.size() <= 1) return matching.empty() ? nullptr : matching.front();
    std::vector<std::size_t> counts;
    for (const Quantity* q : matching)
        counts.push_back(count_shared_words(content_word_set(q->desc), asked_terms));
    std::vector<std::size_t> order(matching.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
    if (counts[order[0]] == 0 || counts[order[0]] == counts[order[1]]) return nullptr;
    return matching[order[0]];
}

std::string spaced_tag(std::string tag) {
    std::replace(tag.begin(), tag.end(), '_', ' ');
    return tag;
}

// The words that describe an input quantity: its description and the phrases of the labels of
// exactly its kind and role.
WordSet quantity_terms(const Model& model, const Quantity& q) {
    WordSet terms = content_word_set(q.desc);
    for (const auto& [phrase, label] : model.labels) {
        if (label.kind != q.kind || label.variant != q.role) continue;
        for (std::string& w : content_words(phrase)) terms.insert(std::move(w));
    }
    return terms;
}

float& matrix_cell(ScoreMatrix& matrix, std::size_t row, std::size_t column) {
    return matrix.at(row).at(column);
}

// Each situation the formula requires and the question does not state is a doubt; a situation it
// excludes, stated, rules the formula out (false).
bool situation_allows(const Relation& formula, const WordSet& situation_tags,
                      std::vector<std::string>& doubts) {
    for (const std::string& tag : formula.requires_list) {
        if (!situation_tags.contains(tag))
            doubts.push_back("the situation '" + spaced_tag(tag) + "' is not stated");
    }
    if (!situation_tags.empty()) {
        for (const std::string& tag : formula.excludes) {
            if (situation_tags.contains(tag)) return false;
        }
    }
    return true;
}

// The formula's quantities other than the asked one, in its order.
std::vector<const Quantity*> input_quantities(const Relation& formula, const Quantity& target) {
    std::vector<const Quantity*> inputs;
    for (const Quantity& q : formula.symbols) {
        if (q.symbol != target.symbol) inputs.push_back(&q);
    }
    return inputs;
}

// A stated number goes only to a quantity of its dimension, scored by the words around it; the
// only quantity of that dimension takes it even without a supporting word.
ScoreMatrix placement_scores(const Model& model, const QuestionIndex& index,
                             const std::vector<const Quantity*>& inputs,
                             const std::vector<StatedQuantity>& stated) {
    ScoreMatrix matrix = repeat_row(std::vector<float>(inputs.size(), 0.0f), stated.size());
    if (stated.empty() || inputs.empty() || model.kinds.empty()) return matrix;
    std::vector<WordSet> terms;
    for (const Quantity* q : inputs) terms.push_back(quantity_terms(model, *q));
    for (std::size_t i = 0; i < stated.size(); ++i) {
        for (std::size_t j = 0; j < inputs.size(); ++j) {
            const Kind* kind = find_kind(model, inputs[j]->kind);
            if (kind == nullptr || kind->dim != stated[i].dim) continue;
            std::size_t same_dim = 0;
            for (const Quantity* q : inputs) {
                const Kind* k = find_kind(model, q->kind);
                if (k != nullptr && k->dim == kind->dim) ++same_dim;
            }
            float score = context_score(stated[i].context, terms[j], index.term_importance);
            if (same_dim == 1) score = score + kSoleDimensionBonus;
            matrix_cell(matrix, i, j) = score;
        }
    }
    return matrix;
}

// Every stated number on an input by its dimension and context words; none when one is left over.
std::optional<BoundValues> place_stated_numbers(const Model& model, const QuestionIndex& index,
                                                const std::vector<const Quantity*>& inputs,
                                                const std::vector<StatedQuantity>& stated) {
    const Assignment placed =
        assign_values(placement_scores(model, index, inputs, stated), kAssignMargin);
    if (!placed.free_rows.empty()) return std::nullopt;
    BoundValues bound;
    for (const auto& [row, column] : placed.pairs)
        bound.insert_or_assign(inputs.at(column)->symbol,
                               InputValue::make_text(stated.at(row).text));
    return bound;
}

// The values the wording implies ("from rest": an initial speed of 0), each on the first free
// input of its kind and role.
void add_implied_values(const Model& model, const std::vector<const Quantity*>& inputs,
                        const std::vector<std::string>& words, BoundValues& bound) {
    const JsonValue* implied = lexicon_array(model.terms, "implied");
    if (implied == nullptr) return;
    for (const JsonValue& entry : implied->as_array()) {
        if (!entry.is_object() || !phrase_occurs(text_or_empty(entry, "phrase"), words)) continue;
        const std::string kind = text_or_empty(entry, "kind");
        const JsonValue* role_value = entry.find("role");
        const std::string role = role_value != nullptr && role_value->is_string()
                                     ? role_value->as_string()
                                     : std::string("plain");
        const JsonValue* value = entry.find("value");
        const double number = value != nullptr && value->is_number()
                                  ? value->as_double()
                                  : std::numeric_limits<double>::quiet_NaN();
        for (const Quantity* q : inputs) {
            if (q->kind != kind || q->role != role || bound.contains(q->symbol)) continue;
            bound.insert_or_assign(q->symbol, InputValue::make_text(float_repr(number) + " " +
                                                                    text_or_empty(entry, "unit")));
            break;
        }
    }
}

// The inputs without a value and without a default, or whose default a stated situation voids.
std::vector<std::string> needed_inputs(const std::vector<const Quantity*>& inputs,
                                       const BoundValues& bound, const WordSet& situation_tags) {
    std::vector<std::string> needs;
    for (const Quantity* q : inputs) {
        if (bound.contains(q->symbol)) continue;
        bool needed = !q->default_value.has_value();
        if (!needed) {
            for (const std::string& tag : q->default_value->unless)
                needed = needed || situation_tags.contains(tag);
        }
        if (needed) needs.push_back(q->symbol);
    }
    return needs;
}

// The bound values in the formula's order of its quantities.
RequestInputs inputs_in_formula_order(const Relation& formula, BoundValues& bound) {
    RequestInputs inputs;
    for (const Quantity& q : formula.symbols) {
        if (std::optional<InputValue> value = take_named_value(bound, q.symbol))
            inputs.emplace_back(q.symbol, std::move(*value));
    }
    return inputs;
}

// The first asked word that the target's description, kind and role do not hold (list nouns
// aside), as a doubt.
std::optional<std::string> unnamed_asked_term(const Quantity& target,
                                              const std::vector<std::string>& unlabelled_terms) {
    WordSet target_terms = content_word_set(target.desc);
    add_split_words(target_terms, target.kind, '_');
    add_split_words(target_terms, target.role, '_');
    for (const std::string& term : unlabelled_terms) {
        if (target_terms.contains(term) || is_list_noun(term)) continue;
        return "the asked '" + term + "' is not part of " + target.desc;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Reading> read_formula(const Model& model, const QuestionIndex& index,
                                    const Relation& formula, float rank_score,
                                    const WordingAnalysis& analysis,
                                    const std::vector<std::string>& notes) {
    Reading reading;
    reading.key = formula.key;
    if (!analysis.asked_label) return std::nullopt;
    const Quantity* target = find_target(formula, *analysis.asked_label, analysis.asked_terms);
    if (target == nullptr) return std::nullopt;
    reading.target = target->symbol;
    if (!situation_allows(formula, analysis.situation_tags, reading.doubts)) return std::nullopt;
    const std::vector<const Quantity*> inputs = input_quantities(formula, *target);
    std::optional<BoundValues> bound = place_stated_numbers(model, index, inputs, analysis.stated);
    if (!bound) return std::nullopt;
    add_implied_values(model, inputs, analysis.words, *bound);
    reading.needs = needed_inputs(inputs, *bound, analysis.situation_tags);
    reading.inputs = inputs_in_formula_order(formula, *bound);
    reading.score = rank_score;
    reading.doubts.insert(reading.doubts.end(), notes.begin(), notes.end());
    if (std::optional<std::string> doubt = unnamed_asked_term(*target, analysis.unlabelled_terms))
        reading.doubts.push_back(std::move(*doubt));
    return reading;
}

}  // namespace ov
