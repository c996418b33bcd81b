#pragma once
// A small software rasteriser for ImGui draw data: textured, vertex-coloured triangles blended
// over an opaque background, enough to look at typeset formulas without a window.
#include <cstdint>
#include <vector>

#include <imgui.h>

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // row-major, 3 bytes a pixel
};

// Each command samples the alpha of its own texture (the font atlas, RGBA or alpha bytes).
Image rasterise(const ImDrawData& data, int width, int height, ImU32 background);
