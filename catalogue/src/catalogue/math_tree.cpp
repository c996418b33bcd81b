/*
 * Checks a math tree's shape with an explicit stack instead of recursion. run pops Steps one at a
 * time: a Node step checks the node's kind and arity, fails at once on its direct text or number
 * arguments, and pushes Steps for its child nodes, delimiters and matrix rows in reverse so they
 * pop in argument order. The first failing step ends the walk with its Failure, and an empty stack
 * means the tree passed. group_node builds the "g" node that wraps a list of items.
 */
#include "catalogue/math_tree.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "json/json_write.h"

namespace ov {
namespace {

// One step of the walk. The stack runs last in, first out, so a node pushes its steps in reverse
// order: that keeps "arity, then each argument in order, each child finished before the next".
struct Step {
    enum class What {
        Node,       // check a value as a node
        Text,       // the value must be a string, else "{kind}: text"
        MatrixRow,  // the value must be an array whose cells are nodes, else "m: row"
    };
    What what;
    // Points into the tree given to run, which must outlive the walk.
    const JsonValue* value;
    // Empty for Node and MatrixRow steps.
    std::string_view kind;  // for Text: the kind that names the message
};

Failure arity(std::string_view kind, std::size_t n) {
    // E.g. ["f", x] gives "unknown node f with 1 arguments".
    return {"unknown node " + std::string(kind) + " with " + std::to_string(n) + " arguments"};
}

Failure text_fault(std::string_view kind) {
    return {std::string(kind) + ": text"};
}

bool is_text_kind(std::string_view kind) {
    // Kinds whose first argument must be a string; arguments after it are not checked.
    return kind == "i" || kind == "k" || kind == "n" || kind == "o" || kind == "p" || kind == "r" ||
           kind == "t";
}

class TreeCheck {
  public:
    Checked<void> run(const JsonValue& root) {
        stack_.push_back({Step::What::Node, &root, {}});
        while (!stack_.empty()) {
            // Copied before popping, because handling the step pushes new steps and could move the
            // vector's storage.
            Step step = stack_.back();
            stack_.pop_back();
            Checked<void> fault;
            switch (step.what) {
                case Step::What::Node:
                    fault = node(*step.value);
                    break;
                case Step::What::Text:
                    if (!step.value->is_string()) fault = text_fault(step.kind);
                    break;
                case Step::What::MatrixRow:
                    fault = matrix_row(*step.value);
                    break;
            }
            // Checked tests false on failure; a default Checked<void> is success.
            if (!fault) return fault;
        }
        return {};
    }

  private:
    void visit(const JsonValue& v) { stack_.push_back({Step::What::Node, &v, {}}); }
    void need_text(const JsonValue& v, std::string_view kind) {
        stack_.push_back({Step::What::Text, &v, kind});
    }

    Checked<void> node(const JsonValue& v) {
        // E.g. [] or [1, 2] fail here, while ["x"] passes and is rejected below as an unknown
        // kind.
        if (!v.is_array() || v.size() == 0 || !v.item(0)->is_string())
            return Failure{"not a node: " + write_json(v)};
        const JsonArray& items = v.as_array();
        const std::string& kind = items[0].as_string();
        // n counts arguments after the kind, so arg(i) is items[i] for i from 1.
        const std::size_t n = items.size() - 1;
        auto arg = [&](std::size_t i) -> const JsonValue& { return items[i]; };

        if (is_text_kind(kind)) {
            // n is tested before arg(1) so the index stays in range.
            if (n < 1 || !arg(1).is_string()) return text_fault(kind);
            return {};
        }
        if (kind == "s") {
            // ["s", 0.17] passes; ["s", "0.17"] fails because the width is a string.
            if (n < 1 || !arg(1).is_number() || !std::isfinite(arg(1).as_double()))
                return Failure{"s: em"};
            return {};
        }
        if (kind == "g") {
            if (n < 1 || !arg(1).is_array()) return Failure{"g: row"};
            const JsonArray& members = arg(1).as_array();
            // Members are pushed last to first so the first member is checked first.
            for (auto it = members.rbegin(); it != members.rend(); ++it) visit(*it);
            return {};
        }
        if (kind == "f") {
            // Needs numerator and denominator; a third argument is not visited.
            if (n < 2) return arity(kind, n);
            visit(arg(2));
            visit(arg(1));
            return {};
        }
        if (kind == "q") {
            if (n < 1) return arity(kind, n);
            // The index is optional and, when given, is checked after the radicand.
            if (n >= 2) visit(arg(2));
            visit(arg(1));
            return {};
        }
        if (kind == "^" || kind == "_") {
            if (n != 2) return arity(kind, n);
            visit(arg(2));
            visit(arg(1));
            return {};
        }
        if (kind == "^_") {
            if (n != 3) return arity(kind, n);
            visit(arg(3));
            visit(arg(2));
            visit(arg(1));
            return {};
        }
        if (kind == "a") {
            // The accent name is checked here at once; only the base is pushed as a node.
            if (n != 2) return arity(kind, n);
            if (!arg(1).is_string()) return text_fault(kind);
            visit(arg(2));
            return {};
        }
        if (kind == "d") {
            if (n != 3) return arity(kind, n);
            if (!arg(1).is_string() || !arg(2).is_string()) return text_fault(kind);
            visit(arg(3));
            return {};
        }
        if (kind == "L") {
            if (n != 3) return arity(kind, n);
            if (!arg(1).is_string()) return text_fault(kind);
            // Null limits are skipped; the upper limit is pushed first so the lower one is checked
            // first.
            if (!arg(3).is_null()) visit(arg(3));
            if (!arg(2).is_null()) visit(arg(2));
            return {};
        }
        if (kind == "m") {
            if (n < 3) return arity(kind, n);
            // Arguments after the two delimiters are not checked.
            if (!arg(1).is_array()) return Failure{"m: rows"};
            // The delimiters are looked at only once every cell has passed.
            need_text(arg(3), "m");
            need_text(arg(2), "m");
            const JsonArray& rows = arg(1).as_array();
            for (auto it = rows.rbegin(); it != rows.rend(); ++it)
                stack_.push_back({Step::What::MatrixRow, &*it, {}});
            return {};
        }
        // Any other kind falls through here: ["z", "a"] gives "unknown node z with 1 arguments".
        return arity(kind, n);
    }

    Checked<void> matrix_row(const JsonValue& row) {
        if (!row.is_array()) return Failure{"m: row"};
        const JsonArray& cells = row.as_array();
        // Cells are pushed in reverse so each row's cells are checked left to right before the
        // next row.
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) visit(*it);
        return {};
    }

    std::vector<Step> stack_;
};

}  // namespace

Checked<void> check_math_tree(const JsonValue& node) {
    return TreeCheck().run(node);
}

JsonValue group_node(JsonArray items) {
    JsonArray node;
    node.emplace_back("g");
    node.emplace_back(std::move(items));
    return JsonValue(std::move(node));
}

}  // namespace ov
