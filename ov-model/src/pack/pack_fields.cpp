/*
 * Reads typed values out of pack JSON objects leniently: a missing key or wrong type gives an
 * empty or default value. Only the formula tree readers report errors, through Checked.
 * read_input_spec builds one InputSpec from these field readers plus private readers for bounds
 * and lengths.
 */
#include "pack/pack_fields.h"

#include <cmath>

#include "expr/read_expr.h"
#include "num/float_repr.h"
#include "num/int_to_text.h"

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

namespace {

std::optional<InputBound> read_bound(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    if (!v || !v->is_number()) return std::nullopt;
    // A value the JSON layer reads as a 64-bit integer keeps its exact digits as text, so 5 gives
    // {5.0, "5"}; any other number uses float_repr of its double.
    if (auto i = v->as_int64()) return InputBound{static_cast<double>(*i), int_to_text(*i)};
    double x = v->as_double();
    // A non-finite number gives no bound, as if the key were absent.
    if (!std::isfinite(x)) return std::nullopt;
    return InputBound{x, float_repr(x)};
}

// Decimal digits only, within 64 unsigned bits.
std::optional<std::uint64_t> read_length(const JsonValue& object, std::string_view key) {
    const JsonValue* v = object.find(key);
    if (!v || !v->is_number()) return std::nullopt;
    // Works on the number's source text, so a sign, point or exponent refuses it: "3" gives a
    // length, while "3.0", "-1" and "1e2" do not.
    const std::string& text = v->number_text();
    std::uint64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Overflow in either step gives no length, so 18446744073709551616 is refused.
        if (__builtin_mul_overflow(n, 10u, &n) ||
            __builtin_add_overflow(n, static_cast<unsigned>(c - '0'), &n)) {
            return std::nullopt;
        }
    }
    return n;
}

}  // namespace

bool bool_field(const JsonValue& object, std::string_view key, bool fallback) {
    const JsonValue* v = object.find(key);
    return v && v->is_bool() ? v->as_bool() : fallback;
}

InputSpec read_input_spec(const JsonValue& object) {
    InputSpec in;
    in.symbol = text_field(object, "symbol");
    in.kind = text_field(object, "kind");
    in.meaning = text_field(object, "meaning");
    // An input counts as required unless the pack says false.
    in.required = bool_field(object, "required", true);
    in.type = text_field(object, "type");
    in.choices = text_list(object, "choices");
    in.min = read_bound(object, "min");
    in.max = read_bound(object, "max");
    in.min_length = read_length(object, "min_length");
    in.max_length = read_length(object, "max_length");
    return in;
}

Checked<ExprPtr> read_pack_node(const JsonValue& value) {
    OV_TRY(node, read_expr_node(value));
    // The tree is wrapped once in a shared pointer to const, so records can share it read-only.
    return std::make_shared<const ExprNode>(std::move(node));
}

Checked<std::vector<ExprPtr>> expr_list_field(const JsonValue* value) {
    if (!value || !value->is_array()) return Failure{"expected a list"};
    std::vector<ExprPtr> nodes;
    for (const JsonValue& item : value->as_array()) {
        // The first bad element ends the read; an empty array gives an empty list.
        OV_TRY(node, read_pack_node(item));
        nodes.push_back(std::move(node));
    }
    return nodes;
}

}  // namespace ov
