/*
 * Renders JSON values as their Python equivalents for refusal messages, walking the value
 * recursively into one output string. It also gives JSON numbers a double that is NaN instead of
 * infinite.
 */
#include "coerce/display_json_value.h"

#include <cmath>
#include <limits>

#include "num/float_repr.h"
#include "num/int_to_text.h"
#include "py/text.h"

namespace ov {
namespace {

// Recursion follows the value's nesting, which the JSON reader limits.
void append_display(std::string& out, const JsonValue& v) {
    switch (v.kind()) {
        case JsonKind::Null:
            out += "None";
            return;
        case JsonKind::Bool:
            out += v.as_bool() ? "True" : "False";
            return;
        case JsonKind::Number:
            // A number whose text is a 64-bit integer prints exactly; any other goes through
            // float_repr, and one too large for a double, such as 1e400, is printed as NaN.
            if (auto i = v.as_int64()) {
                out += int_to_text(*i);
            } else {
                out += float_repr(json_number_as_finite_double(v));
            }
            return;
        case JsonKind::String:
            out += str_repr(v.as_string());
            return;
        case JsonKind::Array: {
            out += '[';
            bool first = true;
            for (const JsonValue& item : v.as_array()) {
                if (!first) out += ", ";
                first = false;
                append_display(out, item);
            }
            out += ']';
            return;
        }
        case JsonKind::Object: {
            out += '{';
            bool first = true;
            // Members are shown in their stored order, with each key quoted by str_repr.
            for (const JsonMember& m : v.as_object()) {
                if (!first) out += ", ";
                first = false;
                out += str_repr(m.key);
                out += ": ";
                append_display(out, m.value);
            }
            out += '}';
            return;
        }
    }
}

}  // namespace

double json_number_as_finite_double(const JsonValue& number) {
    double x = number.as_double();
    // Both infinities become a quiet NaN, so callers test a single value for an unusable number.
    return std::isfinite(x) ? x : std::numeric_limits<double>::quiet_NaN();
}

std::string display_json_value(const JsonValue& value) {
    std::string out;
    append_display(out, value);
    return out;
}

}  // namespace ov
