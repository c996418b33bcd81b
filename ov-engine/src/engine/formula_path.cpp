// The path of formula capabilities: the given inputs are read as numbers with units and
// converted to SI, defaults fill in, a target is chosen, and the target solver's outcome becomes
// the answer, with a plain explanation whenever no trustworthy value exists.
#include "engine/formula_path.h"

#include <cmath>

#include "engine/explain_no_value.h"
#include "engine/quantity_reading.h"
#include "engine/resolve_input_name.h"
#include "engine/target_solver.h"
#include "lib/fatal.h"
#include "num/format_number.h"
#include "num/log10_split.h"
#include "pack/model.h"
#include "py/text.h"
#include "text/join.h"
#include "text/unicode_text.h"
#include "units/parse_unit.h"

namespace ov {

namespace {

// The known quantities of one call, in the order each first became known.
struct Known {
    Bindings values;
    std::vector<std::string> order;
    GivenTexts given;

    bool has(const std::string& symbol) const { return values.contains(symbol); }
    void set(const std::string& symbol, double si, std::string given_text) {
        // A symbol set again, for example by two input names that resolve to one quantity, keeps
        // its first place in the order but takes the later value and text.
        if (!has(symbol)) order.push_back(symbol);
        values.insert_or_assign(symbol, si);
        given.insert_or_assign(symbol, std::move(given_text));
    }
    SiList si_list() const {
        SiList si;
        // Every symbol in order went through set, so at always finds it.
        for (const std::string& symbol : order) si.emplace_back(symbol, values.at(symbol));
        return si;
    }
};

const Quantity& quantity_of(const Relation& relation, std::string_view symbol) {
    for (const Quantity& q : relation.symbols) {
        if (q.symbol == symbol) return q;
    }
    // Reached only for a symbol already resolved against relation.symbols, so getting here is a
    // defect and stops the program.
    fatal_stop("a resolved input name is a quantity of its relation");
}

std::string unit_of(const Model& model, const Quantity& quantity) {
    const Kind* kind = find_kind(model, quantity.kind);
    // A kind the model lacks gives an empty unit, which messages then show as "(..., )".
    return kind ? kind->unit : std::string();
}

// "Q (volume flow rate, m^3/s), C (mass concentration/initial, kg/m^3)".
std::string quantity_list_text(const Model& model, const Relation& relation) {
    std::string text;
    for (const Quantity& q : relation.symbols) {
        if (!text.empty()) text += ", ";
        text += q.symbol + " (" + kind_words(q.kind);
        // The role "plain" is left out; any other role follows a slash, as in "mass
        // concentration/initial".
        if (q.role != "plain") text += "/" + q.role;
        text += ", " + unit_of(model, q) + ")";
    }
    return text;
}

// Reads one given input into `known`; the answer that refuses it, or nothing.
std::optional<Answer> read_input(const Model& model, const Relation& relation,
                                 const std::string& name, const InputValue& value,
                                 const std::string& quantities, Known& known) {
    const auto symbol = resolve_input_name(relation.symbols, model, name);
    // A name resolve_input_name cannot map refuses the whole call, and the message lists every
    // quantity the relation takes.
    if (!symbol) {
        return error_answer(kInvalidInput, "'" + name + "' is not an input of " + relation.key +
                                               ". It takes: " + quantities + ".");
    }
    const Quantity& quantity = quantity_of(relation, *symbol);
    const Kind* kind = find_kind(model, quantity.kind);
    if (kind == nullptr) fatal_stop("every quantity kind of a relation is a kind of its model");
    Checked<QuantityReading> read = read_quantity_si(name, value, *kind);
    if (!read) return error_answer(kInvalidInput, read.message());
    const std::string shown = format_number(read->given.number, 6) + " " + read->given.unit;
    // Trimmed so that an input whose unit text is empty shows as just the number, without a
    // trailing space.
    known.set(*symbol, read->si, std::string(trim_white_space(shown)));
    return std::nullopt;
}

// Defaults fill in every quantity that is neither known nor the target. A default whose unit
// does not parse is ignored; its offset is always added.
void apply_defaults(const Relation& relation, const std::optional<std::string>& target,
                    Known& known, std::vector<std::string>& assumptions) {
    for (const Quantity& q : relation.symbols) {
        // A target that is absent compares unequal to every symbol, so every unknown quantity that
        // has a default is then filled.
        if (known.has(q.symbol) || q.symbol == target || !q.default_value) continue;
        const QuantityDefault& d = *q.default_value;
        const Checked<Unit> unit = parse_unit(d.unit);
        if (!unit) continue;
        // The SI value is value × factor + offset. For example, 20 with factor 1 and offset 273.15
        // gives 293.15.
        known.set(q.symbol, d.value * unit->factor + unit->offset,
                  "default: " + d.assumption.value_or(""));
        // Falls back to "default Q" for a default that states no assumption.
        assumptions.push_back(d.assumption ? *d.assumption : "default " + q.symbol);
    }
}

Answer needs_input(const Model& model, const Relation& relation,
                   const std::optional<std::string>& target,
                   const std::vector<const Quantity*>& others) {
    std::vector<std::string> needed;
    for (const Quantity* q : others) {
        // Each quantity still missing, other than the target, is described by its description or,
        // failing that, its raw kind name.
        needed.push_back(q->symbol + " (" + (q->desc.empty() ? q->kind : q->desc) + ", " +
                         unit_of(model, *q) + ")");
    }
    // With no target chosen, the example call leaves out the relation's lhs and lists every other
    // quantity.
    const std::string& left_out = target ? *target : relation.lhs;
    std::vector<std::string> example;
    for (const Quantity& q : relation.symbols) {
        if (q.symbol == left_out) continue;
        example.push_back(q.symbol + "='... " + unit_of(model, q) + "'");
    }
    return error_answer(kNeedsInput, relation.key + " needs " + join(needed, ", ") +
                                         ". Example: solve(" + str_repr(relation.key) + ", " +
                                         join(example, ", ") + ").");
}

// A later error answer: the outcome and message, the target and the SI list.
Answer refusal(std::string_view outcome, std::string message, const std::string& target,
               const Known& known) {
    Answer a = error_answer(outcome, std::move(message));
    a.solved_for = target;
    // Carries the target and the SI inputs used so far, so the refusal shows what the computation
    // worked with.
    a.si = known.si_list();
    return a;
}

// The answer to a value whose relative uncertainty leaves too few certain digits.
Answer too_few_digits(const Model& model, const Relation& relation, const Quantity& target,
                      double x, double relative, const Known& known) {
    // For a relative uncertainty of 3e-4, -log10 is about 3.5, which floors to 3 certain digits.
    // Any relative value above 1 is clamped to 0.
    const double digits = std::fmax(std::floor(-log10_split(relative)), 0.0);
    const std::string meaning = quantity_meaning(target);
    std::string message;
    // With one certain digit or none, no number is quoted and the value is called unreliable.
    if (digits > 1) {
        const unsigned n = static_cast<unsigned>(digits);
        message = relation.name + ": with these inputs only about " + std::to_string(n) +
                  " significant digits of " + meaning + " (" + target.symbol +
                  ") are certain (nearly equal quantities cancel in the formula): " + meaning +
                  " ≈ " + format_number(x, n) + unit_suffix(model, target) +
                  ". Give the inputs with more significant digits, or check that they are not "
                  "almost equal by mistake.";
    } else {
        message = relation.name + ": with these inputs " + meaning + " (" + target.symbol +
                  ") cannot be computed reliably: nearly equal quantities cancel in the formula. "
                  "Give the inputs with more significant digits, or check that they are not "
                  "almost equal by mistake.";
    }
    return refusal(kOutOfScope, std::move(message), target.symbol, known);
}

// The short sentence that stands in for an empty explanation.
std::string short_explanation(const Relation& relation, const TargetOutcome& outcome,
                              const std::string& target) {
    // Used only when explain_no_value gave nothing: the quantity is unknown, or a SignRejected
    // outcome had no values.
    if (const auto* o = std::get_if<TargetOutcome::InputSignViolation>(&outcome.result)) {
        std::string sign;
        for (const Quantity& q : relation.symbols) {
            // The last quantity with the symbol sets the sign; the sign stays empty when no
            // quantity has it.
            if (q.symbol == o->symbol) sign = q.sign;
        }
        return o->symbol + " = " + format_number(o->value, 6) + " violates '" + sign + "'.";
    }
    if (const auto* o = std::get_if<TargetOutcome::Several>(&outcome.result)) {
        std::vector<std::string> values;
        for (double v : o->values) values.push_back(format_number(v, 6));
        return std::to_string(o->values.size()) + " admissible values for " + target + " (" +
               join(values, ", ") + "); the branch is not determined.";
    }
    if (std::holds_alternative<TargetOutcome::Unreliable>(outcome.result)) {
        return target + " cannot be computed reliably.";
    }
    return "no admissible real value for " + target + ".";
}

std::string_view outcome_code(const TargetOutcome& outcome) {
    // Several gives AMBIGUOUS; OutOfRange and Unreliable give OUT_OF_SCOPE; every other
    // alternative (sign violations, SignRejected, NoValue) gives INVALID_INPUT.
    if (std::holds_alternative<TargetOutcome::Several>(outcome.result)) return kAmbiguous;
    if (std::holds_alternative<TargetOutcome::OutOfRange>(outcome.result) ||
        std::holds_alternative<TargetOutcome::Unreliable>(outcome.result)) {
        return kOutOfScope;
    }
    return kInvalidInput;
}

Answer no_value(const Model& model, const Relation& relation, const TargetOutcome& outcome,
                const std::string& target, const Known& known) {
    std::string explanation = explain_no_value(relation.symbols, model, outcome, known.given);
    if (explanation.empty()) explanation = short_explanation(relation, outcome, target);
    return refusal(outcome_code(outcome), relation.name + ": " + explanation, target, known);
}

}  // namespace

Answer solve_formula(const Model& model, const Relation& relation, const RequestInputs& inputs,
                     const std::optional<std::string>& target_text) {
    // Built once up front because both the unknown-input and the unknown-target messages quote it.
    const std::string quantities = quantity_list_text(model, relation);
    Known known;
    for (const auto& [name, value] : inputs) {
        // Inputs are read in their given order, and the first refusal ends the call without an SI
        // list.
        if (auto refused = read_input(model, relation, name, value, quantities, known)) {
            return std::move(*refused);
        }
    }

    std::optional<std::string> target;
    if (target_text) {
        target = resolve_input_name(relation.symbols, model, *target_text);
        if (!target) {
            return error_answer(kInvalidInput, "target '" + *target_text +
                                                   "' is not a quantity of " + relation.key +
                                                   ". It has: " + quantities + ".");
        }
        // The same quantity cannot be both given and asked for.
        if (known.has(*target)) {
            return error_answer(kInvalidInput,
                                *target + " is given as an input and asked for as the target.");
        }
    }

    std::vector<std::string> assumptions = relation.assumptions;
    // Runs before the target is inferred. Without target=, every quantity with a default is filled
    // here, so such a quantity is never inferred as the target.
    apply_defaults(relation, target, known, assumptions);

    std::vector<const Quantity*> missing;
    for (const Quantity& q : relation.symbols) {
        if (!known.has(q.symbol)) missing.push_back(&q);
    }
    // Inference: a single missing quantity becomes the target. Otherwise the lhs becomes the
    // target if it is missing, and if not, the target stays unset and needs_input answers below.
    if (!target) {
        if (missing.size() == 1) {
            target = missing.front()->symbol;
        } else {
            for (const Quantity* q : missing) {
                if (q->symbol == relation.lhs) target = relation.lhs;
            }
        }
    }
    // Every quantity is known, from inputs or defaults, so nothing is left to compute. A given
    // target= always leaves at least itself missing, because defaults skip it.
    if (missing.empty()) {
        return error_answer(kInvalidInput, "every quantity of " + relation.key +
                                               " is given; leave out the one to compute (or pass "
                                               "target=).");
    }
    std::vector<const Quantity*> others;
    for (const Quantity* q : missing) {
        if (q->symbol != target) others.push_back(q);
    }
    // Refuses when no target could be chosen, or when quantities other than the target are still
    // unknown.
    if (!target || !others.empty()) return needs_input(model, relation, target, others);

    const Quantity& target_quantity = quantity_of(relation, *target);
    TargetOutcome outcome = compute_target(relation, *target, known.values);

    bool accepted = false;
    double x = 0.0;
    if (const auto* value = std::get_if<TargetOutcome::Value>(&outcome.result)) {
        x = value->x;
        // Checks the candidate by putting it back into the relation along with the known values.
        Bindings trial = known.values;
        trial.insert_or_assign(*target, x);
        const auto residual = relative_residual(relation, trial);
        if (!residual) {
            // A residual that cannot be evaluated turns the candidate into NoValue, which is
            // explained like any other failure.
            outcome = {TargetOutcome::NoValue{*target}};
        } else {
            // Accepted when the residual is at most 1e-9, or at most four times the error bound
            // that relative_residual reports.
            accepted = residual->residual <= 1e-9 || residual->residual <= 4 * residual->bound;
            // The relative uncertainty is u/|x|; a zero x counts as exact, avoiding a division by
            // zero.
            const double relative = x == 0 ? 0.0 : value->u / std::fabs(x);
            // Only an accepted value from a dimensionally consistent relation is checked here. A
            // relative uncertainty above 1e-5 leaves fewer than about five certain digits, and the
            // answer becomes OUT_OF_SCOPE.
            if (accepted && relation.dimensions_consistent && relative > 1e-5) {
                return too_few_digits(model, relation, target_quantity, x, relative, known);
            }
        }
    }
    if (!std::holds_alternative<TargetOutcome::Value>(outcome.result)) {
        // Covers both an outcome that never had a value and one that just lost its value at the
        // residual check.
        return no_value(model, relation, outcome, *target, known);
    }

    Answer a;
    // A value that fails the check, or that comes from a relation with inconsistent dimensions,
    // gives INTERNAL_ERROR with no value, though the other fields are still filled.
    const bool solved = accepted && relation.dimensions_consistent;
    a.outcome = std::string(solved ? kSolved : kInternalError);
    if (solved) a.value = x;
    a.unit = unit_of(model, target_quantity);
    a.solved_for = *target;
    a.target = *target;
    a.si = known.si_list();
    a.phrase = quantity_meaning(target_quantity);
    a.assumptions = std::move(assumptions);
    // The required situations are added as one extra assumption, each in words and joined by
    // commas.
    if (!relation.requires_list.empty()) {
        std::vector<std::string> situation;
        for (const std::string& r : relation.requires_list) situation.push_back(kind_words(r));
        a.assumptions.push_back("the situation is: " + join(situation, ", "));
    }
    a.name = relation.name;
    a.equation = relation.equation;
    return a;
}

}  // namespace ov
