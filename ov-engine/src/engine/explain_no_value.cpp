/*
 * Turns a target-solver outcome that carries no usable value into one English sentence about the
 * quantity that outcome concerns. explain_no_value takes the symbol from subject and looks it up
 * among the relation's quantities. It then gathers that quantity's meaning and unit suffix into an
 * About, and Explainer, a visitor with one overload per TargetOutcome alternative, builds the
 * text. An empty or unknown symbol, a Value, or a SignRejected with no values gives the empty
 * text, and the caller puts a shorter sentence in its place.
 */
#include "engine/explain_no_value.h"

#include <cmath>

#include "engine/quantity_reading.h"
#include "num/format_number.h"
#include "pack/model.h"

namespace ov {

namespace {

// The closing sentence shared by the explanations where the inputs contradict one another:
// SignRejected, NoValue and ImpossibleSign.
constexpr const char* kCannotAllHold =
    "These inputs cannot all hold at once: check each value and its unit.";

// A linear search where the first quantity with the symbol wins; null when no quantity has it.
const Quantity* find_quantity(const std::vector<Quantity>& quantities, std::string_view symbol) {
    for (const Quantity& q : quantities) {
        if (q.symbol == symbol) return &q;
    }
    return nullptr;
}

// The sign rule in words, for "must be ...". Any sign text other than these two reads as "valid".
std::string requirement(const Quantity& quantity) {
    if (quantity.sign == "positive") return "greater than zero";
    if (quantity.sign == "nonnegative") return "zero or more";
    return "valid";
}

// A decimal exponent rounded down, printed without decimals.
std::string exponent_text(double e) {
    // Flooring first means an exponent of 308.7 prints as 308, and -3.2 prints as -4.
    return format_number(std::floor(e), 17);
}

// Everything an explanation says about its quantity.
struct About {
    const Quantity& quantity;
    std::string meaning;
    std::string suffix;

    // The meaning, then the symbol in parentheses, as in "flow rate (Q)".
    std::string named() const { return meaning + " (" + quantity.symbol + ")"; }
    // The value formatted with 4 as format_number's digit count, then the unit suffix, which is
    // empty or a space and the kind's SI unit.
    std::string value_text(double v) const { return format_number(v, 4) + suffix; }
};

struct Explainer {
    const About& about;
    const GivenTexts& given;

    std::string operator()(const TargetOutcome::InputSignViolation& o) const {
        // Prefers the text the input was given as (its own number and unit, or "default: ..."), so
        // the user sees what they typed. The SI value with the SI unit is used only when the
        // symbol has no given text.
        const auto shown = given.find(about.quantity.symbol);
        const std::string value = shown != given.end() ? shown->second : about.value_text(o.value);
        return about.named() + " must be " + requirement(about.quantity) +
               ", but it was given as " + value + ". Check this input.";
    }
    std::string operator()(const TargetOutcome::SignRejected& o) const {
        // With no candidate value there is nothing to quote, so the empty text makes the caller
        // use its short sentence.
        if (o.values.empty()) return {};
        return "with these inputs, " + about.named() + " would come out as " +
               about.value_text(o.values.front()) + ", which is impossible: it must be " +
               requirement(about.quantity) + ". " + kCannotAllHold;
    }
    std::string operator()(const TargetOutcome::NoValue&) const {
        return "with these inputs, no real value of " + about.named() +
               " satisfies the formula (it would need, for example, the square root or logarithm "
               "of a negative number, or a division by zero). " +
               kCannotAllHold;
    }
    std::string operator()(const TargetOutcome::Several& o) const {
        std::string values;
        for (std::size_t i = 0; i < o.values.size(); ++i) {
            if (i) values += ", ";
            values += about.value_text(o.values[i]);
        }
        return "these inputs allow " + std::to_string(o.values.size()) + " values of " +
               about.named() + ": " + values +
               ". The formula alone cannot choose between them; use a capability or a condition "
               "that tells them apart.";
    }
    std::string operator()(const TargetOutcome::OutOfRange& o) const {
        const std::string at = "with these inputs, " + about.named() + " comes out at about 1e" +
                               exponent_text(o.exponent) + about.suffix;
        // A negative exponent means the result underflows towards zero; any other exponent means
        // it overflows.
        if (o.exponent < 0) {
            return at +
                   ", smaller than the smallest number this program can represent (about "
                   "1e-308): it is effectively zero.";
        }
        return at + ", larger than the largest number this program can represent (about 1e308).";
    }
    std::string operator()(const TargetOutcome::Unreliable&) const {
        return "with these inputs " + about.named() +
               " cannot be computed reliably: nearly equal quantities cancel in the formula and "
               "no digit of the result survives in double precision. Check each value and its "
               "unit.";
    }
    std::string operator()(const TargetOutcome::ImpossibleSign& o) const {
        return "with these inputs, " + about.named() + " would come out at about " +
               (o.sign < 0 ? "-" : "") + "1e" + exponent_text(o.exponent) + about.suffix +
               ", which is impossible: it must be " + requirement(about.quantity) + ". " +
               kCannotAllHold;
    }
    std::string operator()(const TargetOutcome::Value&) const { return {}; }
};

// The symbol of the quantity an outcome is about.
std::string_view subject(const TargetOutcome& outcome) {
    // InputSignViolation names the offending input in `symbol`, and every other alternative except
    // Value names the target in `target`. Value gives the empty view, which explain_no_value
    // treats as nothing to explain.
    return std::visit(
        [](const auto& o) -> std::string_view {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TargetOutcome::InputSignViolation>) {
                return o.symbol;
            } else if constexpr (std::is_same_v<T, TargetOutcome::Value>) {
                return {};
            } else {
                return o.target;
            }
        },
        outcome.result);
}

}  // namespace

std::string quantity_meaning(const Quantity& quantity) {
    return quantity.desc.empty() ? kind_words(quantity.kind) : quantity.desc;
}

std::string unit_suffix(const Model& model, const Quantity& quantity) {
    const Kind* kind = find_kind(model, quantity.kind);
    if (kind == nullptr || kind->unit.empty() || kind->unit == "1") return {};
    return " " + kind->unit;
}

std::string explain_no_value(const std::vector<Quantity>& quantities, const Model& model,
                             const TargetOutcome& outcome, const GivenTexts& given) {
    const std::string_view symbol = subject(outcome);
    // An empty symbol skips the lookup, so the result is null and the text is empty.
    const Quantity* quantity = symbol.empty() ? nullptr : find_quantity(quantities, symbol);
    if (quantity == nullptr) return {};
    const About about{*quantity, quantity_meaning(*quantity), unit_suffix(model, *quantity)};
    return std::visit(Explainer{about, given}, outcome.result);
}

}  // namespace ov
