/*
 * Maps text families onto the fonts installed in an ImGui context. install_window_fonts installs
 * the fonts, copies the three families and adds the math measurer only when math_fonts succeeds;
 * get then picks a font by family.
 */
#include "window/window_fonts.h"

#include "fonts/install_fonts.h"

namespace ov::window {

ImFont* WindowFonts::get(Family family) const {
    // Proportional, and any value outside the enum, reach the final return.
    switch (family) {
        case Family::Bold:
            return bold;
        case Family::Monospace:
            return monospace;
        case Family::Proportional:
            break;
    }
    return proportional;
}

WindowFonts install_window_fonts(ImGuiContext& context) {
    shell::install_fonts(context);
    const shell::InstalledFamilies families = shell::installed_families(context);
    WindowFonts fonts;
    fonts.proportional = families.proportional;
    fonts.bold = families.bold;
    fonts.monospace = families.monospace;
    // The measurer stays empty when the math fonts cannot be found.
    if (Checked<math::MathFonts> math = math::math_fonts(context)) fonts.measurer.emplace(*math);
    return fonts;
}

}  // namespace ov::window
