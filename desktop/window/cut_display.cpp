/*
 * Cuts a display text to its first 1,500 code points and appends " …" when anything was dropped.
 */
#include "window/cut_display.h"

#include "text/unicode_text.h"

namespace ov::window {

std::string cut_display(std::string_view display) {
    const std::string_view shown = first_code_points(display, 1500);
    if (shown.size() == display.size()) return std::string(display);
    return std::string(shown) + " …";
}

}  // namespace ov::window
