/*
 * Builds parse nodes and measures them. Each factory allocates a node of one kind, fills only the
 * fields that kind uses and takes ownership of any children. node_cost walks the tree recursively,
 * adding a fixed charge per node to its children's costs.
 */
#include "symparse/parse_node.h"

#include <utility>

namespace ov {

namespace {
ParseNodePtr node(ParseKind kind) {
    auto n = std::make_unique<ParseNode>();
    n->kind = kind;
    return n;
}
}  // namespace

ParseNodePtr ParseNode::make_int(mpz_class v) {
    auto n = node(ParseKind::Int);
    n->int_value = std::move(v);
    return n;
}

ParseNodePtr ParseNode::make_float(double v) {
    auto n = node(ParseKind::Float);
    n->float_value = v;
    return n;
}

ParseNodePtr ParseNode::make_constant() {
    return node(ParseKind::Constant);
}

ParseNodePtr ParseNode::make_name(std::string_view name) {
    auto n = node(ParseKind::Name);
    n->name = std::string(name);
    return n;
}

ParseNodePtr ParseNode::make_binop(ParseNodePtr left, ParseNodePtr right, char op) {
    auto n = node(ParseKind::BinOp);
    n->children.push_back(std::move(left));
    n->children.push_back(std::move(right));
    n->op = op;
    return n;
}

ParseNodePtr ParseNode::make_unary(ParseNodePtr operand, char op) {
    auto n = node(ParseKind::Unary);
    n->children.push_back(std::move(operand));
    n->op = op;
    return n;
}

// Keyword arguments keep no nodes; only their summed cost is stored, and node_cost adds it to the
// call's cost.
ParseNodePtr ParseNode::make_call(std::string_view callee, std::vector<ParseNodePtr> args,
                                  std::uint64_t keyword_cost) {
    auto n = node(ParseKind::Call);
    n->name = std::string(callee);
    n->children = std::move(args);
    n->cost = keyword_cost;
    return n;
}

ParseNodePtr ParseNode::make_other(std::uint64_t cost) {
    auto n = node(ParseKind::Other);
    n->cost = cost;
    return n;
}

// For "sin(x) + 1", the name costs 2, the call 3 + 0 + 2 = 5, the literal 1, and the sum 5 + 1 + 2
// = 8. This relies on BinOp having two children and Unary one, as the factories build them.
std::uint64_t node_cost(const ParseNode& node) {
    switch (node.kind) {
        case ParseKind::Int:
        case ParseKind::Float:
        case ParseKind::Constant:
            return 1;
        case ParseKind::Name:
            return 2;
        case ParseKind::BinOp:
            return node_cost(*node.children[0]) + node_cost(*node.children[1]) + 2;
        case ParseKind::Unary:
            return node_cost(*node.children[0]) + 2;
        case ParseKind::Call: {
            std::uint64_t sum = 3 + node.cost;
            for (const ParseNodePtr& arg : node.children) sum += node_cost(*arg);
            return sum;
        }
        case ParseKind::Other:
            return node.cost;
    }
    return 0;
}

}  // namespace ov
