#pragma once
// Files compiled into the program (cmake/embed.cmake's ov_embed_file) as read-only bytes that
// live as long as the process.
//
//   OV_DECLARE_EMBEDDED(icon_png)                     // at namespace scope, once per file
//   std::string_view png = OV_EMBEDDED_VIEW(icon_png);
#include <cstddef>
#include <string_view>

#define OV_DECLARE_EMBEDDED(name)         \
    namespace ov_embedded {               \
    extern const unsigned char name[];    \
    extern const std::size_t name##_size; \
    }

#define OV_EMBEDDED_VIEW(name) \
    ::ov::platform::embedded_view(::ov_embedded::name, ::ov_embedded::name##_size)

namespace ov::platform {

inline std::string_view embedded_view(const unsigned char* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

}  // namespace ov::platform
