#include "window/elapsed_text.h"

#include <charconv>

namespace ov::window {
namespace {

std::string fixed(double value, int decimals) {
    char buffer[64];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "?";
    return std::string(buffer, end);
}

}  // namespace

std::string elapsed_text(double ms) {
    if (ms < 1.0) return fixed(ms, 2) + " ms";
    if (ms < 100.0) return fixed(ms, 1) + " ms";
    return fixed(ms, 0) + " ms";
}

}  // namespace ov::window
