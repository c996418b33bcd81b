#pragma once
// The in-memory model: what `load_pack` reads from a model data pack, what the model component
// publishes (with its native hook set) and what `solve`, the question reader and the figure
// builder borrow read-only afterwards. A caller may also fill one by hand.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coerce/input_spec.h"
#include "json/json_value.h"
#include "lib/string_map.h"
#include "pack/native_hook.h"
#include "units/dim.h"

namespace ov {

struct ExprNode;  // a formula tree (expr/expr_node.h); the records hold them read-only
using ExprPtr = std::shared_ptr<const ExprNode>;

struct OutputSpec {
    std::string symbol;
    DeclaredKind kind;
    std::string meaning;
    ExprPtr expr;  // evaluated only for a capability that is not native; may be null
};

// How a condition's value compares with zero: ">", "<", ">=", "<=", "!="; any other text (such
// as "==") is Never, a condition that never holds.
enum class ConditionOp : std::uint8_t { Greater, Less, GreaterEqual, LessEqual, NotEqual, Never };
ConditionOp read_condition_op(std::string_view text);
using DeclaredOp = TaggedText<ConditionOp, read_condition_op>;

struct Condition {
    std::string text;
    ExprPtr diff;
    DeclaredOp op;
};

struct Equation {
    ExprPtr lhs;
    ExprPtr rhs;
};

// One procedure capability.
struct Capability {
    std::string key;
    std::string name;
    std::string method;
    std::string primary;
    std::vector<InputSpec> inputs;
    std::vector<OutputSpec> outputs;
    std::vector<Condition> conditions;
    std::vector<Equation> equations;
    std::vector<std::string> assumptions;
    std::string structured_example;
    bool native = false;
    std::string topic;
    std::vector<std::string> keywords;
    std::vector<std::string> templates;
    std::vector<std::string> questions;
};

struct Kind {
    std::string name;
    std::string unit;  // SI unit text, "1" for a dimensionless kind
    Dim dim;
    bool difference = false;  // a temperature difference: converts without the Celsius offset
};

struct Label {
    std::string kind;
    std::string variant;
};

struct QuantityDefault {
    double value = 0.0;
    std::string unit;
    std::optional<std::string> assumption;
    std::vector<std::string> unless;
};

// One symbol of a relation.
struct Quantity {
    std::string symbol;
    std::string kind;
    std::string role = "plain";
    std::string sign = "any";  // "any", "nonnegative" or "positive"
    std::string desc;
    std::optional<QuantityDefault> default_value;
};

// One explicit solution of a relation for one quantity.
struct SolvedForm {
    ExprPtr form;
    ExprPtr alt;  // may be null
    std::vector<ExprPtr> variants;
    std::vector<ExprPtr> terms;
    std::vector<ExprPtr> bounded_terms;
};

// One formula capability.
struct Relation {
    std::string key;
    std::string name;
    std::string equation;
    std::string lhs;
    std::vector<Quantity> symbols;
    StringMap<std::vector<SolvedForm>> forms;
    std::vector<std::string> assumptions;
    std::vector<std::string> requires_list;  // the pack's "requires"
    std::vector<std::string> excludes;
    bool dimensions_consistent = false;
    std::vector<ExprPtr> residual_terms;
    std::vector<ExprPtr> residual_bounded;
    std::string family;
    std::vector<std::string> examples;
};

struct Model {
    std::string model;
    std::string distribution;
    std::string version;
    std::vector<Relation> formulas;
    std::vector<Capability> procedures;
    std::vector<JsonValue> forms;
    JsonValue terms;
    StringMap<Kind> kinds;
    StringMap<Label> labels;
    NativeHook native_hook = nullptr;
};

// Look-ups by key: the first procedure or relation with that key, a kind or a label; null when
// absent.
const Capability* find_procedure(const Model& model, std::string_view key);
const Relation* find_formula(const Model& model, std::string_view key);
const Kind* find_kind(const Model& model, std::string_view name);
const Label* find_label(const Model& model, std::string_view phrase);

}  // namespace ov
