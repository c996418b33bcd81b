// The formula-tree reader on any JSON document, then both evaluators on what it reads. A refusal
// is one of the reader's messages; the two evaluators agree on the value (bit for bit, where the
// tree has no real cube root), or on the error, and the error bound is never negative.
#include <cmath>
#include <cstring>
#include <vector>

#include "expr/eval_expr.h"
#include "expr/read_expr.h"
#include "fuzz_checks.h"
#include "json/json_read.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

bool is_reader_message(std::string_view m) {
    return is_listed_message(
        m,
        {"an expression node must be an object", "an expression is nested too deeply",
         "bad number", "bad complex", "bad symbol", "bad list", "bad power",
         "bad LambertW arguments", "bad LambertW branch", "unknown expression node"},
        {"unknown constant ", "unsupported function ", "unsupported LambertW branch "});
}

// A real cube root (a power 1/3 or -1/3) is cbrt in the plain evaluator and the general complex
// power in the bounded one, so their last bits may differ there and only there.
bool has_cube_root(const ExprNode& node) {
    if (const auto* pow = node.as<ExprNode::Pow>()) {
        const auto* rational = pow->exponent->as<ExprNode::Rational>();
        if (rational && rational->q == 3 && (rational->p == 1 || rational->p == -1)) return true;
        return has_cube_root(*pow->base) || has_cube_root(*pow->exponent);
    }
    const std::vector<ExprNode>* children = nullptr;
    if (const auto* sum = node.as<ExprNode::Sum>()) children = &sum->terms;
    if (const auto* product = node.as<ExprNode::Product>()) children = &product->factors;
    if (const auto* call = node.as<ExprNode::Call>()) children = &call->args;
    if (children == nullptr) return false;
    for (const ExprNode& child : *children) {
        if (has_cube_root(child)) return true;
    }
    return false;
}

bool same_double(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Checked<JsonValue> doc = read_json(bytes_text(data, size));
    if (!doc.ok()) return 0;
    const Checked<ExprNode> node = read_expr_node(doc.value());
    if (!node.ok()) {
        require(is_reader_message(node.message()), "a refusal is one of the reader's messages",
                node.message());
        return 0;
    }
    const Bindings bindings = {{"x", 0.5}, {"y", -2.0}, {"z", 3e10}, {"t", 0.0}, {"Q", 1e-300}};
    const Checked<ComplexValue> plain = eval_expr(node.value(), bindings);
    const Checked<BoundedValue> bounded = eval_expr_bounded(node.value(), bindings);
    if (plain.ok() != bounded.ok()) {
        broken("both evaluators succeed or both fail",
               plain.ok() ? bounded.message() : plain.message());
    }
    if (!plain.ok()) {
        require(plain.message() == bounded.message(), "both evaluators fail alike",
                plain.message() + " / " + bounded.message());
        return 0;
    }
    const ComplexValue v = plain.value();
    const BoundedValue b = bounded.value();
    require(has_cube_root(node.value()) ||
                (same_double(v.re, b.value.re) && same_double(v.im, b.value.im)),
            "both evaluators give the same value (but for real cube roots)");
    require(!(b.bound < 0), "the error bound is not negative");
    return 0;
}
