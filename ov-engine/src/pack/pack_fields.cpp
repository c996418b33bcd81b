#include "pack/pack_fields.h"

namespace ov {

std::string text_field(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

std::vector<std::string> text_list(const JsonValue& object, std::string_view key) {
    std::vector<std::string> out;
    const JsonValue* v = object.find(key);
    if (!v || !v->is_array()) return out;
    for (const JsonValue& item : v->as_array()) {
        if (item.is_string()) out.push_back(item.as_string());
    }
    return out;
}

bool bool_field(const JsonValue& object, std::string_view key, bool fallback) {
    const JsonValue* v = object.find(key);
    return v && v->is_bool() ? v->as_bool() : fallback;
}

// FORMULA-TREE READER HOOK. This build cannot read formula trees yet: a value that is not an object
// gets the reader's own message, any tree a clear refusal. The built-in pack carries no tree.
// Replace the body with a call of read_expr_node (expr/) once that reader is part of the build.
NodeRead read_pack_node(const JsonValue& value) {
    if (!value.is_object()) return {nullptr, "an expression node must be an object"};
    return {nullptr, "formula trees are not supported by this build"};
}

NodeListRead expr_list_field(const JsonValue* value) {
    NodeListRead out;
    if (!value || !value->is_array()) {
        out.error = "expected a list";
        return out;
    }
    for (const JsonValue& item : value->as_array()) {
        NodeRead node = read_pack_node(item);
        if (!node.error.empty()) {
            out.nodes.clear();
            out.error = std::move(node.error);
            return out;
        }
        out.nodes.push_back(std::move(node.node));
    }
    return out;
}

}  // namespace ov
