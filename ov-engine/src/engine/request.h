#pragma once
// A computation request: the capability key, the inputs as (name, raw value) pairs and an optional
// target, read from the request JSON
//   {"key": "...", "inputs": {"Q": "3 m^3/s", ...} or [["Q", "3 m^3/s"], ...], "target": "..."}.
// The one reader of a request's parts, for ov-cli's solve, the desktop's computation runner and
// the figure entry alike.
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "coerce/input_value.h"
#include "json/json_value.h"
#include "lib/checked.h"

namespace ov {

using RequestInputs = std::vector<std::pair<std::string, InputValue>>;

struct Request {
    std::string key;
    RequestInputs inputs;
    std::optional<std::string> target;
};

inline constexpr std::size_t kNoInputLimit = std::numeric_limits<std::size_t>::max();

// The request of a JSON document, read leniently: a document that is not an object or a member
// of another shape gives an empty key, no inputs or no target; an item of an inputs array that is
// not a [name, value] pair gives an empty name or a null value. The inputs keep the document's
// order, a name given twice stays twice; at most `max_inputs` are read.
Request request_from_json(const JsonValue& document, std::size_t max_inputs = kNoInputLimit);

// A request text as JSON; a text that is not JSON fails with "not a JSON request: {why}".
Checked<JsonValue> read_request_document(std::string_view text);

// A request text read: fails as read_request_document does, and reads JSON of any shape as
// request_from_json does.
Checked<Request> read_request(std::string_view text);

// The same through the JSON reader and the value tree, for every text; read_request takes the
// fast path of plain_request.h first when it can.
Checked<Request> read_request_full(std::string_view text);

// The reply written instead of an answer when a request text cannot be read:
// {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: ..."}.
std::string unrecognized_format_reply(const Failure& failure);

}  // namespace ov
