/*
 * Dispatches a request key to a procedure capability, then to a formula relation, and otherwise to
 * an unknown-capability error. For a procedure, solve_capability reads each input, keeping the SI
 * numbers in an ordered list and every typed value in a keyword map. It then checks for missing
 * inputs, whole numbers and the capability's conditions in that order, and finally calls the
 * native hook or the tree solver. solve applies with_fixed_texts to that lean answer.
 */
#include "engine/solve.h"

#include <cmath>

#include "engine/formula_path.h"
#include "engine/read_input.h"
#include "engine/tree_path.h"
#include "pack/model.h"

namespace ov {
namespace {

LeanAnswer solve_capability(const Model& model, const Capability& capability,
                            const RequestInputs& inputs);

Answer unknown_capability(std::string_view key) {
    return error_answer(kInvalidInput, "unknown capability '" + std::string(key) + "'");
}

const InputSpec* find_input(const Capability& capability, std::string_view symbol) {
    for (const InputSpec& spec : capability.inputs) {
        if (spec.symbol == symbol) return &spec;
    }
    return nullptr;
}

// The message lists every declared input with its meaning, so the caller can see the valid names.
Answer undeclared_input(const Capability& capability, std::string_view name) {
    std::string message =
        "'" + std::string(name) + "' is not an input of " + capability.key + ". It takes: ";
    for (std::size_t i = 0; i < capability.inputs.size(); ++i) {
        if (i) message += ", ";
        message += capability.inputs[i].symbol + " (" + capability.inputs[i].meaning + ")";
    }
    message += '.';
    return error_answer(kInvalidInput, std::move(message));
}

// The number table and the SI list in one: one entry per name in the order of first arrival,
// holding the name's latest value.
void record_number(SiList& numbers, const std::string& name, double value) {
    // A repeated name keeps its first position but takes the latest value. If "t" is given as 1
    // and then as 2, the list holds one entry, t=2.
    for (auto& [symbol, si] : numbers) {
        if (symbol == name) {
            si = value;
            return;
        }
    }
    numbers.emplace_back(name, value);
}

std::optional<Answer> missing_inputs(const Capability& capability, const KeywordMap& given) {
    // Every given name is a declared one, each once: as many as declared means none is missing.
    if (given.size() == capability.inputs.size()) return std::nullopt;
    // Only required inputs that were not given are listed. When every absent input is optional,
    // nothing is reported.
    std::string symbols;
    std::string meanings;
    for (const InputSpec& spec : capability.inputs) {
        if (!spec.required || given.contains(spec.symbol)) continue;
        if (!symbols.empty()) {
            symbols += ", ";
            meanings += "; ";
        }
        symbols += spec.symbol;
        meanings += spec.meaning;
    }
    if (symbols.empty()) return std::nullopt;
    return error_answer(kNeedsInput, capability.key + " needs " + symbols + " (" + meanings +
                                         "). Example: " + capability.structured_example + ".");
}

std::optional<Answer> check_whole_numbers(const Capability& capability, const SiList& numbers) {
    for (const InputSpec& spec : capability.inputs) {
        // Only inputs of kind Integer are checked, against their SI value; 2.5 is refused and 3.0
        // passes.
        if (!(spec.kind == KindName::Integer)) continue;
        for (const auto& [symbol, value] : numbers) {
            // NaN is refused; an infinity equals its own truncation and passes.
            if (symbol == spec.symbol && !(std::trunc(value) == value)) {
                return invalid_input_answer(capability, numbers,
                                            spec.symbol + " must be a whole number");
            }
        }
    }
    return std::nullopt;
}

LeanAnswer call_native_hook(const Model& model, const Capability& capability,
                            const KeywordMap& inputs, SiList si) {
    // A native capability with no hook installed answers with an internal error.
    if (!model.native_hook) return {internal_error_answer()};
    NativeOutcome outcome = model.native_hook(capability.key, inputs);
    if (auto* invalid = std::get_if<NativeOutcome::Invalid>(&outcome.result)) {
        return {invalid_input_answer(capability, std::move(si), invalid->message)};
    }
    auto* computed = std::get_if<NativeOutcome::Computed>(&outcome.result);
    // An outcome that is neither Invalid nor Computed also answers with an internal error.
    if (!computed) return {internal_error_answer()};
    auto values = outputs_to_answer_values(std::move(computed->outputs), capability, model);
    return solved_answer_leaving_texts(model, capability, std::move(values), computed->residual,
                                       std::move(si));
}

}  // namespace

Answer solve(const Model& model, std::string_view key, const RequestInputs& inputs,
             const std::optional<std::string>& target) {
    return with_fixed_texts(solve_leaving_texts(model, key, inputs, target));
}

LeanAnswer solve_leaving_texts(const Model& model, std::string_view key,
                               const RequestInputs& inputs,
                               const std::optional<std::string>& target) {
    // Procedures are looked up before formulas, so a key found as both is solved as a procedure.
    // Only the formula path uses `target`.
    if (const Capability* capability = find_procedure(model, key)) {
        return solve_capability(model, *capability, inputs);
    }
    if (const Relation* relation = find_formula(model, key)) {
        return {solve_formula(model, *relation, inputs, target)};
    }
    return {unknown_capability(key)};
}

namespace {

// One procedure capability, found by its key.
LeanAnswer solve_capability(const Model& model, const Capability& capability,
                            const RequestInputs& inputs) {
    SiList numbers;
    KeywordMap keywords;
    numbers.reserve(inputs.size());
    keywords.reserve(inputs.size());
    for (const auto& [name, value] : inputs) {
        const InputSpec* spec = find_input(capability, name);
        // The first undeclared name stops the whole request.
        if (!spec) return {undeclared_input(capability, name)};
        Checked<TypedInput> read = read_input_value(*spec, model.kinds, capability.native, value);
        if (!read) return {error_answer(kInvalidInput, read.message())};
        // Only Number results enter the SI list, while every read value goes into the keyword map.
        // The missing-input count therefore relies on the keyword map.
        if (read->tag() == TypedInput::Tag::Number) record_number(numbers, name, read->as_number());
        keywords.insert_or_assign(name, std::move(read).value());
    }

    // The checks run in this order, so only the first failing one is reported.
    if (auto missing = missing_inputs(capability, keywords)) return {std::move(*missing)};
    if (auto refused = check_whole_numbers(capability, numbers)) return {std::move(*refused)};
    if (auto refused = check_conditions(capability, numbers)) return {std::move(*refused)};
    // The native hook receives the keyword map and the SI list, while the tree solver receives
    // only the SI list.
    if (capability.native) return call_native_hook(model, capability, keywords, std::move(numbers));
    return {solve_from_trees(model, capability, std::move(numbers))};
}

}  // namespace

}  // namespace ov
