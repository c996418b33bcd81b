#pragma once
// The per-thread work counter that lets a caller bound the work of a computation.
//
// Exactly six operations count one step each, before they look at their operands: py_add, py_sub,
// py_mul, py_truediv, py_lt and py_le. The figure builder sets a limit around a budgeted re-solve
// (`set_work_limit(work_counter() + allowance)`, then back to `kNoWorkLimit`) and reads and clears
// the hit flag; the desktop's computation runner reads the counter before and after a solve. The
// runtime itself never changes the limit and never clears the flag.
#include <cstdint>
#include <limits>

#include "py/result.h"

namespace ov {

inline constexpr std::uint64_t kNoWorkLimit = std::numeric_limits<std::uint64_t>::max();

struct WorkCells {
    std::uint64_t counter = 0;           // steps counted on this thread; never reset
    std::uint64_t limit = kNoWorkLimit;  // the highest allowed counter value
    bool limit_hit = false;              // set when a step passed the limit
};

namespace detail {
extern constinit thread_local WorkCells work_cells;
PyError work_limit_error();
}  // namespace detail

inline std::uint64_t work_counter() noexcept {
    return detail::work_cells.counter;
}
inline std::uint64_t work_limit() noexcept {
    return detail::work_cells.limit;
}
inline void set_work_limit(std::uint64_t limit) noexcept {
    detail::work_cells.limit = limit;
}
inline bool work_limit_hit() noexcept {
    return detail::work_cells.limit_hit;
}
inline void set_work_limit_hit(bool hit) noexcept {
    detail::work_cells.limit_hit = hit;
}

// Counts one step: true while the counter stays within the limit; past it, sets the hit flag and
// gives false (every later step fails the same way until the limit is raised).
inline bool work_step() noexcept {
    // The cells are named directly, not through a reference: in large inlined bodies the
    // sanitizer build's null check falsely reports a reference to this thread-local as null.
    if (++detail::work_cells.counter <= detail::work_cells.limit) [[likely]]
        return true;
    detail::work_cells.limit_hit = true;
    return false;
}

// Counts one step; past the limit: `Unsupported` "work limit".
inline PyStatus work_tick() {
    if (work_step()) [[likely]]
        return {};
    return detail::work_limit_error();
}

}  // namespace ov
