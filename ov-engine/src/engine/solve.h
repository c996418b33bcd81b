#pragma once
// The engine's one computation entry: one capability of a model from named raw inputs. It always
// gives an Answer; every problem a caller can cause ends as an outcome code with a message.
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/request.h"

namespace ov {

struct Capability;
struct Model;

// The capability is looked up among the procedures first, then among the formulas. The target
// matters only to formulas. A procedure's inputs are matched, read and converted, then given to
// the native hook (or, for a capability that is not native, to its output formulas).
Answer solve(const Model& model, std::string_view key, const RequestInputs& inputs,
             const std::optional<std::string>& target = std::nullopt);

// solve for a writer that writes the answer at once, while the model is in reach: the same
// answer, except that a computed procedure's fixed texts stay in the model with its capability.
// append_answer_json(out, lean) writes it exactly as answer_to_json writes solve's answer, without
// copying those texts.
LeanAnswer solve_leaving_texts(const Model& model, std::string_view key,
                               const RequestInputs& inputs,
                               const std::optional<std::string>& target = std::nullopt);

// One request text to its reply line: the Answer JSON, or the UNRECOGNIZED_FORMAT reply.
std::string solve_request_text(const Model& model, std::string_view request_text);
// The same reply appended to `out`, for a driver that gathers many replies in one buffer.
void append_request_reply(std::string& out, const Model& model, std::string_view request_text);

}  // namespace ov
