/*
 * Passes on std::thread::hardware_concurrency, which gives 0 when the count is unknown.
 */
#include "platform/processors.h"

#include <thread>

namespace ov::platform {

unsigned processor_count() {
    return std::thread::hardware_concurrency();
}

}  // namespace ov::platform
