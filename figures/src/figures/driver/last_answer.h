#pragma once
// The thread's last solved answer, kept so that the figures of a request find the user's own
// point instead of solving it a second time. The desktop's computation runner calls
// remember_last_answer after every solve it makes, whatever the outcome, and then, on the same
// thread, asks figures_json for the same request.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/answer.h"
#include "json/json_value.h"

namespace ov::figures {

struct LastAnswer {
    Answer answer;             // SOLVED
    std::string request_text;  // figure_request_json of its request
    std::uint64_t work_used = 0;
};

// The calling thread's slot, empty until its first remembered SOLVED answer.
std::optional<LastAnswer>& last_answer_slot();

// The canonical text of a request: the compact JSON of [key, inputs, target], members as the
// request wrote them (order and number texts kept), null for a missing member or a request that
// is not an object. The empty text if writing fails.
std::string figure_request_json(const JsonValue& request);

// A SOLVED answer fills the slot, any other outcome empties it.
void remember_last_answer(const JsonValue& request, const Answer& answer, std::uint64_t work_used);

}  // namespace ov::figures
