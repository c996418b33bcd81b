/*
 * Reads Python 3 expressions by recursive descent over a TokenCursor, with one function per
 * precedence level. The levels run from parse_expression through disjunction, conjunction,
 * inversion, the bitwise and arithmetic levels, factor and primary down to atom. Only + - * /, **,
 * unary signs and calls build structured nodes. Every other construct is still parsed fully, so
 * the cursor ends in the right place, and is then replaced by an Other node holding the summed
 * cost of its parts. The cursor's position and depth are the only shared state, and a nullptr from
 * any level is passed straight up.
 */
#include "symparse/parser.h"

#include <initializer_list>
#include <utility>

namespace ov {

// Python 3's reserved words. A name token matching one is never read as a variable, and
// is_python_keyword finds it by a linear scan of this table.
const std::array<std::string_view, 35> PYTHON_KEYWORDS = {
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield",
};

bool is_python_keyword(std::string_view name) {
    for (std::string_view k : PYTHON_KEYWORDS) {
        if (k == name) return true;
    }
    return false;
}

namespace {

// Far beyond what the reader's 300 characters can nest; it only protects direct callers.
constexpr std::size_t kMaxDepth = 600;

// Raises the cursor's depth for the lifetime of one call, so every return path lowers it again.
// Callers check too_deep right after construction, and returning at that point still undoes the
// increment.
class DepthGuard {
  public:
    explicit DepthGuard(TokenCursor& c) : c_(c) { ++c_.depth; }
    ~DepthGuard() { --c_.depth; }
    bool too_deep() const { return c_.depth > kMaxDepth; }

  private:
    TokenCursor& c_;
};

std::uint64_t cost(const ParseNodePtr& n) {
    return node_cost(*n);
}

// Consumes the next token only when it is exactly the operator op, so a failed check leaves the
// cursor where it was.
bool expect_op_char(TokenCursor& c, std::string_view op) {
    if (!c.next_is_op(op)) return false;
    c.advance();
    return true;
}

bool next_is_for(const TokenCursor& c) {
    return c.next_is_name("for");
}
bool next_is_close_paren(const TokenCursor& c) {
    return c.next_is_op(")");
}

ParseNodePtr parse_disjunction(TokenCursor& c);
ParseNodePtr parse_bitwise_or(TokenCursor& c);
ParseNodePtr parse_factor(TokenCursor& c);
ParseNodePtr parse_primary(TokenCursor& c);
ParseNodePtr parse_comprehension(TokenCursor& c, ParseNodePtr element);

using LevelParser = ParseNodePtr (*)(TokenCursor&);

// "or" over conjunctions, "and" over inversions: Other(operands + 2) with any keyword.
ParseNodePtr parse_keyword_chain(TokenCursor& c, std::string_view keyword, LevelParser operand) {
    // A lone operand is returned untouched, so a chain costs extra only when the keyword appears.
    // For "x or y" the two names give 4 and the result is Other(6); each further operand adds its
    // own cost.
    ParseNodePtr first = operand(c);
    if (!first) return nullptr;
    if (!c.next_is_name(keyword)) return first;
    std::uint64_t sum = cost(first);
    while (c.next_is_name(keyword)) {
        c.advance();
        ParseNodePtr next = operand(c);
        if (!next) return nullptr;
        sum += cost(next);
    }
    return ParseNode::make_other(sum + 2);
}

// Consumes one comparison operator and reports whether it did. A "not" not followed by "in" sets
// failed, so parse_inversion rejects the text instead of stopping with "not" unread. "is not" is
// consumed as one operator. Operator tokens are matched on their whole text, so "<=" is never
// taken as "<".
bool comparison_operator(TokenCursor& c, bool& failed) {
    const ExprToken& t = c.peek();
    if (t.kind == ExprTokenKind::Op) {
        for (std::string_view op : {"==", "!=", "<", ">", "<=", ">="}) {
            if (t.text == op) {
                c.advance();
                return true;
            }
        }
        return false;
    }
    if (t.kind != ExprTokenKind::Name) return false;
    if (t.text == "in") {
        c.advance();
        return true;
    }
    if (t.text == "not") {
        if (!(c.peek(1).kind == ExprTokenKind::Name && c.peek(1).text == "in")) {
            failed = true;
            return false;
        }
        c.advance();
        c.advance();
        return true;
    }
    if (t.text == "is") {
        c.advance();
        if (c.next_is_name("not")) c.advance();
        return true;
    }
    return false;
}

// A leading "not" recurses, so "not not x" costs 2 + 2 + 2 = 6. A comparison chain costs its
// operands plus one per operator plus one more: "x < y < 1" gives 5 + 2 + 1 = 8.
ParseNodePtr parse_inversion(TokenCursor& c) {
    DepthGuard guard(c);
    if (guard.too_deep()) return nullptr;
    if (c.next_is_name("not")) {
        c.advance();
        ParseNodePtr operand = parse_inversion(c);
        if (!operand) return nullptr;
        return ParseNode::make_other(cost(operand) + 2);
    }
    ParseNodePtr first = parse_bitwise_or(c);
    if (!first) return nullptr;
    std::uint64_t sum = cost(first);
    std::uint64_t operators = 0;
    while (true) {
        bool failed = false;
        if (!comparison_operator(c, failed)) {
            if (failed) return nullptr;
            break;
        }
        ++operators;
        ParseNodePtr next = parse_bitwise_or(c);
        if (!next) return nullptr;
        sum += cost(next);
    }
    if (operators == 0) return first;
    return ParseNode::make_other(sum + operators + 1);
}

ParseNodePtr parse_conjunction(TokenCursor& c) {
    return parse_keyword_chain(c, "and", parse_inversion);
}
ParseNodePtr parse_disjunction(TokenCursor& c) {
    return parse_keyword_chain(c, "or", parse_conjunction);
}

// A left-associative chain of one precedence level. Only + - * / build BinOp nodes.
ParseNodePtr parse_binary_level(TokenCursor& c, std::initializer_list<std::string_view> ops,
                                LevelParser operand) {
    // The chain is left-associative because each right operand is folded into left before the loop
    // looks again, so "x - y - 1" becomes BinOp(BinOp(x, y, -), 1, -). The whole token text must
    // equal an entry of ops, so "//" never matches "/". Other operators become Other(left + right
    // + 2). Python's xor "^" is one of these; the power '^' of a BinOp comes only from "**" in
    // parse_factor.
    ParseNodePtr left = operand(c);
    if (!left) return nullptr;
    while (true) {
        std::string_view matched;
        for (std::string_view op : ops) {
            if (c.next_is_op(op)) matched = op;
        }
        if (matched.empty()) return left;
        c.advance();
        ParseNodePtr right = operand(c);
        if (!right) return nullptr;
        if (matched == "+" || matched == "-" || matched == "*" || matched == "/") {
            left = ParseNode::make_binop(std::move(left), std::move(right), matched[0]);
        } else {
            left = ParseNode::make_other(cost(left) + cost(right) + 2);
        }
    }
}

ParseNodePtr parse_term(TokenCursor& c) {
    return parse_binary_level(c, {"*", "/", "//", "%", "@"}, parse_factor);
}
ParseNodePtr parse_sum(TokenCursor& c) {
    return parse_binary_level(c, {"+", "-"}, parse_term);
}
ParseNodePtr parse_shift(TokenCursor& c) {
    return parse_binary_level(c, {"<<", ">>"}, parse_sum);
}
ParseNodePtr parse_bitwise_and(TokenCursor& c) {
    return parse_binary_level(c, {"&"}, parse_shift);
}
ParseNodePtr parse_bitwise_xor(TokenCursor& c) {
    return parse_binary_level(c, {"^"}, parse_bitwise_and);
}
ParseNodePtr parse_bitwise_or(TokenCursor& c) {
    return parse_binary_level(c, {"|"}, parse_bitwise_xor);
}

// Signs bind looser than "**", but the exponent is itself a factor. This makes "**"
// right-associative and lets "2**-x" read as 2 to the power -x. "~" is costed like a sign and
// folded into Other, and any await expression is refused.
ParseNodePtr parse_factor(TokenCursor& c) {
    DepthGuard guard(c);
    if (guard.too_deep()) return nullptr;
    if (c.next_is_op("+") || c.next_is_op("-")) {
        const char op = c.peek().text[0];
        c.advance();
        ParseNodePtr operand = parse_factor(c);
        if (!operand) return nullptr;
        return ParseNode::make_unary(std::move(operand), op);
    }
    if (c.next_is_op("~")) {
        c.advance();
        ParseNodePtr operand = parse_factor(c);
        if (!operand) return nullptr;
        return ParseNode::make_other(cost(operand) + 2);
    }
    if (c.next_is_name("await")) return nullptr;
    ParseNodePtr base = parse_primary(c);
    if (!base) return nullptr;
    if (!c.next_is_op("**")) return base;
    c.advance();
    ParseNodePtr exponent = parse_factor(c);
    if (!exponent) return nullptr;
    return ParseNode::make_binop(std::move(base), std::move(exponent), '^');
}

// Elements separated by ",", a trailing "," allowed, up to the closing bracket (not consumed).
// An element followed by "for" becomes a comprehension and must be the last.
bool parse_display_items(TokenCursor& c, std::string_view close, std::uint64_t& sum) {
    // Returns true only with the closing bracket next. After each element, either a comma lets the
    // loop look for another element or the close, or the close must come at once. A comprehension
    // ends the list, so "[x for x in y, 1]" fails.
    while (!c.next_is_op(close)) {
        ParseNodePtr element = parse_star_expression(c);
        if (!element) return false;
        if (next_is_for(c)) {
            element = parse_comprehension(c, std::move(element));
            if (!element) return false;
            sum += cost(element);
            return c.next_is_op(close);
        }
        sum += cost(element);
        if (!expect_op_char(c, ",")) return c.next_is_op(close);
    }
    return true;
}

bool parse_dict_or_set_items(TokenCursor& c, std::uint64_t& sum) {
    while (!c.next_is_op("}")) {
        // A leading "**" is consumed without cost, so "{**d}" costs the same as "{d}". In "key:
        // value" the key's cost is added before the value is read, and the value then gets the
        // same comprehension and comma handling as a lone element.
        expect_op_char(c, "**");
        ParseNodePtr part = parse_star_expression(c);
        if (!part) return false;
        if (expect_op_char(c, ":")) {
            sum += cost(part);
            part = parse_expression(c);
            if (!part) return false;
        }
        if (next_is_for(c)) {
            part = parse_comprehension(c, std::move(part));
            if (!part) return false;
            sum += cost(part);
            return c.next_is_op("}");
        }
        sum += cost(part);
        if (!expect_op_char(c, ",")) return c.next_is_op("}");
    }
    return true;
}

// Returns nullptr for an unexpected operator, for End, and for a keyword other than True, False
// and None, consuming nothing. A Number token is consumed even when read_number_literal rejects
// it; the nullptr still ends the parse. Adjacent strings form one Constant.
ParseNodePtr parse_atom(TokenCursor& c) {
    const ExprToken& t = c.peek();
    switch (t.kind) {
        case ExprTokenKind::Number: {
            ParseNodePtr n = read_number_literal(t.text);
            c.advance();
            return n;
        }
        case ExprTokenKind::Name: {
            ParseNodePtr n;
            if (t.text == "True" || t.text == "False" || t.text == "None") {
                n = ParseNode::make_constant();
            } else if (!is_python_keyword(t.text)) {
                n = ParseNode::make_name(t.text);
            }
            if (n) c.advance();
            return n;
        }
        case ExprTokenKind::String:
            while (c.peek().kind == ExprTokenKind::String) c.advance();
            return ParseNode::make_constant();
        case ExprTokenKind::End:
            return nullptr;
        case ExprTokenKind::Op:
            break;
    }
    if (t.text == "...") {
        c.advance();
        return ParseNode::make_constant();
    }
    // Four shapes. "()" costs 2, and a generator keeps the comprehension's cost. A single
    // parenthesised expression is returned as it is. A tuple costs its elements plus 2: "(x, 1)"
    // gives 2 + 1 + 2 = 5, and "(x,)" gives 4 because the trailing comma breaks the loop at ")".
    if (t.text == "(") {
        c.advance();
        if (expect_op_char(c, ")")) return ParseNode::make_other(2);
        ParseNodePtr inner = parse_star_expression(c);
        if (!inner) return nullptr;
        if (next_is_for(c)) {
            inner = parse_comprehension(c, std::move(inner));
            if (!inner || !expect_op_char(c, ")")) return nullptr;
            return inner;
        }
        if (!c.next_is_op(",")) {
            if (!expect_op_char(c, ")")) return nullptr;
            return inner;  // parentheses add no cost
        }
        std::uint64_t sum = cost(inner);
        while (expect_op_char(c, ",")) {
            if (next_is_close_paren(c)) break;
            ParseNodePtr element = parse_star_expression(c);
            if (!element) return nullptr;
            sum += cost(element);
        }
        if (!expect_op_char(c, ")")) return nullptr;
        return ParseNode::make_other(sum + 2);
    }
    // A list costs its elements plus 2, so "[x, 1]" is Other(5).
    if (t.text == "[") {
        c.advance();
        std::uint64_t sum = 0;
        if (!parse_display_items(c, "]", sum) || !expect_op_char(c, "]")) return nullptr;
        return ParseNode::make_other(sum + 2);
    }
    // Braces cost only 1 beyond their items: "{x}" is Other(3) and "{}" is Other(1).
    if (t.text == "{") {
        c.advance();
        std::uint64_t sum = 0;
        if (!parse_dict_or_set_items(c, sum) || !expect_op_char(c, "}")) return nullptr;
        return ParseNode::make_other(sum + 1);
    }
    return nullptr;
}

// Reads the arguments after the "(" that parse_primary consumed, up to and including ")". A name
// followed by "=" starts a keyword argument costing its value plus 1, so "f(x, y=1)" keeps x
// positional with keyword cost 2. A positional argument after a keyword or "**" argument fails,
// and each argument must be followed by "," or ")".
ParseNodePtr parse_call(TokenCursor& c, ParseNodePtr callee) {
    std::vector<ParseNodePtr> positional;
    std::uint64_t keyword_cost = 0;
    std::uint64_t star_cost = 0;
    bool keyword_seen = false;
    bool double_star_seen = false;
    while (!next_is_close_paren(c)) {
        if (c.peek().kind == ExprTokenKind::Name && c.peek(1).kind == ExprTokenKind::Op &&
            c.peek(1).text == "=") {
            c.advance();
            c.advance();
            ParseNodePtr value = parse_expression(c);
            if (!value) return nullptr;
            keyword_cost += cost(value) + 1;
            keyword_seen = true;
        } else if (expect_op_char(c, "*")) {
            ParseNodePtr value = parse_expression(c);
            if (!value) return nullptr;
            star_cost += cost(value) + 2;
        } else if (expect_op_char(c, "**")) {
            ParseNodePtr value = parse_expression(c);
            if (!value) return nullptr;
            star_cost += cost(value) + 1;
            double_star_seen = true;
        } else {
            ParseNodePtr value = parse_expression(c);
            if (!value) return nullptr;
            if (next_is_for(c)) {
                value = parse_comprehension(c, std::move(value));
                if (!value) return nullptr;
                star_cost += cost(value);
            } else {
                if (keyword_seen || double_star_seen) return nullptr;
                positional.push_back(std::move(value));
            }
        }
        if (!expect_op_char(c, ",") && !next_is_close_paren(c)) return nullptr;
    }
    c.advance();  // ")"
    // Only a plain-name callee with no star arguments or comprehensions keeps Call structure; its
    // keyword arguments survive only as keyword_cost. Anything else becomes Other with every part
    // costed plus 1. For example, "f(x)(y)" does, because its callee is a Call.
    if (callee->kind == ParseKind::Name && star_cost == 0) {
        return ParseNode::make_call(callee->name, std::move(positional), keyword_cost);
    }
    std::uint64_t sum = keyword_cost + star_cost + cost(callee) + 1;
    for (const ParseNodePtr& p : positional) sum += cost(p);
    return ParseNode::make_other(sum);
}

// The cost of a subscript's elements: expressions, and 1 for each slice.
bool parse_subscript(TokenCursor& c, std::uint64_t& sum) {
    // Each comma-separated item adds its bounds' costs, plus 1 when it is a slice. "a[1:2]" gives
    // 1 + 1 + 1 = 3, which parse_primary turns into Other(2 + 3 + 2 = 7). In "a[::2]" the lower
    // bound is skipped and bound_follows refuses the second ":", so the step alone gives 1 + 1 =
    // 2.
    const auto bound_follows = [&c] {
        return !c.next_is_op(":") && !c.next_is_op(",") && !c.next_is_op("]");
    };
    do {
        // Reached here after a trailing comma, as in "a[1,]"; parse_primary has already refused an
        // empty "a[]".
        if (c.next_is_op("]")) return sum > 0;
        bool slice = false;
        if (!c.next_is_op(":")) {
            ParseNodePtr lower = parse_expression(c);
            if (!lower) return false;
            sum += cost(lower);
        }
        if (expect_op_char(c, ":")) {
            slice = true;
            if (bound_follows()) {
                ParseNodePtr upper = parse_expression(c);
                if (!upper) return false;
                sum += cost(upper);
            }
            if (expect_op_char(c, ":") && !c.next_is_op(",") && !c.next_is_op("]")) {
                ParseNodePtr step = parse_expression(c);
                if (!step) return false;
                sum += cost(step);
            }
        }
        if (slice) sum += 1;
    } while (expect_op_char(c, ","));
    return true;
}

// Applies postfix calls, subscripts and attribute accesses in a loop, each wrapping the node built
// so far. An attribute as in "x.y" costs 2 + 2 = 4, and its name may not be a keyword.
ParseNodePtr parse_primary(TokenCursor& c) {
    ParseNodePtr node = parse_atom(c);
    if (!node) return nullptr;
    while (true) {
        if (expect_op_char(c, "(")) {
            node = parse_call(c, std::move(node));
        } else if (expect_op_char(c, "[")) {
            std::uint64_t sum = 0;
            const bool any = !c.next_is_op("]");
            if (!any || !parse_subscript(c, sum) || !expect_op_char(c, "]")) return nullptr;
            node = ParseNode::make_other(cost(node) + sum + 2);
        } else if (expect_op_char(c, ".")) {
            if (c.peek().kind != ExprTokenKind::Name || is_python_keyword(c.peek().text)) {
                return nullptr;
            }
            c.advance();
            node = ParseNode::make_other(cost(node) + 2);
        } else {
            return node;
        }
        if (!node) return nullptr;
    }
}

// The target is read at bitwise-or level so that "in" stays for this function to consume rather
// than becoming a comparison. "[x for x in y]" costs 2 + 1 for the element and 2 + 2 + 1 for the
// clause, and the list adds 2, giving 10. Further for clauses and if conditions add their own
// costs.
ParseNodePtr parse_comprehension(TokenCursor& c, ParseNodePtr element) {
    std::uint64_t sum = cost(element) + 1;
    if (!next_is_for(c)) return nullptr;
    while (next_is_for(c)) {
        c.advance();
        ParseNodePtr target = parse_bitwise_or(c);
        if (!target || !c.next_is_name("in")) return nullptr;
        c.advance();
        ParseNodePtr iterable = parse_disjunction(c);
        if (!iterable) return nullptr;
        sum += cost(target) + cost(iterable) + 1;
        while (c.next_is_name("if")) {
            c.advance();
            ParseNodePtr condition = parse_disjunction(c);
            if (!condition) return nullptr;
            sum += cost(condition);
        }
    }
    return ParseNode::make_other(sum);
}

bool parse_lambda_parameters(TokenCursor& c, std::uint64_t& names) {
    // Consumes tokens up to and including ":". Each non-keyword name counts once, and only "*",
    // "**", ",", "/" and "=" may stand between names. Any other token fails, End included, which
    // keeps the loop from spinning on End since advance never leaves it.
    while (!c.next_is_op(":")) {
        const ExprToken& t = c.peek();
        if (t.kind == ExprTokenKind::Name && !is_python_keyword(t.text)) {
            ++names;
        } else if (!(t.kind == ExprTokenKind::Op &&
                     (t.text == "*" || t.text == "**" || t.text == "," || t.text == "/" ||
                      t.text == "="))) {
            return false;
        }
        c.advance();
    }
    c.advance();  // ":"
    return true;
}

}  // namespace

ParseNodePtr parse_expression(TokenCursor& c) {
    // A lambda costs its body plus 2 per parameter name plus 2, so "lambda x: x" gives 6. A
    // conditional "x if y else 1" costs 2 + 2 + 1 + 1 = 6. An "if" without "else" fails, and the
    // else branch is a full expression, so conditionals nest to the right.
    DepthGuard guard(c);
    if (guard.too_deep()) return nullptr;
    if (c.next_is_name("lambda")) {
        c.advance();
        std::uint64_t names = 0;
        if (!parse_lambda_parameters(c, names)) return nullptr;
        ParseNodePtr body = parse_expression(c);
        if (!body) return nullptr;
        return ParseNode::make_other(cost(body) + 2 * names + 2);
    }
    ParseNodePtr value = parse_disjunction(c);
    if (!value || !c.next_is_name("if")) return value;
    c.advance();
    ParseNodePtr condition = parse_disjunction(c);
    if (!condition || !c.next_is_name("else")) return nullptr;
    c.advance();
    ParseNodePtr otherwise = parse_expression(c);
    if (!otherwise) return nullptr;
    return ParseNode::make_other(cost(value) + cost(condition) + cost(otherwise) + 1);
}

ParseNodePtr parse_star_expression(TokenCursor& c) {
    // A starred operand is read at bitwise-or level and costs 2 more, so "*x" is Other(4). In "x
    // := 1" the target is read as a full expression before ":=" is checked, and the whole costs 2
    // + 1 + 1 = 4.
    if (expect_op_char(c, "*")) {
        ParseNodePtr operand = parse_bitwise_or(c);
        if (!operand) return nullptr;
        return ParseNode::make_other(cost(operand) + 2);
    }
    ParseNodePtr value = parse_expression(c);
    if (!value || !expect_op_char(c, ":=")) return value;
    ParseNodePtr assigned = parse_expression(c);
    if (!assigned) return nullptr;
    return ParseNode::make_other(cost(value) + cost(assigned) + 1);
}

}  // namespace ov
