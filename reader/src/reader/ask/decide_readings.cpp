/*
 * Chooses the reply for a question from its readings, ordered best first. It looks for the first
 * complete reading and weighs it against the readings around it. With no complete reading, the top
 * reading's incomplete reply comes back with alternatives. Otherwise the later complete readings
 * go through rival_readings, and then either the first complete reading is solved, or an AMBIGUOUS
 * reply is built from assemble_answer with its answer removed and its outcome and message replaced
 * in place. `readings` must not be empty, because front() is read without a check.
 */
#include "reader/ask/decide_readings.h"

#include <algorithm>
#include <string>

#include "engine/answer.h"
#include "reader/ask/ask_question.h"
#include "reader/ask/capability_entry.h"
#include "text/join.h"
#include "reader/ask/json_texts.h"
#include "reader/ask/reply.h"
#include "reader/ask/rival_readings.h"

namespace ov {
JsonValue decide_readings(const Model& model, const std::vector<Reading>& readings) {
    // The highest-ranked reading, complete or not; it may come before the first complete one.
    const Reading& top = readings.front();
    const auto first_it = std::find_if(readings.begin(), readings.end(),
                                       [](const Reading& r) { return r.complete(); });
    if (first_it == readings.end()) {
        std::vector<std::string> alternatives;
        // Readings of the top's own key are skipped so a capability is never offered against
        // itself, and the loop stops once kMaxAlternatives keys are gathered.
        for (std::size_t i = 1; i < readings.size() && alternatives.size() < kMaxAlternatives;
             ++i) {
            if (readings[i].key != top.key) alternatives.push_back(readings[i].key);
        }
        return assemble_answer(model, top, "reader", alternatives_json(model, alternatives));
    }
    const Reading& first = *first_it;
    std::vector<const Reading*> later;
    // Only complete readings after the first complete one can rival it; incomplete ones take no
    // part here.
    for (auto it = first_it + 1; it != readings.end(); ++it) {
        if (it->complete()) later.push_back(&*it);
    }
    const std::vector<const Reading*> rivals = rival_readings(later, first, model);
    if (rivals.empty()) {
        // Taking a ratio of 1.5 as an example: with first at 10, a top of 14 is ignored and a top
        // of 15 makes the reply ambiguous. When top and first share a key, first is answered
        // whatever the scores.
        const float lead = kIncompleteLeadRatio * first.score;
        if (top.key == first.key || top.score < lead)
            return assemble_answer(model, first, "reader", {});
        // Here top comes before first and has another key, so top is incomplete: assemble_answer
        // does not solve it, and its outcome and message are then overwritten.
        JsonValue reply =
            assemble_answer(model, top, "reader", alternatives_json(model, {first.key}));
        reply.set("outcome", json_text(kAmbiguous));
        take_answer_entry(reply);
        reply.set("message",
                  json_text("This could be " + capability_entry(model, top.key).name + " or " +
                            capability_entry(model, first.key).name + ": choose one."));
        return reply;
    }
    // first is complete, so solve runs; its answer is removed because an AMBIGUOUS reply carries
    // none.
    JsonValue reply =
        assemble_answer(model, first, "reader", alternatives_json(model, reading_keys(rivals)));
    reply.set("outcome", json_text(kAmbiguous));
    take_answer_entry(reply);
    reply.set("message", json_text("This question can be read by several capabilities (" +
                                   join(reading_keys(collect_readings(first, rivals)), ", ") +
                                   "): choose one."));
    return reply;
}

}  // namespace ov
