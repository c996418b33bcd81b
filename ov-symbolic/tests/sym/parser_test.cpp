/*
 * Tests of the expression tokenizer and parser: tokenize_expr turns text into tokens ending in
 * End, a TokenCursor walks them, and parse_star_expression builds a ParseNode tree. The helper
 * describe prints a tree as one string, with constructs outside the arithmetic subset shown only
 * as Other and a number, so each grammar case compares a single string. Separate tests cover
 * node_cost, reading number literals on their own, and how deep nesting behaves.
 */
#include "symparse/parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "symparse/tokens.h"

namespace ov {
namespace {

// Prints a node recursively: a BinOp as left, right and operator, a Unary as operand and operator,
// a Call as name and arguments, and an Other only by its cost field. The inside of an Other node
// is therefore never compared.
std::string describe(const ParseNode& n) {
    switch (n.kind) {
        case ParseKind::Int:
            return n.int_value.get_str();
        case ParseKind::Float:
            return "Float " + std::to_string(n.float_value);
        case ParseKind::Constant:
            return "Constant";
        case ParseKind::Name:
            return n.name;
        case ParseKind::BinOp:
            // children[0] and children[1] are dereferenced without checks, so a BinOp must carry
            // two children and a Unary at least one.
            return "BinOp(" + describe(*n.children[0]) + ", " + describe(*n.children[1]) + ", " +
                   n.op + ")";
        case ParseKind::Unary:
            return "Unary(" + describe(*n.children[0]) + ", " + n.op + ")";
        case ParseKind::Call: {
            std::string out = "Call(" + n.name;
            for (const auto& a : n.children) out += ", " + describe(*a);
            return out + "; keywords " + std::to_string(n.cost) + ")";
        }
        case ParseKind::Other:
            return "Other(" + std::to_string(n.cost) + ")";
    }
    // Reached only if kind holds a value outside the enumerators, since every case returns.
    return "?";
}

// The tree of a whole text, or "fails"; "stops early" when the parse ends before End.
std::string parse(const std::string& text) {
    auto tokens = tokenize_expr(text);
    if (!tokens) return "no tokens";
    TokenCursor cursor(*tokens);
    ParseNodePtr node = parse_star_expression(cursor);
    if (!node) return "fails";
    // A parse that succeeds but leaves tokens before End reports "stops early", as for x = 1,
    // where the assignment is not part of the expression.
    if (!cursor.at_end()) return "stops early";
    return describe(*node);
}

TEST(ExprParser, Grammar) {
    struct Case {
        const char* text;
        const char* want;
    };
    // ** groups to the right and binds tighter than a unary minus on its left, while - and + group
    // to the left. 2**-1 shows that a unary minus is accepted as an exponent, and parentheses
    // around a single name return the name itself.
    const Case cases[] = {
        {"2**3**2", "BinOp(2, BinOp(3, 2, ^), ^)"},
        {"-x**2", "Unary(BinOp(x, 2, ^), -)"},
        {"2**-1", "BinOp(2, Unary(1, -), ^)"},
        {"a - b - c", "BinOp(BinOp(a, b, -), c, -)"},
        {"a + b * c", "BinOp(a, BinOp(b, c, *), +)"},
        {"a // b", "Other(6)"},
        {"a % b", "Other(6)"},
        {"a @ b", "Other(6)"},
        {"a | b", "Other(6)"},
        {"a << b ^ c", "Other(10)"},
        {"~a", "Other(4)"},
        {"(x)", "x"},
        {"(x,)", "Other(4)"},
        {"()", "Other(2)"},
        {"(x, y, 1)", "Other(7)"},
        {"[x, 1]", "Other(5)"},
        {"{x: 1, y}", "Other(6)"},
        {"f(x, y=1)", "Call(f, x; keywords 2)"},
        {"f(*a)", "Other(7)"},
        {"f(**k)", "Other(6)"},
        {"f(**k, x)", "fails"},
        {"f(y=1, x)", "fails"},
        {"f(x for x in y)", "Other(11)"},
        {"g(x)(y)", "Other(8)"},
        {"x if y else z", "Other(7)"},
        {"x if y", "fails"},
        {"not x", "Other(4)"},
        {"a < b < c", "Other(9)"},
        {"a not in b", "Other(6)"},
        {"a is not b", "Other(6)"},
        {"a not b", "fails"},
        {"a and b or c", "Other(10)"},
        {"lambda x, y: x", "Other(8)"},
        {"lambda x=1: x", "fails"},
        {"a.b", "Other(4)"},
        {"a.if", "fails"},
        {"await x", "fails"},
        {"x = 1", "stops early"},
        {"a[1:2, ::3]", "Other(9)"},
        {"[x for x in y if x]", "Other(12)"},
        {"*x", "Other(4)"},
        {"(y := 2)", "Other(4)"},
        {"'a' \"b\"", "Constant"},
        {"rb'x'", "Constant"},
        {"...", "Constant"},
        {"None", "Constant"},
        {"class", "fails"},
        {"", "fails"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse(c.text), c.want);
    }
}

TEST(ExprParser, NodeCost) {
    struct Case {
        const char* text;
        std::uint64_t cost;
    };
    // Costs are totals from node_cost over the whole tree; in these rows a number or a string
    // counts 1 and a name counts 2.
    const Case cases[] = {
        {"1", 1},  {"1.5", 1},    {"'s'", 1},       {"x", 2},   {"x + 1", 5},
        {"-x", 4}, {"sin(x)", 5}, {"f(x, y=1)", 7}, {"f()", 3}, {"a // b", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto tokens = tokenize_expr(c.text);
        ASSERT_TRUE(tokens);
        TokenCursor cursor(*tokens);
        ParseNodePtr node = parse_star_expression(cursor);
        ASSERT_TRUE(node);
        EXPECT_EQ(node_cost(*node), c.cost);
    }
}

TEST(ExprTokenizer, Tokens) {
    // Renders each token by kind: numbers as N: with their text, names as I: with their text,
    // strings as S without their text, and operators as their text. A tokenizer failure gives
    // "fails".
    const auto kinds = [](const std::string& text) -> std::string {
        auto tokens = tokenize_expr(text);
        if (!tokens) return "fails";
        std::string out;
        for (const ExprToken& t : *tokens) {
            switch (t.kind) {
                case ExprTokenKind::Number:
                    out += "N:" + t.text + " ";
                    break;
                case ExprTokenKind::Name:
                    out += "I:" + t.text + " ";
                    break;
                case ExprTokenKind::String:
                    out += "S ";
                    break;
                case ExprTokenKind::Op:
                    out += t.text + " ";
                    break;
                case ExprTokenKind::End:
                    out += "End";
                    break;
            }
        }
        return out;
    };
    struct Case {
        const char* text;
        const char* want;
    };
    // Numbers are read greedily through letters and dots, so .5.real is one Number, while 0x1e
    // ends before the minus. Comments and blank lines are dropped, and a newline between tokens is
    // rejected unless it is inside brackets or preceded directly by a backslash (\n, not \r\n).
    // Unmatched brackets are rejected, and non-ASCII letters are accepted in names but the Unicode
    // minus sign is not.
    const Case cases[] = {
        {"2*x**2", "N:2 * I:x ** N:2 End"},
        {"1e-5+0x1e-5", "N:1e-5 + N:0x1e - N:5 End"},
        {".5.real", "N:.5.real End"},
        {"x//=y...", "I:x //= I:y ... End"},
        {"x\n# note", "I:x End"},
        {"x  # note\n\n  # more\n", "I:x End"},
        {"x\ny", "fails"},
        {"(x\n+1)", "( I:x + N:1 ) End"},
        {"x)", "fails"},
        {"(x", "fails"},
        {"x \\\n+ 1", "I:x + N:1 End"},
        {"x \\\r\n+ 1", "fails"},
        {"x \\ 1", "fails"},
        {"xyz'a'", "I:xyz S End"},
        {"rb'a' + f\"b\"", "S + S End"},
        {"'''a\n'b'''", "S End"},
        {"'a\nb'", "fails"},
        {"'abc", "fails"},
        {"\u00e9t\u00e9 + \u03b8", "I:\u00e9t\u00e9 + I:\u03b8 End"},
        {"x ? y", "fails"},
        {"x ! y", "fails"},
        {"x != y", "I:x != I:y End"},
        {"a\u2212b", "fails"},
        {"", "End"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kinds(c.text), c.want);
    }
}

TEST(ExprTokenizer, NumberLiterals) {
    struct Case {
        const char* text;
        const char* want;  // "Int n", "Float v", "Constant" or "fails"
    };
    // A single underscore may separate digits, but a doubled or trailing one fails. A leading zero
    // is allowed only in a literal that is all zeros, 1e400 overflows to inf rather than failing,
    // and a j suffix gives a Constant node.
    const Case cases[] = {
        {"1_000", "Int 1000"},    {"1__0", "fails"},      {"1_", "fails"},
        {"0777", "fails"},        {"00", "Int 0"},        {"0x_1f", "Int 31"},
        {"0X1F", "Int 31"},       {"0o17", "Int 15"},     {"0b101", "Int 5"},
        {"0b102", "fails"},       {"0x", "fails"},        {"1e5", "Float 100000"},
        {"1E-2", "Float 0.01"},   {"1e", "fails"},        {"1.2.3", "fails"},
        {".5", "Float 0.5"},      {"5.", "Float 5"},      {"1.j", "Constant"},
        {"2j", "Constant"},       {"1e400", "Float inf"}, {"12abc", "fails"},
        {"1_e5", "Float 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reads the literal text alone, without tokenizing; a null result or a node of another
        // kind counts as "fails".
        ParseNodePtr n = read_number_literal(c.text);
        std::string got = "fails";
        if (n && n->kind == ParseKind::Int) got = "Int " + n->int_value.get_str();
        if (n && n->kind == ParseKind::Constant) got = "Constant";
        if (n && n->kind == ParseKind::Float) {
            std::ostringstream s;
            // The default stream format prints six significant digits, so 100000 shows as 100000
            // and infinity as inf; the exact value of 0.1 is checked separately below.
            s << "Float " << n->float_value;
            got = s.str();
        }
        EXPECT_EQ(got, c.want);
    }
    EXPECT_EQ(read_number_literal("0.1")->float_value, 0.1);
}

TEST(ExprParser, NestingWithinTheReaderLimitParses) {
    // 300 characters nest at most 150 parentheses or 299 signs.
    EXPECT_EQ(parse(std::string(150, '(') + "x" + std::string(150, ')')), "x");
    // Only the first six characters are compared, since the nested Unary text for 299 signs is
    // long.
    EXPECT_EQ(parse(std::string(299, '-') + "x").substr(0, 6), "Unary(");
}

TEST(ExprParser, DeepNestingFailsInsteadOfOverflowing) {
    // Far beyond what the reader lets through; a direct caller gets a failure, not a crash.
    const std::string deep = std::string(100000, '(') + "x" + std::string(100000, ')');
    EXPECT_EQ(parse(deep), "fails");
    EXPECT_EQ(parse(std::string(100000, '-') + "x"), "fails");
}

}  // namespace
}  // namespace ov
