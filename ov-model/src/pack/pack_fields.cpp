#include "pack/pack_fields.h"

#include "expr/read_expr.h"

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

NodeRead read_pack_node(const JsonValue& value) {
    ExprResult<ExprNode> node = read_expr_node(value);
    if (!node.ok()) return {nullptr, node.error()};
    return {std::make_shared<const ExprNode>(std::move(node).value()), {}};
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
