/*
 * Maps declared type and kind texts to their enums by exact comparison.
 */
#include "coerce/input_spec.h"

namespace ov {

InputType read_input_type(std::string_view text) {
    // Compared byte for byte: "Number" is another type.
    struct Name {
        std::string_view text;
        InputType type;
    };
    // The empty text also means Number; any text not listed, including other capitalizations, is
    // Other.
    static constexpr Name kNames[] = {
        {"", InputType::Number},         {"number", InputType::Number},
        {"integer", InputType::Integer}, {"text", InputType::Text},
        {"boolean", InputType::Boolean}, {"choice", InputType::Choice},
        {"vector", InputType::Vector},   {"matrix", InputType::Matrix},
        {"edges", InputType::Edges},
    };
    for (const Name& name : kNames) {
        if (name.text == text) return name.type;
    }
    return InputType::Other;
}

KindName read_kind_name(std::string_view text) {
    // Only the exact words "number" and "integer" are special; every other text, the empty one
    // included, is a Named kind.
    if (text == "number") return KindName::Number;
    if (text == "integer") return KindName::Integer;
    return KindName::Named;
}

}  // namespace ov
