#pragma once
// The engine's figure entry: a figure request in, the figures as a JSON array out.
//
//   request: {"key": ..., "inputs": {...} or [[name, value], ...], "target": ...,
//             "budget": runs, "ms": milliseconds of one solve}      (all optional)
//   reply:   [{"slug": ..., "title": ..., "svg": ..., "caption": ...}, ...]   compact, at most 4
//
// Never fails: a text that is not JSON, a request that draws nothing, any problem gives "[]".
// The remembered answer of this thread is used when its request text equals this request's
// canonical text byte for byte (never when that text is empty).
#include <string>
#include <string_view>

#include "figures/driver/build_figures.h"
#include "json/json_value.h"

namespace ov {
struct Model;
}

namespace ov::figures {

inline constexpr std::size_t kMaxFigureInputs = 64;

std::string figures_json(const Model& model, std::string_view request_text,
                         MonotonicClock clock = steady_clock_ns);

// The parts of a request document, as figures_json reads them.
FigureRequest read_figure_request(const JsonValue& request);
// The remembered answer for this request, or nothing.
std::optional<BaseAnswer> remembered_answer(const JsonValue& request);
// Whether a remembered request text names the asked request: byte for byte equal, and not empty
// (an empty text is a writer failure and names no request).
bool same_request_text(std::string_view remembered, std::string_view asked);
// The figure list as the reply's JSON array.
std::string figures_to_json(const std::vector<Figure>& figures);

}  // namespace ov::figures
