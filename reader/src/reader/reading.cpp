/*
 * Orders candidate readings by score, highest first, then by key. A NaN score is mapped below
 * every number so that the comparison stays a strict order. Short lists use an insertion sort and
 * longer ones the standard stable sort, so both paths keep equal readings in the order they were
 * made.
 */
#include "reader/reading.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr std::size_t kInsertionSortLimit = 20;

float rank_of(float score) {
    return std::isnan(score) ? -std::numeric_limits<float>::infinity() : score;
}

}  // namespace

bool reading_before(const Reading& a, const Reading& b) {
    const float sa = rank_of(a.score);
    const float sb = rank_of(b.score);
    if (sa != sb) return sa > sb;
    return a.key < b.key;
}

void insertion_sort_readings(std::vector<Reading>& readings) {
    for (std::size_t i = 1; i < readings.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && reading_before(readings[i], readings[j - 1])) --j;
        if (j == i) continue;
        std::rotate(readings.begin() + static_cast<std::ptrdiff_t>(j),
                    readings.begin() + static_cast<std::ptrdiff_t>(i),
                    readings.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

void sort_readings(std::vector<Reading>& readings) {
    if (readings.size() <= kInsertionSortLimit) {
        insertion_sort_readings(readings);
    } else {
        std::stable_sort(readings.begin(), readings.end(), reading_before);
    }
}

}  // namespace ov
