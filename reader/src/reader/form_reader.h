#pragma once
// Reading the model data's documented questions ("forms") into QuestionForm records: the value
// tokens of a question are bound to the stated inputs whose values they equal, where that pairing
// is unambiguous, and the entry's checks (the question with one value changed) confirm or refute
// each binding by reading the changed question through it.
//
//   {"q": "ESP plate area: w = 0.1 m/s, Q = 200 m^3/s, eta = 0.99", "outcome": "SOLVED",
//    "key": "enveng_esp_area", "inputs": {"Q": "200 m^3/s", "eta": 0.99, "w": "0.1 m/s"},
//    "checks": [...]}
//   ->  stated Q = Slot(NumberAndUnit "m^3/s"), eta = Slot(Number), w = Slot(NumberAndUnit "m/s")
//       when each is confirmed by a check; exact-case flags on the unit tokens
#include <optional>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/question_form.h"

namespace ov {

// The first record whose key has exactly these bytes (letter case matters); null when none.
template <class Record>
const Record* find_capability(const std::vector<Record>& records, std::string_view key) {
    for (const Record& record : records) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

// The form of one entry of the model's "forms" section; nothing when the entry is left out (no
// text "q"; a "SOLVED" entry without a key or an "inputs" object; a formula entry whose unbound
// input has no numeric "si").
std::optional<QuestionForm> read_form(const Model& model, const JsonValue& entry);

}  // namespace ov
