/*
 * Converts between the engine's values and the Python-like values of the py layer. input_to_py
 * builds one PyValue for each form a TypedInput can take; py_to_json turns a PyValue back into
 * JSON, recursing through lists, sets, tuples and dicts; str_item_texts scans a span for its next
 * string item. Floats pass through float_json on the way out, so negative zero becomes zero, and
 * several kinds with no JSON form, such as functions and patterns, become null.
 */
#include "bridge/py_bridge.h"

#include "py/big_values.h"
#include "py/convert.h"
#include "py/hooks.h"
#include "py/text.h"

namespace ov {

PyValue input_to_py(const TypedInput& input) {
    switch (input.tag()) {
        case TypedInput::Tag::Number:
            return new_float(input.as_number());
        case TypedInput::Tag::Integer:
            return new_int(input.as_integer());
        case TypedInput::Tag::Text:
            return new_str(input.as_text());
        case TypedInput::Tag::Boolean:
            return new_bool(input.as_boolean());
        case TypedInput::Tag::Vector:
            return new_float_list(input.as_vector());
        // A matrix becomes a list of rows, each row a float list.
        case TypedInput::Tag::Matrix: {
            PyValues rows;
            rows.reserve(input.as_matrix().size());
            for (const std::vector<double>& row : input.as_matrix())
                rows.push_back(new_float_list(row));
            return new_list(std::move(rows));
        }
        // Each edge becomes the tuple (u, v), or (u, v, weight) when a weight is present.
        case TypedInput::Tag::Edges: {
            PyValues edges;
            edges.reserve(input.as_edges().size());
            for (const Edge& e : input.as_edges()) {
                PyValues fields{new_str(e.u), new_str(e.v)};
                if (e.weight) fields.push_back(new_float(*e.weight));
                edges.push_back(new_tuple(std::move(fields)));
            }
            return new_list(std::move(edges));
        }
    }
    // Every listed tag returns, so this is reached only for a tag outside the switch.
    fatal_stop("a typed input of an unknown form");
}

namespace {

// Adding 0.0 turns -0.0 into 0.0; JsonValue writes NaN and the infinities as null.
JsonValue float_json(double x) {
    return JsonValue(x + 0.0);
}

// Each item is converted by py_to_json, so nested containers recurse to any depth.
JsonValue items_json(const PyValues& items) {
    JsonArray out;
    out.reserve(items.size());
    for (const PyValue& item : items) out.push_back(py_to_json(item));
    return out;
}

}  // namespace

JsonValue py_to_json(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::None:
            return nullptr;
        case PyKind::Bool:
            return value.as_bool();
        case PyKind::Int:
            return value.as_int();
        case PyKind::LongInt: {
            // The digits are passed on as number text, so an integer too big for a plain int keeps
            // every digit; if the text cannot be produced the result is null.
            Result<std::string> digits = longint_to_text(value.long_int());
            if (!digits.ok()) return nullptr;
            return JsonValue::number_text(std::move(digits).value());
        }
        case PyKind::Float:
            return float_json(value.as_float());
        case PyKind::Complex: {
            // A complex value becomes the object {"re", "im"}, each part normalised by float_json.
            const ComplexParts c = value.as_complex();
            JsonObject parts;
            parts.set("re", float_json(c.re));
            parts.set("im", float_json(c.im));
            return parts;
        }
        case PyKind::Fraction:
        case PyKind::Mpf: {
            // Fraction and Mpf are first turned into a double; if that fails, a default JsonValue
            // is returned.
            Result<double> x = py_to_f64(value);
            return x.ok() ? float_json(x.value()) : JsonValue();
        }
        case PyKind::Str:
            return value.as_str();
        case PyKind::List:
        case PyKind::Set:
            // Lists and sets both become arrays, read from the cell's current contents.
            return items_json(*value.list_cell().read());
        case PyKind::Tuple:
            return items_json(value.tuple_items());
        case PyKind::Dict: {
            // Dict keys become strings through py_str, and values convert recursively.
            auto pairs = value.dict_cell().read();
            JsonObject members;
            for (const PyPair& pair : *pairs)
                members.set(py_str(pair.first), py_to_json(pair.second));
            return members;
        }
        case PyKind::Expr:
            // An expression with a plain numeric value becomes a number; any other expression
            // becomes its repr text.
            if (auto x = symbolic_hooks().expr_plain_value(value)) return float_json(*x);
            return symbolic_hooks().expr_repr(value);
        case PyKind::Poly:
            return symbolic_hooks().poly_expr_text(value);
        case PyKind::Function:
        case PyKind::Pattern:
        case PyKind::Match:
        case PyKind::End:
            return nullptr;
    }
    return nullptr;
}

// rest is advanced past every item inspected, the returned string included, so repeated calls walk
// the span; items that are not strings are consumed and skipped, and once the span is exhausted
// the result is nullopt with rest left empty.
std::optional<InputValue> str_item_texts(std::span<const PyValue>& rest) {
    while (!rest.empty()) {
        const PyValue& item = rest.front();
        rest = rest.subspan(1);
        if (item.is(PyKind::Str)) return InputValue::make_text(std::string(item.as_str()));
    }
    return std::nullopt;
}

}  // namespace ov
