// math-render OUT.png [SIZE]: reads math trees, one JSON text a line, from standard input, lays
// each out in display style at SIZE points (default 21) with the window's fonts, and writes them
// one under another, light on the window's dark backdrop, at twice the point scale.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include <stb_image_write.h>

#include "json/json_read.h"
#include "math/math_layout.h"
#include "math_imgui/draw_list_painter.h"
#include "math_imgui/windowless_context.h"
#include "rasterise.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: math-render OUT.png [SIZE] < trees\n");
        return 2;
    }
    const float size = argc > 2 ? std::stof(argv[2]) : 21.0f;
    const float scale = 2.0f;
    ov::math::WindowlessContext context(1, 1);
    if (!context.ok()) {
        std::fprintf(stderr, "%s\n", context.error().c_str());
        return 1;
    }
    const ov::math::Rgba ink{236, 234, 242, 255};
    const ov::math::MathContext ctx{context.fonts(), ink, ink};
    std::vector<ov::math::MathBox> boxes;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.empty()) continue;
        const ov::Checked<ov::JsonValue> tree = ov::read_json(line);
        if (!tree) {
            std::fprintf(stderr, "%s\n", tree.message().c_str());
            return 1;
        }
        boxes.push_back(ov::math::layout_node(ctx, *tree, {size * scale, size * scale, true}));
    }
    const float margin = 12.0f * scale;
    float width = 0, height = margin;
    for (const auto& box : boxes) {
        width = std::max(width, box.width);
        height += box.ascent + box.descent + margin;
    }
    const int w = static_cast<int>(width + 2 * margin) + 1, h = static_cast<int>(height) + 1;

    ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
    ImDrawList& list = context.begin_frame();
    ov::math::DrawListPainter painter(list);
    float y = margin;
    for (const auto& box : boxes) {
        ov::math::paint_math(painter, {margin, y + box.ascent}, box.items, ink);
        y += box.ascent + box.descent + margin;
    }
    const ImDrawData& data = context.end_frame();
    const Image img = rasterise(data, w, h, IM_COL32(0x12, 0x11, 0x17, 255));
    if (!stbi_write_png(argv[1], img.width, img.height, 3, img.rgb.data(), img.width * 3)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
