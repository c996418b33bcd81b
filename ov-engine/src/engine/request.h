#pragma once
// A computation request: the capability key, the inputs as (name, raw value) pairs and an optional
// target, read from the request JSON
//   {"key": "...", "inputs": {"Q": "3 m^3/s", ...} or [["Q", "3 m^3/s"], ...], "target": "..."}.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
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

// The same through the JSON reader and the value tree, for every text; read_request takes the
// fast path of plain_request.h first when it can.
RequestRead read_request_full(std::string_view text);

}  // namespace ov
