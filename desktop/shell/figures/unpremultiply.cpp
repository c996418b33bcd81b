/*
 * Converts Cairo's premultiplied native-endian ARGB32 words into straight RGBA bytes, row by row
 * using the stride.
 */
#include "shell/figures/unpremultiply.h"

#include <algorithm>
#include <cstring>

namespace ov::shell {

std::uint8_t unpremultiply_channel(std::uint8_t colour, std::uint8_t alpha) {
    if (alpha == 255) return colour;
    if (alpha == 0) return 0;
    // For example, C = 64 and A = 128 give 64 / 0.502 + 0.5 = 128.
    const double straight =
        static_cast<double>(colour) / (static_cast<double>(alpha) / 255.0) + 0.5;
    // Keeps the result in range even if a colour exceeds its alpha: C = 200 and A = 100 would give
    // 255.
    return static_cast<std::uint8_t>(std::min(255.0, std::max(0.0, straight)));
}

std::vector<std::uint8_t> unpremultiply_argb32(const std::uint8_t* pixels, std::uint32_t width,
                                               std::uint32_t height, std::size_t stride) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = rgba.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* row = pixels + y * stride;
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t word;
            // Copying the word, rather than reading bytes, puts alpha in the top byte on either
            // byte order and avoids an unaligned read.
            std::memcpy(&word, row + x * 4, 4);
            const auto a = static_cast<std::uint8_t>(word >> 24);
            out[0] = unpremultiply_channel(static_cast<std::uint8_t>(word >> 16), a);
            out[1] = unpremultiply_channel(static_cast<std::uint8_t>(word >> 8), a);
            out[2] = unpremultiply_channel(static_cast<std::uint8_t>(word), a);
            out[3] = a;
            out += 4;
        }
    }
    return rgba;
}

}  // namespace ov::shell
