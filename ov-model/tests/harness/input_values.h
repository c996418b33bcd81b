#pragma once
// Short ways to write raw input values in tests.
#include <string>

#include "coerce/input_value.h"
#include "json/json_read.h"

namespace ov::test {

inline InputValue text(std::string s) {
    return InputValue::make_text(std::move(s));
}
inline InputValue integer(std::int64_t i) {
    return InputValue::make_integer(i);
}
inline InputValue real(double x) {
    return InputValue::make_float(x);
}
// A Json value from its JSON text, e.g. json("true"), json("[1, 2]").
inline InputValue json(std::string_view doc) {
    return InputValue::make_json(read_json(doc).value());
}

}  // namespace ov::test
