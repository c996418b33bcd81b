#pragma once
// The parse tree of an expression. It keeps structure only for what becomes a SymExpr (numbers,
// names, + - * / **, unary signs, calls of a plain name); every other construct is an Other node
// that remembers only its cost, so the reader can refuse it as too complex or unsupported.
#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

enum class ParseKind : std::uint8_t { Int, Float, Constant, Name, BinOp, Unary, Call, Other };

struct ParseNode;
using ParseNodePtr = std::unique_ptr<ParseNode>;

struct ParseNode {
    ParseKind kind;
    mpz_class int_value;                 // Int
    double float_value = 0;              // Float
    std::string name;                    // Name; the callee of a Call
    char op = 0;                         // BinOp: '+', '-', '*', '/', '^' (power); Unary: '+', '-'
    std::vector<ParseNodePtr> children;  // BinOp: left, right; Unary: operand; Call: arguments
    std::uint64_t cost = 0;              // Call: the keyword cost; Other: its cost

    static ParseNodePtr make_int(mpz_class v);
    static ParseNodePtr make_float(double v);
    static ParseNodePtr make_constant();
    static ParseNodePtr make_name(std::string_view n);
    static ParseNodePtr make_binop(ParseNodePtr left, ParseNodePtr right, char op);
    static ParseNodePtr make_unary(ParseNodePtr operand, char op);
    static ParseNodePtr make_call(std::string_view callee, std::vector<ParseNodePtr> args,
                                  std::uint64_t keyword_cost);
    static ParseNodePtr make_other(std::uint64_t cost);
};

// The complexity measure behind the reader's limit: 1 for a literal, 2 for a name, operands + 2
// for an operator or sign, 3 + arguments + keyword cost for a call, an Other's own cost.
std::uint64_t node_cost(const ParseNode& node);

}  // namespace ov
