#pragma once
// The work steps that one call counts on the calling thread, and a table of procedure calls with
// the steps each counts: a fingerprint of the operations a procedure performs, which the figure
// builder's work budget relies on.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "harness/procedure_cases.h"
#include "py/work.h"

namespace harness {

template <class F>
std::uint64_t work_of(F&& call) {
    const std::uint64_t before = ov::work_counter();
    (void)std::forward<F>(call)();
    return ov::work_counter() - before;
}

struct WorkStepsCase {
    std::string name;
    std::string key;
    ov::PyValues args;  // as the dispatcher passes them
    std::uint64_t steps;
};

inline void expect_work_steps(const WorkStepsCase& c) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(work_of([&] { return call_procedure(c.key, c.args); }), c.steps);
}

}  // namespace harness
