#pragma once
// The engine's one computation entry: one capability of a model from named raw inputs. It always
// gives an Answer; every problem a caller can cause ends as an outcome code with a message.
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/request.h"

namespace ov {

struct Model;

// The capability is looked up among the procedures first, then among the formulas. The target
// matters only to formulas.
Answer solve(const Model& model, std::string_view key, const RequestInputs& inputs,
             const std::optional<std::string>& target = std::nullopt);
// The road of procedure capabilities: inputs matched, read and converted, then the native hook
// (or, for a capability that is not native, its output formulas).
Answer solve_procedure(const Model& model, std::string_view key, const RequestInputs& inputs);

// One request text to its reply line: the Answer JSON, or the UNRECOGNIZED_FORMAT reply.
std::string solve_request_text(const Model& model, std::string_view request_text);
// The same reply appended to `out`, for a driver that gathers many replies in one buffer.
void append_request_reply(std::string& out, const Model& model, std::string_view request_text);

}  // namespace ov
