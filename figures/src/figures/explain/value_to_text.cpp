/*
 * Turns one JSON value into explanation words by recursing over its kind. A null anywhere inside a
 * list or object leaves the whole value without words. An object whose only two members are re and
 * im is read as a complex number.
 */
#include "figures/explain/value_to_text.h"

#include <cmath>

#include "num/format_number.h"

namespace ov::figures {
namespace {

std::string number_words(const JsonValue& number) {
    const std::string& text = number.number_text();
    // Numbers written without a point or an exponent keep their own text, so large integers lose
    // no digits; all other numbers pass through a double at 6 significant digits.
    if (text.find_first_of(".eE") == std::string::npos) return text == "-0" ? "0" : text;
    return format_number(number.as_double(), 6);
}

std::optional<std::string> complex_words(const JsonValue& re, const JsonValue& im) {
    if (!re.is_number() || !im.is_number()) return std::nullopt;
    const double y = im.as_double();
    // The sign of the imaginary part picks the joiner, negative zero included, so an im of -0
    // gives " - 0i".
    const bool negative = y < 0.0 || (y == 0.0 && std::signbit(y));
    return format_number(re.as_double(), 6) + (negative ? " - " : " + ") +
           format_number(std::fabs(y), 6) + "i";
}

}  // namespace

std::optional<std::string> value_to_text(const JsonValue& value) {
    switch (value.kind()) {
        case JsonKind::Null:
            return std::nullopt;
        case JsonKind::Bool:
            return value.as_bool() ? "yes" : "no";
        case JsonKind::Number:
            return number_words(value);
        case JsonKind::String:
            return value.as_string();
        case JsonKind::Array: {
            std::string out = "[";
            bool first = true;
            for (const JsonValue& item : value.as_array()) {
                std::optional<std::string> text = value_to_text(item);
                if (!text) return std::nullopt;
                if (!first) out += ", ";
                out += *text;
                first = false;
            }
            return out + "]";
        }
        case JsonKind::Object:
            break;
    }
    const JsonObject& members = value.as_object();
    // Only an object with exactly these two members is complex; re and im that are not both
    // numbers give no words, and an object with a third member is written as a plain object.
    if (members.size() == 2) {
        const JsonValue* re = members.find("re");
        const JsonValue* im = members.find("im");
        if (re && im) return complex_words(*re, *im);
    }
    std::string out = "{";
    bool first = true;
    for (const JsonMember& m : members) {
        std::optional<std::string> text = value_to_text(m.value);
        if (!text) return std::nullopt;
        if (!first) out += ", ";
        out += m.key + ": " + *text;
        first = false;
    }
    return out + "}";
}

}  // namespace ov::figures
