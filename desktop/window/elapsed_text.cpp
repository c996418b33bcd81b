/*
 * Formats milliseconds with fewer decimals as the value grows: 0.456 gives "0.46 ms" and 251.4
 * gives "251 ms".
 */
#include "window/elapsed_text.h"

#include "num/fixed_decimals.h"

namespace ov::window {

std::string elapsed_text(double ms) {
    if (ms < 1.0) return fixed_decimals(ms, 2) + " ms";
    if (ms < 100.0) return fixed_decimals(ms, 1) + " ms";
    return fixed_decimals(ms, 0) + " ms";
}

}  // namespace ov::window
