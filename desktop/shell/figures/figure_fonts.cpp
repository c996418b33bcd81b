#include "shell/figures/figure_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <string>

#include "fonts/font_faces.h"

namespace ov::shell {
namespace {

constexpr const char* kFigureFaces[] = {"sans", "bold", "mono"};

// Generic families first, then the last resort for every pattern.
constexpr const char* kFamilyRules = R"(<?xml version="1.0"?>
<fontconfig>
  <alias binding="same"><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias binding="same"><family>monospace</family><prefer><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="pattern"><edit name="family" mode="append_last"><string>DejaVu Sans</string></edit></match>
</fontconfig>
)";

// A face's bytes as a file fontconfig and FreeType can open by path: an anonymous in-memory
// file that stays open for the life of the process.
std::string memory_file(const FontFace& face) {
    const int fd = memfd_create(std::string(face.file_name).c_str(), MFD_CLOEXEC);
    if (fd < 0) return {};
    std::string_view rest = face.bytes;
    while (!rest.empty()) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n <= 0) {
            close(fd);
            return {};
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return "/proc/self/fd/" + std::to_string(fd);
}

FcConfig* build_config() {
    FcConfig* config = FcConfigCreate();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kFamilyRules), FcTrue);
    for (const char* key : kFigureFaces) {
        const std::string path = memory_file(font_face(key));
        if (!path.empty())
            FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
    }
    return config;
}

// FIGURE_RENDER_OPTIONS: built once, then only read; never released.
FcConfig* figure_font_db() {
    static FcConfig* config = build_config();
    return config;
}

}  // namespace

void use_figure_fonts_on_this_thread() {
    thread_local bool installed = false;
    if (installed) return;
    FcConfig* config = figure_font_db();
    PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
    pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(map));  // takes its own reference
    g_object_unref(map);
    installed = true;
}

}  // namespace ov::shell
