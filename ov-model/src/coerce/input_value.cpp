#include "coerce/input_value.h"

#include "coerce/coerce_input.h"
#include "coerce/display_json_value.h"
#include "py/text.h"

namespace ov {

InputValue input_value_from_json(const JsonValue& value) {
    switch (value.kind()) {
        case JsonKind::String:
            return InputValue::make_text(value.as_string());
        case JsonKind::Number:
            if (auto i = value.as_int64()) return InputValue::make_integer(*i);
            return InputValue::make_float(json_number_as_finite_double(value));
        default:
            return InputValue::make_json(value);
    }
}

std::string display_input_value(const InputValue& value) {
    // Only a text differs from its plain form: it is shown quoted, as Python's repr would.
    return value.is_text() ? str_repr(value.as_text()) : input_value_text(value);
}

}  // namespace ov
