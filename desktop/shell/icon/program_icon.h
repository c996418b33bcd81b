#pragma once
// The window icon the program carries: a 256 x 256 RGBA PNG, decoded for the window shell.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace ov::shell {

struct IconPixels {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // 4 bytes a pixel, row by row
};

std::string_view program_icon_png();

// Nothing when the bytes are not a PNG that decodes (the window then keeps its default icon).
std::optional<IconPixels> decode_icon(std::string_view png);

}  // namespace ov::shell
