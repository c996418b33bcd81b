/*
 * Defines the per-thread work cells, and the error a step past the limit yields.
 */
#include "py/work.h"

namespace ov::detail {

constinit thread_local WorkCells work_cells{};

PyError work_limit_error() {
    return PyError::Unsupported("work limit");
}

}  // namespace ov::detail
