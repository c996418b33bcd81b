#pragma once
// A computation request: the capability key, the inputs as (name, raw value) pairs and an optional
// target, read from the request JSON
//   {"key": "...", "inputs": {"Q": "3 m^3/s", ...} or [["Q", "3 m^3/s"], ...], "target": "..."}.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_value.h"
#include "json/json_value.h"

namespace ov {

using RequestInputs = std::vector<std::pair<std::string, InputValue>>;

struct Request {
    std::string key;
    RequestInputs inputs;
    std::optional<std::string> target;
};

struct RequestRead {
    std::optional<Request> request;  // absent when the text is not JSON
    // Then the reply to write instead of an answer:
    // {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}.
    std::string reply;
};

// Never fails: a text that is not JSON gives the reply, JSON of the wrong shape an empty key or no
// inputs.
RequestRead read_request(std::string_view text);

// A string becomes Text, a number Integer when its text is a 64-bit integer and Float otherwise
// (NaN when it gives no finite double), anything else Json.
InputValue input_value_from_json(const JsonValue& value);

// The value as messages show it: a text in Python's string repr, numbers as Python prints them, a
// JSON value as `display_json_value`.
std::string display_input_value(const InputValue& value);

}  // namespace ov
