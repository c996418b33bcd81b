/*
 * Gives the embedded icon PNG and decodes PNG bytes into RGBA with stb_image.
 */
#include "shell/icon/program_icon.h"

#include <stb_image.h>

#include <climits>

#include "platform/embedded_data.h"

OV_DECLARE_EMBEDDED(icon_png)

namespace ov::shell {

std::string_view program_icon_png() {
    return OV_EMBEDDED_VIEW(icon_png);
}

std::optional<IconPixels> decode_icon(std::string_view png) {
    // stb_image takes the length as an int.
    if (png.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                              static_cast<int>(png.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    IconPixels icon;
    icon.width = static_cast<std::uint32_t>(width);
    icon.height = static_cast<std::uint32_t>(height);
    // Four channels were requested, so the buffer holds four bytes a pixel whatever channel count
    // the file reports; it is copied before stb's buffer is freed.
    icon.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return icon;
}

}  // namespace ov::shell
