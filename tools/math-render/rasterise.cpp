/*
 * Turns ImGui draw data into an RGB image on the CPU. rasterise fills a float buffer with the
 * background colour, then walks every draw list and command in order, handing each indexed
 * triangle to triangle with the command's texture and clip rectangle. triangle blends each covered
 * pixel over what is already there, with the vertex alpha times the texture alpha, so later
 * commands paint over earlier ones. Only at the end is the buffer clamped and rounded to bytes.
 */
#include "rasterise.h"

#include <algorithm>
#include <cmath>

namespace {

struct Texture {
    const unsigned char* pixels;
    int w, h, bytes_per_pixel;
    float sample(float u, float v) const {
        // With no pixels the factor is 1, so untextured triangles are drawn with their vertex
        // alpha alone.
        if (!pixels) return 1.0f;
        // Nearest-texel lookup; the clamp keeps u = 1.0 in range, e.g. w = 512 gives 512, clamped
        // to 511.
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
        // The alpha byte: the only one of an alpha texel, the last one of an RGBA texel.
        const int at = (y * w + x) * bytes_per_pixel + bytes_per_pixel - 1;
        return static_cast<float>(pixels[at]) / 255.0f;
    }
};

// Only the command's texture data is looked at; without it or its pixels the texture is empty and
// samples as 1.
Texture texture_of(const ImDrawCmd& cmd) {
    const ImTextureData* data = cmd.TexRef._TexData;
    if (!data || !data->Pixels) return {nullptr, 0, 0, 0};
    return {data->Pixels, data->Width, data->Height, data->BytesPerPixel};
}

// One 8-bit channel at `shift`, scaled to 0..1, e.g. 0x80 gives about 0.502.
float channel(ImU32 c, int shift) {
    return static_cast<float>((c >> shift) & 0xFF) / 255.0f;
}

// Fills one triangle, sampling the texture at each pixel centre with barycentric weights.
void triangle(Image& img, std::vector<float>& acc, const Texture& tex, const ImDrawVert& a,
              const ImDrawVert& b, const ImDrawVert& c, const ImVec4& clip) {
    // Twice the signed area; dividing the edge crosses by it makes all three weights positive
    // inside for either winding, and a degenerate triangle is skipped before it could divide by
    // zero.
    const float area = (b.pos.x - a.pos.x) * (c.pos.y - a.pos.y) - (c.pos.x - a.pos.x) * (b.pos.y - a.pos.y);
    if (area == 0) return;
    // The bounding box, cut to the clip rectangle and the image; when it is empty, x0 > x1 or y0 >
    // y1 and the loops do not run.
    const int x0 = std::max(static_cast<int>(std::floor(std::min({a.pos.x, b.pos.x, c.pos.x, clip.z}))), std::max(0, static_cast<int>(clip.x)));
    const int x1 = std::min(static_cast<int>(std::ceil(std::max({a.pos.x, b.pos.x, c.pos.x}))), std::min(img.width - 1, static_cast<int>(clip.z)));
    const int y0 = std::max(static_cast<int>(std::floor(std::min({a.pos.y, b.pos.y, c.pos.y}))), std::max(0, static_cast<int>(clip.y)));
    const int y1 = std::min(static_cast<int>(std::ceil(std::max({a.pos.y, b.pos.y, c.pos.y}))), std::min(img.height - 1, static_cast<int>(clip.w)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // One sample at the pixel centre: coverage is all or nothing, with no anti-aliasing of
            // edges.
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float wa = ((b.pos.x - px) * (c.pos.y - py) - (c.pos.x - px) * (b.pos.y - py)) / area;
            const float wb = ((c.pos.x - px) * (a.pos.y - py) - (a.pos.x - px) * (c.pos.y - py)) / area;
            const float wc = 1.0f - wa - wb;
            // A negative weight puts the centre outside; a weight of exactly 0 is drawn, so a
            // centre on an edge shared by two triangles is blended twice.
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float u = wa * a.uv.x + wb * b.uv.x + wc * c.uv.x;
            const float v = wa * a.uv.y + wb * b.uv.y + wc * c.uv.y;
            const auto mix = [&](int shift) {
                return wa * channel(a.col, shift) + wb * channel(b.col, shift) + wc * channel(c.col, shift);
            };
            const float alpha = mix(IM_COL32_A_SHIFT) * tex.sample(u, v);
            // The index is computed in size_t so large images do not overflow int.
            float* p = &acc[(static_cast<std::size_t>(y) * img.width + x) * 3];
            // Source-over blending, e.g. background 0.07, colour 0.93, alpha 0.5 gives 0.5.
            p[0] = p[0] * (1 - alpha) + mix(IM_COL32_R_SHIFT) * alpha;
            p[1] = p[1] * (1 - alpha) + mix(IM_COL32_G_SHIFT) * alpha;
            p[2] = p[2] * (1 - alpha) + mix(IM_COL32_B_SHIFT) * alpha;
        }
}

}  // namespace

Image rasterise(const ImDrawData& data, int width, int height, ImU32 background) {
    Image img{width, height, {}};
    // Three floats a pixel, so repeated blends are not rounded to bytes at every step.
    std::vector<float> acc(static_cast<std::size_t>(width) * height * 3);
    for (std::size_t i = 0; i < acc.size(); i += 3) {
        acc[i] = channel(background, IM_COL32_R_SHIFT);
        acc[i + 1] = channel(background, IM_COL32_G_SHIFT);
        acc[i + 2] = channel(background, IM_COL32_B_SHIFT);
    }
    for (const ImDrawList* drawn : data.CmdLists) {
        const ImDrawList& list = *drawn;
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // Callback commands are skipped, not run.
            if (cmd.UserCallback) continue;
            const Texture tex = texture_of(cmd);
            // The `i + 2 <` test drops a trailing partial triangle.
            for (unsigned i = 0; i + 2 < cmd.ElemCount; i += 3) {
                const ImDrawIdx* idx = &list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)];
                // Indices are relative to the command's vertex offset, so the base pointer is
                // moved by it first.
                const ImDrawVert* v = &list.VtxBuffer[static_cast<int>(cmd.VtxOffset)];
                triangle(img, acc, tex, v[idx[0]], v[idx[1]], v[idx[2]], cmd.ClipRect);
            }
        }
    }
    img.rgb.resize(acc.size());
    for (std::size_t i = 0; i < acc.size(); ++i)
        img.rgb[i] = static_cast<std::uint8_t>(std::lround(std::clamp(acc[i], 0.0f, 1.0f) * 255.0f));
    return img;
}
