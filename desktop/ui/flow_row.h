#pragma once
// A row of items that wraps onto the next line when the next item does not fit in the available
// width (ImGui lays items out one per line or side by side, never wrapping by itself).
//
//   ui::FlowRow row;
//   row.next(ui::text_width(a, font, size));  ui::link("a", a, font, size, accent);
//   row.next(width_b);  ...
namespace ov::ui {

class FlowRow {
  public:
    FlowRow();
    // Places the cursor for an item of this width: beside the previous item when it fits, else at
    // the start of the next line.
    void next(float width);

  private:
    float right_edge_;
    bool first_ = true;
};

}  // namespace ov::ui
