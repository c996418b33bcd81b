#pragma once
// A combo box and the entries of its list, painted from the states' looks (ui/widget_looks.h):
// the box in its open look while its list shows, an entry filled and outlined while hovered or
// held, a chosen entry in the selection's fill and stroke colour.
//
//   if (ui::begin_combo("##value", shown.c_str(), looks)) {
//       if (ui::selectable("true", value == "true", looks, selection)) value = "true";
//       ImGui::EndCombo();
//   }
#include <imgui.h>

#include "ui/widget_looks.h"

namespace ov::ui {

// The fill of a chosen entry and the colour of its text.
struct Selection {
    ImU32 fill = 0;
    Stroke stroke;
};

// The box, as wide as the next item width, known by `id` (not shown) and showing `preview`; true
// while its list is open, to be closed with ImGui::EndCombo().
bool begin_combo(const char* id_text, const char* preview, const WidgetLooks& looks);

// An entry as wide as the space left, clicked on the frame it returns true; in a popup (a combo
// box's list) a click also closes the popup.
bool selectable(const char* label, bool selected, const WidgetLooks& looks,
                const Selection& selection);

}  // namespace ov::ui
