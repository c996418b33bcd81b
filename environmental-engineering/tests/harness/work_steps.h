#pragma once
// The work steps that one call counts on the calling thread.
#include <cstdint>
#include <utility>

#include "py/work.h"

namespace harness {

template <class F>
std::uint64_t work_of(F&& call) {
    const std::uint64_t before = ov::work_counter();
    (void)std::forward<F>(call)();
    return ov::work_counter() - before;
}

}  // namespace harness
