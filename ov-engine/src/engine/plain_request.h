#pragma once
// The fast path of read_request for the requests clients send most: one flat object
//   {"key": "enveng_box_model", "inputs": {"q": "4e-09 kg/(m^2*s)", "t": 7200}, "target": "C"}
// whose strings are printable ASCII without escapes and whose input values are such strings or
// plain numbers, each member and each input name at most once. The text is read in place and
// only the request's own fields are copied out. Anything else (another member, nesting, an
// escape, a byte outside ASCII, a number that does not read as a finite double, a repeated name,
// any error) gives nothing, and read_request reads the text with the full JSON reader, so every
// reply and message stays as that reader gives it.
#include <optional>
#include <string_view>

#include "engine/request.h"

namespace ov {

std::optional<Request> read_plain_request(std::string_view text);

}  // namespace ov
