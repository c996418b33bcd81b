#pragma once
// Cairo draws into premultiplied pixels held as native-endian 32-bit words (alpha in the top
// byte); the window and its textures take straight-alpha RGBA bytes. A colour channel C of a
// pixel with alpha A (0 < A < 255) becomes floor(min(255, max(0, C / (A / 255) + 0.5))); an
// opaque pixel is copied and a transparent one is 0, 0, 0, 0.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ov::shell {

// `stride` is in bytes; the result has width * height * 4 bytes.
std::vector<std::uint8_t> unpremultiply_argb32(const std::uint8_t* pixels, std::uint32_t width,
                                               std::uint32_t height, std::size_t stride);

// One pixel's colour channel.
std::uint8_t unpremultiply_channel(std::uint8_t colour, std::uint8_t alpha);

}  // namespace ov::shell
