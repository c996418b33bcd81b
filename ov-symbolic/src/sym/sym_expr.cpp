/*
 * Implements SymExpr as a handle to an immutable, use-counted node; each variant has its own node
 * struct derived from SymNode, and the stored kind decides which static_cast an accessor performs.
 * Copying a handle raises the count, moving steals the pointer and leaves null, and the destructor
 * deletes the node when the count reaches zero, through SymNode's virtual destructor. Every
 * payload accessor checks the kind first and stops the program through fatal_stop on a mismatch.
 * Function kinds map to their names by index into one table.
 */
#include "sym/sym_expr.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "lib/fatal.h"

namespace ov {

namespace detail {

// The count starts at 1 for the handle that receives the new node. Node copying is deleted, so
// nodes are shared only through handles. Pi, E, zoo and NaN are bare SymNodes with no payload.
struct SymNode {
    explicit SymNode(SymKind k) noexcept : kind(k) {}
    SymNode(const SymNode&) = delete;
    SymNode& operator=(const SymNode&) = delete;
    virtual ~SymNode() = default;

    std::uint64_t uses = 1;
    const SymKind kind;
};

namespace {

struct NumberNode final : SymNode {
    explicit NumberNode(mpq_class v) : SymNode(SymKind::Number), value(std::move(v)) {}
    const mpq_class value;
};

struct SymbolNode final : SymNode {
    explicit SymbolNode(SharedText n) : SymNode(SymKind::Symbol), name(std::move(n)) {}
    const SharedText name;
};

struct ListNode final : SymNode {
    ListNode(SymKind k, SymExprs v) : SymNode(k), items(std::move(v)) {}
    const SymExprs items;
};

struct PowNode final : SymNode {
    PowNode(SymExpr b, SymExpr x)
        : SymNode(SymKind::Pow), base(std::move(b)), exponent(std::move(x)) {}
    const SymExpr base;
    const SymExpr exponent;
};

struct FunctionNode final : SymNode {
    FunctionNode(SymFunction k, SymExpr a)
        : SymNode(SymKind::Function), function(k), argument(std::move(a)) {}
    const SymFunction function;
    const SymExpr argument;
};

[[noreturn]] void wrong_variant(const char* wanted) {
    fatal_stop(std::string("symbolic expression is not a ") + wanted);
}

}  // namespace
}  // namespace detail

using detail::FunctionNode;
using detail::ListNode;
using detail::NumberNode;
using detail::PowNode;
using detail::SymbolNode;
using detail::SymNode;

namespace {

// Indexed by the SymFunction value, so the entries must follow the enum's numbering, from sin at 0
// to Abs at 14.
constexpr std::array<const char*, kSymFunctionCount> kFunctionNames = {
    "sin",  "cos",  "tan",  "sec",  "csc", "cot", "asin", "acos",
    "atan", "sinh", "cosh", "tanh", "exp", "log", "Abs",
};

}  // namespace

const char* sym_function_name(SymFunction kind) {
    // The index is not checked; only values of the enum are valid.
    return kFunctionNames[static_cast<std::size_t>(kind)];
}

std::optional<SymFunction> sym_function_by_name(std::string_view name) {
    for (std::size_t i = 0; i < kFunctionNames.size(); ++i) {
        // A linear, case-sensitive search; the first exact match wins.
        if (name == kFunctionNames[i]) return static_cast<SymFunction>(i);
    }
    return std::nullopt;
}

// Each default handle allocates its own zero node.
SymExpr::SymExpr() : node_(new NumberNode(mpq_class(0))) {}

SymExpr::SymExpr(const SymExpr& other) noexcept : node_(other.node_) {
    // A count that would wrap cannot be recovered from.
    if (++node_->uses == 0) [[unlikely]]
        std::abort();
}

SymExpr::SymExpr(SymExpr&& other) noexcept : node_(other.node_) {
    // A moved-from handle holds null: the destructor and assignment accept it, accessors do not.
    other.node_ = nullptr;
}

SymExpr& SymExpr::operator=(SymExpr other) noexcept {
    // The parameter is taken by value, so copy or move happens at the call, and the old node is
    // released when `other` is destroyed. Self-assignment works because the count is raised before
    // the old handle goes.
    std::swap(node_, other.node_);
    return *this;
}

SymExpr::~SymExpr() {
    if (node_ != nullptr && --node_->uses == 0) delete node_;
}

SymExpr SymExpr::number(mpq_class value) {
    // Lowest terms are required by is_integer, which tests only the denominator; 2/4 is stored as
    // 1/2.
    value.canonicalize();
    return SymExpr(new NumberNode(std::move(value)));
}

SymExpr SymExpr::integer(long value) {
    // An integer is already in lowest terms, so no canonicalize is needed.
    return SymExpr(new NumberNode(mpq_class(value)));
}

SymExpr SymExpr::rational(long numerator, long denominator) {
    return number(mpq_class(mpz_class(numerator), mpz_class(denominator)));
}

SymExpr SymExpr::pi() {
    // Each call allocates a fresh node, so two pi() results are equal in kind but never share a
    // node.
    return SymExpr(new SymNode(SymKind::Pi));
}
SymExpr SymExpr::e() {
    return SymExpr(new SymNode(SymKind::E));
}
SymExpr SymExpr::complex_infinity() {
    return SymExpr(new SymNode(SymKind::ComplexInfinity));
}
SymExpr SymExpr::nan() {
    return SymExpr(new SymNode(SymKind::NaN));
}

SymExpr SymExpr::symbol(SharedText name) {
    return SymExpr(new SymbolNode(std::move(name)));
}
SymExpr SymExpr::symbol(std::string_view name) {
    return symbol(SharedText(name));
}

SymExpr SymExpr::make_add(SymExprs terms) {
    // Only the count is checked; no canonical rule is enforced here.
    if (terms.size() < 2) detail::wrong_variant("sum of at least two terms");
    return SymExpr(new ListNode(SymKind::Add, std::move(terms)));
}

SymExpr SymExpr::make_mul(SymExprs factors) {
    if (factors.size() < 2) detail::wrong_variant("product of at least two factors");
    return SymExpr(new ListNode(SymKind::Mul, std::move(factors)));
}

SymExpr SymExpr::make_pow(SymExpr base, SymExpr exponent) {
    // No check at all: the caller must pass parts that already keep the Pow and function rules.
    return SymExpr(new PowNode(std::move(base), std::move(exponent)));
}

SymExpr SymExpr::make_function(SymFunction kind, SymExpr argument) {
    return SymExpr(new FunctionNode(kind, std::move(argument)));
}

SymKind SymExpr::kind() const noexcept {
    return node_->kind;
}

bool SymExpr::is_integer() const noexcept {
    // Relies on the lowest terms set by number(): denominator 1 means an integer.
    return is_number() && static_cast<const NumberNode&>(node()).value.get_den() == 1;
}

bool SymExpr::is_zero() const noexcept {
    return is_number() && sgn(static_cast<const NumberNode&>(node()).value) == 0;
}

bool SymExpr::is_one() const noexcept {
    return is_number() && static_cast<const NumberNode&>(node()).value == 1;
}

bool SymExpr::is_function(SymFunction k) const noexcept {
    return is(SymKind::Function) && static_cast<const FunctionNode&>(node()).function == k;
}

const mpq_class& SymExpr::number_value() const {
    // Each accessor checks the kind, then casts to the node struct matching that kind.
    if (!is_number()) detail::wrong_variant("Number");
    return static_cast<const NumberNode&>(node()).value;
}

const SharedText& SymExpr::symbol_name() const {
    if (!is(SymKind::Symbol)) detail::wrong_variant("Symbol");
    return static_cast<const SymbolNode&>(node()).name;
}

std::span<const SymExpr> SymExpr::items() const {
    if (!is(SymKind::Add) && !is(SymKind::Mul)) detail::wrong_variant("sum or product");
    // The span views the node's own vector and stays valid only while some handle keeps the node
    // alive.
    return static_cast<const ListNode&>(node()).items;
}

const SymExpr& SymExpr::base() const {
    if (!is(SymKind::Pow)) detail::wrong_variant("power");
    return static_cast<const PowNode&>(node()).base;
}

const SymExpr& SymExpr::exponent() const {
    if (!is(SymKind::Pow)) detail::wrong_variant("power");
    return static_cast<const PowNode&>(node()).exponent;
}

SymFunction SymExpr::function_kind() const {
    if (!is(SymKind::Function)) detail::wrong_variant("function");
    return static_cast<const FunctionNode&>(node()).function;
}

const SymExpr& SymExpr::argument() const {
    if (!is(SymKind::Function)) detail::wrong_variant("function");
    return static_cast<const FunctionNode&>(node()).argument;
}

}  // namespace ov
