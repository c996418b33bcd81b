/*
 * Steps through the question's own reading, then the rest, skipping each hit whose model and key
 * equal the walk's. Each call consumes what it passes and returns null once nothing is left.
 */
#include "window/other_readings.h"

namespace ov::window {
namespace {

bool left_out(const OtherReadings& walk, const shell::SearchHit& hit) {
    return hit.model_id == walk.model && hit.key == walk.key;
}

}  // namespace

const shell::SearchHit* next_other_reading(OtherReadings& walk) {
    if (const shell::SearchHit* first = walk.first) {
        walk.first = nullptr;
        if (!left_out(walk, *first)) return first;
    }
    while (!walk.rest.empty()) {
        const shell::SearchHit* hit = &walk.rest.front();
        walk.rest = walk.rest.subspan(1);
        if (!left_out(walk, *hit)) return hit;
    }
    return nullptr;
}

}  // namespace ov::window
