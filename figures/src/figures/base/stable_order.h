#pragma once
// The one sort of the figure code: stable, and safe for any comparison, also one that is not a
// strict weak order (a NaN that compares neither way). It is a merge sort that takes an element
// from the right run only when it is strictly less than the left one, so equal and unordered
// elements keep their order and nothing is ever read out of bounds.
#include <cstddef>
#include <utility>
#include <vector>

namespace ov::figures {

template <class T, class Less>
void stable_sort_by(std::vector<T>& items, Less less) {
    const std::size_t n = items.size();
    if (n < 2) return;
    std::vector<T> buffer;
    buffer.reserve(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        buffer.clear();
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = lo + width < n ? lo + width : n;
            const std::size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            std::size_t a = lo;
            std::size_t b = mid;
            while (a < mid && b < hi) {
                if (less(items[b], items[a])) {
                    buffer.push_back(std::move(items[b++]));
                } else {
                    buffer.push_back(std::move(items[a++]));
                }
            }
            while (a < mid) buffer.push_back(std::move(items[a++]));
            while (b < hi) buffer.push_back(std::move(items[b++]));
        }
        items.swap(buffer);
    }
}

// Ascending by "<": a NaN is never less than a value nor a value less than a NaN, so it stays
// where the stable merge leaves it.
inline void sort_numbers(std::vector<double>& values) {
    stable_sort_by(values, [](double a, double b) { return a < b; });
}

}  // namespace ov::figures
