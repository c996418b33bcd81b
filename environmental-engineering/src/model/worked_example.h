#pragma once
// A capability's structured example read back as the call it describes, and the request line a
// client would send for it:
//
//   "solve('key', a='3 m', b=0.5, c=[1.0, 2.0], d='rural')"
//     -> key "key", inputs a: Text "3 m", b: Float 0.5, c: Json [1.0, 2.0], d: Text "rural"
//     -> {"key":"key","inputs":{"a":"3 m","b":0.5,"c":[1.0,2.0],"d":"rural"}}
//
// Quoted values are texts; the others are read as JSON (numbers keep their written text).
#include <optional>
#include <string>
#include <string_view>

#include "engine/request.h"

namespace enveng {

struct WorkedExample {
    std::string key;
    ov::RequestInputs inputs;
};

// Nothing when the text is not of the shape above.
std::optional<WorkedExample> read_worked_example(std::string_view text);

// The request JSON of the call, on one line.
std::string worked_example_request(const WorkedExample& example);

}  // namespace enveng
