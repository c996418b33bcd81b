#pragma once
// One raw input of a request, as the request gave it: a JSON string becomes Text, a JSON number
// whose text is a 64-bit integer Integer, any other number Float, and null, booleans, arrays and
// objects Json (a deep copy). The value owns its text or JSON; copies are deep.
//
//   InputValue v = InputValue::make_text("3 m^3/s");
//   switch (v.tag()) {
//       case InputValue::Tag::Text: use(v.as_text()); break;
//       case InputValue::Tag::Integer: use(v.as_integer()); break;
//       ...
//   }
// Asking for another variant than the value holds is a broken invariant (a fatal stop).
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "json/json_value.h"
#include "lib/fatal.h"

namespace ov {

class InputValue {
    using Variant = std::variant<std::string, std::int64_t, double, JsonValue>;

  public:
    // In this order; the variant index is the tag.
    enum class Tag : std::uint8_t { Text, Integer, Float, Json };

    static InputValue make_text(std::string text) {
        return InputValue(std::in_place_index<0>, std::move(text));
    }
    static InputValue make_integer(std::int64_t n) { return InputValue(std::in_place_index<1>, n); }
    static InputValue make_float(double x) { return InputValue(std::in_place_index<2>, x); }
    // Null, a boolean, an array or an object (numbers and strings have their own variants).
    static InputValue make_json(JsonValue json) {
        return InputValue(std::in_place_index<3>, std::move(json));
    }

    Tag tag() const { return static_cast<Tag>(value_.index()); }
    bool is_text() const { return tag() == Tag::Text; }
    bool is_integer() const { return tag() == Tag::Integer; }
    bool is_float() const { return tag() == Tag::Float; }
    bool is_json() const { return tag() == Tag::Json; }

    const std::string& as_text() const { return get<0>("Text"); }
    std::int64_t as_integer() const { return get<1>("Integer"); }
    double as_float() const { return get<2>("Float"); }
    const JsonValue& as_json() const { return get<3>("Json"); }

    friend bool operator==(const InputValue&, const InputValue&) = default;

  private:
    template <std::size_t I, typename... Args>
    explicit InputValue(std::in_place_index_t<I> i, Args&&... args)
        : value_(i, std::forward<Args>(args)...) {}

    template <std::size_t I>
    const std::variant_alternative_t<I, Variant>& get(const char* wanted) const {
        if (value_.index() != I) fatal_stop(std::string("an input value was read as ") + wanted);
        return std::get<I>(value_);
    }

    Variant value_;
};

// A JSON value of a request as a raw input: a string becomes Text, a number Integer when its
// text is a 64-bit integer and Float otherwise (NaN when it gives no finite double), anything else
// Json.
InputValue input_value_from_json(const JsonValue& value);

// The value as messages show it: a text in Python's string repr, numbers as Python prints them, a
// JSON value as `display_json_value`.
std::string display_input_value(const InputValue& value);

}  // namespace ov
