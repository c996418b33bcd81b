/*
 * Turns JSON node objects into formula trees by recursive descent. read_node picks the variant
 * from the first recognised key, list-valued nodes read their elements through read_list, and the
 * first failing element's message is passed up unchanged. A depth counter starts at 0 for each
 * root and grows by one for each sum, product, power or call, so every path through the tree is
 * bounded. Numbers under "n" must be finite, while elements of "q" and "c" fall back to defaults.
 */
#include "expr/read_expr.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace ov {

namespace {

using NodeResult = Checked<ExprNode>;
using ListResult = Checked<std::vector<ExprNode>>;

// Declared ahead because read_list and read_node call each other.
NodeResult read_node(const JsonValue& value, int depth);

ListResult read_list(std::span<const JsonValue> values, int depth) {
    std::vector<ExprNode> nodes;
    nodes.reserve(values.size());
    for (const JsonValue& value : values) {
        // Elements keep the depth given here; callers pass their already incremented depth.
        NodeResult node = read_node(value, depth);
        if (!node) return std::move(node).error();
        nodes.push_back(std::move(node).value());
    }
    return nodes;
}

// A number element of "q" or "c": anything that is not a finite number takes the fallback.
double finite_or(const JsonValue& value, double fallback) {
    // read_rational passes 0 as the fallback for p and 1 for q, so {"q": [null, 3]} reads as 0 /
    // 3.
    if (!value.is_number()) return fallback;
    const double x = value.as_double();
    return std::isfinite(x) ? x : fallback;
}

NodeResult read_number(const JsonValue& value) {
    if (!value.is_number()) return Failure{"bad number"};
    const double x = value.as_double();
    if (!std::isfinite(x)) return Failure{"bad number"};
    return expr_num(x);
}

NodeResult read_constant(const std::string& name) {
    if (name == "e") return expr_num(std::numbers::e);
    if (name == "pi") return expr_num(std::numbers::pi);
    return Failure{"unknown constant " + name};
}

// Valid data always gives both elements; a short array is refused rather than read past its end.
NodeResult read_rational(const JsonArray& items) {
    if (items.size() < 2) return Failure{"bad number"};
    return expr_rational(finite_or(items[0], 0.0), finite_or(items[1], 1.0));
}

NodeResult read_complex(const JsonValue& value) {
    if (!value.is_array() || value.size() < 2) return Failure{"bad complex"};
    const JsonArray& items = value.as_array();
    return expr_complex(finite_or(items[0], 0.0), finite_or(items[1], 0.0));
}

NodeResult read_power(const JsonValue& value, int depth) {
    if (!value.is_array()) return Failure{"bad list"};
    // Every element is read, so an error in a dropped leading element still fails the power; for
    // example, [a, b, c] gives b^c.
    ListResult parts = read_list(value.as_array(), depth);
    if (!parts) return std::move(parts).error();
    std::vector<ExprNode>& nodes = parts.value();
    if (nodes.size() < 2) return Failure{"bad power"};
    // The last two nodes are base and exponent; any earlier ones are read and dropped.
    ExprNode exponent = std::move(nodes.back());
    ExprNode base = std::move(nodes[nodes.size() - 2]);
    return expr_pow(std::move(base), std::move(exponent));
}

// The branch of a two-argument LambertW, given as {"n": 0} or {"n": -1}.
Checked<ExprFunction> read_lambert_w_kind(const JsonValue& arguments) {
    if (!arguments.is_array() || arguments.size() < 1 || arguments.size() > 2) {
        return Failure{"bad LambertW arguments"};
    }
    if (arguments.size() == 1) return ExprFunction::LambertW;
    const JsonValue* branch = arguments.item(1)->find("n");
    if (branch == nullptr || !branch->is_number()) return Failure{"bad LambertW branch"};
    const double k = branch->as_double();
    // {"n": 0} selects W0 and {"n": -1} selects W-1; any other number, such as 1, is refused with
    // its text.
    if (k == 0) return ExprFunction::LambertW;
    if (k == -1) return ExprFunction::LambertWLower;
    return Failure{"unsupported LambertW branch " + branch->number_text()};
}

NodeResult read_call(const JsonValue& name, const JsonValue& arguments, int depth) {
    const std::string empty;
    const std::string& text = name.is_string() ? name.as_string() : empty;
    std::optional<ExprFunction> function = expr_function_from_name(text);
    if (!function) return Failure{"unsupported function " + text};
    // Only the name "LambertW" reaches here. The branch is checked before the arguments are read,
    // and the branch object is then still read as a node and kept as a second argument.
    if (*function == ExprFunction::LambertW) {
        Checked<ExprFunction> kind = read_lambert_w_kind(arguments);
        if (!kind) return std::move(kind).error();
        function = *kind;
    }
    if (!arguments.is_array()) return Failure{"bad list"};
    ListResult args = read_list(arguments.as_array(), depth);
    if (!args) return std::move(args).error();
    // A call uses its first argument; valid data never has none.
    if (args->empty()) return Failure{"bad list"};
    return expr_call(*function, std::move(args).value());
}

NodeResult read_node(const JsonValue& value, int depth) {
    if (!value.is_object()) return Failure{"an expression node must be an object"};
    // Roots start at depth 0, so any node 256 levels below its root is refused.
    if (depth >= kMaxExprDepth) return Failure{"an expression is nested too deeply"};
    const int inner = depth + 1;
    if (const JsonValue* n = value.find("n")) return read_number(*n);
    // The "k" and "q" keys claim the node only when their value has the right JSON type; otherwise
    // later keys are tried. By contrast, "n", "c" and "s" fail outright on a wrong type.
    if (const JsonValue* k = value.find("k"); k && k->is_string()) {
        return read_constant(k->as_string());
    }
    if (const JsonValue* q = value.find("q"); q && q->is_array()) {
        return read_rational(q->as_array());
    }
    if (const JsonValue* c = value.find("c")) return read_complex(*c);
    if (const JsonValue* s = value.find("s")) {
        if (!s->is_string()) return Failure{"bad symbol"};
        return expr_symbol(s->as_string());
    }
    if (const JsonValue* terms = value.find("+")) {
        if (!terms->is_array()) return Failure{"bad list"};
        ListResult list = read_list(terms->as_array(), inner);
        if (!list) return std::move(list).error();
        return expr_sum(std::move(list).value());
    }
    if (const JsonValue* factors = value.find("*")) {
        if (!factors->is_array()) return Failure{"bad list"};
        ListResult list = read_list(factors->as_array(), inner);
        if (!list) return std::move(list).error();
        return expr_product(std::move(list).value());
    }
    if (const JsonValue* parts = value.find("^")) return read_power(*parts, inner);
    const JsonValue* name = value.find("f");
    const JsonValue* arguments = value.find("a");
    // A call needs both "f" and "a"; an object with only one of them, or with no recognised key,
    // is unknown.
    if (name && arguments) return read_call(*name, *arguments, inner);
    return Failure{"unknown expression node"};
}

}  // namespace

Checked<ExprNode> read_expr_node(const JsonValue& value) {
    return read_node(value, 0);
}

Checked<std::vector<ExprNode>> read_expr_list(std::span<const JsonValue> values) {
    // Each element is read as a root at depth 0.
    return read_list(values, 0);
}

}  // namespace ov
