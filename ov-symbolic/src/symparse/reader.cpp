/*
 * Turns typed expression text into a SymExpr, or into a Failure whose message quotes the text.
 * sympify_text trims and limits the length, and normalise_expression_text rewrites the text.
 * read_normalised then tokenizes, parses one star expression or a top-level tuple, demands that
 * every token is consumed and enforces EXPR_COST_LIMIT before converting. ast_to_sym accepts
 * numbers, pi, e, READER_SYMBOLS, the four operations, bounded powers and one-argument
 * KNOWN_FUNCTIONS calls. A result holding NaN or ComplexInfinity is refused.
 */
#include "symparse/reader.h"

#include <cmath>
#include <utility>

#include "num/float_repr.h"
#include "py/text.h"
#include "sym/canonical_order.h"
#include "sym/evaluate.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "sym/sum_product.h"
#include "symparse/normalise.h"
#include "symparse/parser.h"
#include "symparse/tokens.h"
#include "text/unicode_text.h"

namespace ov {

// Found by exact name with a linear scan. sqrt has no SymFunction kind, and its empty kind sends
// convert_call to sym_sqrt; "ln" and "log" both give Log.
const std::array<KnownFunction, 19> KNOWN_FUNCTIONS = {{
    {"arcsin", SymFunction::Asin}, {"arccos", SymFunction::Acos}, {"arctan", SymFunction::Atan},
    {"sinh", SymFunction::Sinh},   {"cosh", SymFunction::Cosh},   {"tanh", SymFunction::Tanh},
    {"asin", SymFunction::Asin},   {"acos", SymFunction::Acos},   {"atan", SymFunction::Atan},
    {"sqrt", std::nullopt},        {"sin", SymFunction::Sin},     {"cos", SymFunction::Cos},
    {"tan", SymFunction::Tan},     {"sec", SymFunction::Sec},     {"csc", SymFunction::Csc},
    {"cot", SymFunction::Cot},     {"exp", SymFunction::Exp},     {"log", SymFunction::Log},
    {"ln", SymFunction::Log},
}};

// Apart from pi and e, the only names convert_name accepts.
const std::array<std::string_view, 4> READER_SYMBOLS = {"x", "y", "z", "t"};

namespace {

Failure message(std::string text) {
    return {std::move(text)};
}
Checked<SymExpr> value(SymExpr e) {
    return e;
}

Failure cannot_read(std::string_view text) {
    return message("cannot read the expression " + str_repr(text));
}
Failure unsupported(std::string_view text) {
    return message("unsupported syntax in " + str_repr(text));
}

const KnownFunction* known_function(std::string_view name) {
    for (const KnownFunction& f : KNOWN_FUNCTIONS) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

Checked<SymExpr> convert_name(const std::string& name) {
    if (name == "pi") return value(SymExpr::pi());
    if (name == "e") return value(SymExpr::e());
    for (std::string_view s : READER_SYMBOLS) {
        if (name == s) return value(SymExpr::symbol(name));
    }
    return message("unknown name " + str_repr(name) + " (this capability uses x, y, z, t)");
}

Checked<SymExpr> convert_binop(const ParseNode& node, std::string_view text) {
    // Both operands are converted before the operator is examined, and division fails when the
    // converted divisor is zero. The default branch handles power: a symbol-free exponent must
    // evaluate to magnitude at most 64, so "x**65" fails while "x**64" and "x**y" pass.
    OV_TRY(a, ast_to_sym(*node.children[0], text));
    OV_TRY(b, ast_to_sym(*node.children[1], text));
    switch (node.op) {
        case '+':
            return value(sym_add_pair(std::move(a), std::move(b)));
        case '-':
            return value(sym_sub_pair(std::move(a), std::move(b)));
        case '*':
            return value(sym_mul_pair(std::move(a), std::move(b)));
        case '/':
            if (b.is_zero()) return message("division by zero in the expression");
            return value(sym_div(std::move(a), std::move(b)));
        default: {
            const auto magnitude = symbol_free_magnitude(b);
            if (magnitude && *magnitude > 64) return message("exponents are limited to 64 in size");
            return value(sym_pow(std::move(a), std::move(b)));
        }
    }
}

Checked<SymExpr> convert_call(const ParseNode& node, std::string_view text) {
    const KnownFunction* f = known_function(node.name);
    // Requires exactly one positional argument and no keywords, so "sin(x, y)" and "log(x,
    // base=2)" are both unsupported.
    if (f == nullptr || node.children.size() != 1 || node.cost != 0) return unsupported(text);
    OV_TRY(argument, ast_to_sym(*node.children[0], text));
    if (!f->kind) return value(sym_sqrt(std::move(argument)));
    return value(sym_function(*f->kind, std::move(argument)));
}

// Steps after normalisation: tokens, one star expression (a top-level tuple is costed but not
// converted), the cost limit, conversion and the final definedness check.
Checked<SymExpr> read_normalised(const std::string& normalised, std::string_view text) {
    // A token list that starts with End holds nothing to read, so it fails like a tokenizer error.
    auto tokens = tokenize_expr(normalised);
    if (!tokens || (*tokens)[0].kind == ExprTokenKind::End) return cannot_read(text);
    TokenCursor cursor(*tokens);
    ParseNodePtr tree = parse_star_expression(cursor);
    if (!tree) return cannot_read(text);
    // A top-level tuple such as "x, y" is costed like a parenthesised one, Other(6), so it meets
    // the cost limit before conversion refuses it. A trailing comma stops the loop at End.
    if (cursor.next_is_op(",")) {
        std::uint64_t sum = node_cost(*tree);
        while (cursor.next_is_op(",")) {
            cursor.advance();
            if (cursor.at_end()) break;
            ParseNodePtr element = parse_star_expression(cursor);
            if (!element) return cannot_read(text);
            sum += node_cost(*element);
        }
        tree = ParseNode::make_other(sum + 2);
    }
    if (!cursor.at_end()) return cannot_read(text);
    // Checked on the whole tree before conversion, so an oversized unsupported construct reports
    // complexity rather than unsupported syntax.
    if (node_cost(*tree) >= EXPR_COST_LIMIT) return message("the expression is too complex");
    OV_TRY(converted, ast_to_sym(*tree, text));
    if (contains_undefined(converted)) return message("the expression is undefined");
    return std::move(converted);
}

}  // namespace

Checked<SymExpr> ast_to_sym(const ParseNode& node, std::string_view text) {
    // Float goes through float_to_decimal_rational, so a non-finite value is unsupported. Constant
    // covers booleans, None, strings, "..." and imaginary literals, and like Other it is
    // unsupported.
    switch (node.kind) {
        case ParseKind::Int:
            return value(SymExpr::number(mpq_class(node.int_value)));
        case ParseKind::Float: {
            auto q = float_to_decimal_rational(node.float_value);
            if (!q) return unsupported(text);
            return value(SymExpr::number(std::move(*q)));
        }
        case ParseKind::Name:
            return convert_name(node.name);
        case ParseKind::BinOp:
            return convert_binop(node, text);
        case ParseKind::Unary: {
            OV_TRY(operand, ast_to_sym(*node.children[0], text));
            if (node.op == '+') return std::move(operand);
            return value(sym_neg(std::move(operand)));
        }
        case ParseKind::Call:
            return convert_call(node, text);
        case ParseKind::Constant:
        case ParseKind::Other:
            break;
    }
    return unsupported(text);
}

Checked<SymExpr> sympify_text(std::string_view text) {
    const std::string_view trimmed = trim_white_space(text);
    // Counts code points of the untrimmed text, so surrounding whitespace counts toward
    // EXPR_CHAR_LIMIT.
    if (trimmed.empty() || count_code_points(text) > EXPR_CHAR_LIMIT) {
        return message("the expression is missing or too long");
    }
    return read_normalised(normalise_expression_text(trimmed), text);
}

std::optional<mpq_class> float_to_decimal_rational(double x) {
    // Scales the digits of the decimal text. For "1.25e-3" the digits are 125 with 2 fraction
    // digits and exponent -3, so k = -5 and the result is 125/100000, canonicalized to 1/800.
    // Exponents over 7 digits and |k| over 100000 are refused, bounding the long arithmetic and
    // the power computed.
    if (!std::isfinite(x)) return std::nullopt;
    const std::string text = float_repr(x);
    std::string_view s = trim_white_space(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    const std::size_t e = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, e);
    std::string digits;
    long fraction_digits = 0;
    bool seen_point = false;
    for (char c : mantissa) {
        if (c == '.') {
            if (seen_point) return std::nullopt;
            seen_point = true;
        } else if (c >= '0' && c <= '9') {
            digits += c;
            if (seen_point) ++fraction_digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view ex = s.substr(e + 1);
        bool ex_negative = false;
        if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) {
            ex_negative = ex[0] == '-';
            ex.remove_prefix(1);
        }
        if (ex.empty() || ex.size() > 7) return std::nullopt;
        for (char c : ex) {
            if (c < '0' || c > '9') return std::nullopt;
            exponent = exponent * 10 + (c - '0');
        }
        if (ex_negative) exponent = -exponent;
    }
    const long k = exponent - fraction_digits;
    if (k < -100000 || k > 100000) return std::nullopt;
    mpz_class d(digits, 10);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    mpq_class q = k < 0 ? mpq_class(d, scale) : mpq_class(d * scale);
    q.canonicalize();
    return negative ? mpq_class(-q) : q;
}

bool contains_undefined(const SymExpr& e) {
    // Searches the items of Add and Mul, both sides of Pow and a Function's argument; every other
    // kind counts as defined.
    switch (e.kind()) {
        case SymKind::ComplexInfinity:
        case SymKind::NaN:
            return true;
        case SymKind::Add:
        case SymKind::Mul:
            for (const SymExpr& child : e.items()) {
                if (contains_undefined(child)) return true;
            }
            return false;
        case SymKind::Pow:
            return contains_undefined(e.base()) || contains_undefined(e.exponent());
        case SymKind::Function:
            return contains_undefined(e.argument());
        default:
            return false;
    }
}

std::optional<double> symbol_free_magnitude(const SymExpr& e) {
    // Empty for an expression with symbols or a failed evaluation; otherwise the absolute value
    // that convert_binop checks against its exponent limit.
    if (!has_no_symbols(e)) return std::nullopt;
    const EvalOutcome r = sym_to_f64(e, NO_SYMBOLS);
    if (!r.ok()) return std::nullopt;
    return std::fabs(r.value());
}

}  // namespace ov
