/*
 * Remembers, per thread, the last solved answer together with the canonical text of its request,
 * so that a later figure request on the same thread can reuse it when its text matches.
 */
#include "figures/driver/last_answer.h"

#include <new>

#include "json/json_write.h"

namespace ov::figures {

std::optional<LastAnswer>& last_answer_slot() {
    static thread_local std::optional<LastAnswer> slot;
    return slot;
}

std::string figure_request_json(const JsonValue& request) {
    auto member = [&request](std::string_view key) {
        const JsonValue* v = request.is_object() ? request.find(key) : nullptr;
        return v ? *v : JsonValue();
    };
    // When allocation fails, the empty text is stored, and an empty text never matches any
    // request.
    try {
        return write_json(JsonValue::array({member("key"), member("inputs"), member("target")}));
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void remember_last_answer(const JsonValue& request, const Answer& answer, std::uint64_t work_used) {
    std::optional<LastAnswer> content;
    if (answer.outcome == kSolved)
        content = LastAnswer{answer, figure_request_json(request), work_used};
    last_answer_slot() = std::move(content);
}

}  // namespace ov::figures
