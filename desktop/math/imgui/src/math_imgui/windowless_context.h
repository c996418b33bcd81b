#pragma once
// An ImGui context of its own, with the typesetter's fonts and no window: for measuring formulas
// off the UI thread (the self-test's formula check), for tests, and for rendering formulas to an
// image. ImGui keeps its current context in a process-wide variable, so use one such context at a
// time, on one thread; the context that was current before is restored on destruction.
#include <optional>
#include <string>

#include <imgui.h>

#include "math_imgui/math_fonts.h"

namespace ov::math {

class WindowlessMathContext {
  public:
    WindowlessMathContext();
    ~WindowlessMathContext();
    WindowlessMathContext(const WindowlessMathContext&) = delete;
    WindowlessMathContext& operator=(const WindowlessMathContext&) = delete;

    // False when the fonts could not be loaded; error() says why.
    bool ok() const { return fonts_.has_value(); }
    const std::string& error() const { return error_; }
    const ImGuiMeasurer& fonts() const { return *fonts_; }

    // Starts a frame of the given size; the returned list is drawn over everything else.
    ImDrawList& begin_frame(float width, float height);
    // Ends the frame and returns what it drew.
    const ImDrawData& end_frame();

  private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
    std::optional<ImGuiMeasurer> fonts_;
    std::string error_;
};

}  // namespace ov::math
