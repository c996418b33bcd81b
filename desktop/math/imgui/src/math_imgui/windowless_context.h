#pragma once
// An ImGui context of its own with the window's fonts (install_fonts) and no window: for measuring
// formulas off the window (the self-test's formula check), for tests and benchmarks that drive
// frames, and for rendering formulas to an image. Nothing draws its frames on a screen, so the
// texture requests of its font atlas are taken as done at the end of every frame.
//
// ImGui keeps its current context in a process-wide variable: use one such context at a time, on
// one thread. The context is current from construction on; the one that was current before is
// restored on destruction.
#include <optional>
#include <string>

#include <imgui.h>

#include "math_imgui/math_fonts.h"

namespace ov::math {

class WindowlessContext {
  public:
    explicit WindowlessContext(float width = 1320.0f, float height = 860.0f);
    ~WindowlessContext();
    WindowlessContext(const WindowlessContext&) = delete;
    WindowlessContext& operator=(const WindowlessContext&) = delete;

    ImGuiContext& context() { return *context_; }
    // False when the typesetter's families could not be found; error() says why.
    bool ok() const { return measurer_.has_value(); }
    const std::string& error() const { return error_; }
    const ImGuiMeasurer& fonts() const { return *measurer_; }

    // Starts a frame; the returned list is drawn over everything else.
    ImDrawList& begin_frame();
    // Ends the frame and returns what it drew.
    const ImDrawData& end_frame();

  private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
    std::optional<ImGuiMeasurer> measurer_;
    std::string error_;
};

// Takes every pending texture request of the current context as done: for contexts whose frames
// no renderer draws. Its textures get made-up ids.
void accept_texture_requests();

}  // namespace ov::math
