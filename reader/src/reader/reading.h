#pragma once
// One candidate reading of a question by one capability: the values the question gives for its
// inputs, the inputs it leaves missing, what it could not read, the output it asks for and how
// well the capability fits. Only a complete reading is ever computed.
//
// Readings rank by score, highest first, then by key in byte order; a sort keeps readings that are
// equal in that order in the order they were made.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/request.h"

namespace ov {

struct Reading {
    std::string key;
    RequestInputs inputs;               // (input symbol, value), in the order read
    std::vector<std::string> needs;     // inputs the question does not give
    std::vector<std::string> doubts;    // parts of the question this reading does not read
    std::optional<std::string> target;  // the output symbol the question asks for
    std::uint64_t unread = 0;           // stated values placed on no input
    float score = 0.0f;                 // rank score plus bind_score, set by the driver
    float bind_score = 0.0f;            // the binder's own score (0 for form and formula readings)

    // No needs, no doubts and no unread value.
    bool complete() const { return needs.empty() && doubts.empty() && unread == 0; }
};

// Whether `a` comes before `b`: a greater score, or an equal score and a smaller key. A NaN score
// ranks below every number.
bool reading_before(const Reading& a, const Reading& b);

// Stable insertion sort by reading_before.
void insertion_sort_readings(std::vector<Reading>& readings);
// The reading order: insertion sort up to 20 readings, the standard stable sort above.
void sort_readings(std::vector<Reading>& readings);

// Removes, keeping the order of the rest, every reading whose key is not the key of one of the
// records (capabilities or relations).
template <class Record>
void keep_readings_of(std::vector<Reading>& readings, const std::vector<Record>& records) {
    std::erase_if(readings, [&](const Reading& r) {
        for (const Record& record : records) {
            if (record.key == r.key) return false;
        }
        return true;
    });
}

}  // namespace ov
