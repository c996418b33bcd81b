#include "window/cut_display.h"

namespace ov::window {

std::string cut_display(std::string_view display) {
    std::size_t characters = 0, i = 0;
    while (i < display.size()) {
        if (characters == 1500) return std::string(display.substr(0, i)) + " …";
        const unsigned char lead = static_cast<unsigned char>(display[i]);
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        ++characters;
    }
    return std::string(display);
}

}  // namespace ov::window
