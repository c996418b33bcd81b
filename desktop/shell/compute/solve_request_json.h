#pragma once
// The engine's JSON entry as the desktop uses it: a request text in, the answer JSON text out,
// with the calling thread's last answer remembered for the figures of the same request.
//
//   request: {"key":"enveng_box_model","inputs":{"q":"4e-09 kg/(m^2*s)",...},"target":null}
//   answer:  {"outcome":"SOLVED","message":"","value":4.5e-08,"unit":"kg/m^3",...}
// A text that is not JSON gives {"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request:
// ..."}, solves nothing and leaves the last answer alone.
#include <string>
#include <string_view>

namespace ov {
struct Model;
}

namespace ov::shell {

std::string solve_request_json(const Model& model, std::string_view request_text);

}  // namespace ov::shell
