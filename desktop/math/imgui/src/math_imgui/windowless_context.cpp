#include "math_imgui/windowless_context.h"

namespace ov::math {

WindowlessMathContext::WindowlessMathContext()
    : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program writes no files
    io.LogFilename = nullptr;
    Checked<MathFonts> load = add_math_fonts(*io.Fonts);
    if (!load) {
        error_ = load.message();
        return;
    }
    if (!io.Fonts->Build()) {
        error_ = "the font atlas could not be built";
        return;
    }
    fonts_.emplace(*load);
}

WindowlessMathContext::~WindowlessMathContext() {
    ImGui::DestroyContext(context_);
    ImGui::SetCurrentContext(previous_);
}

ImDrawList& WindowlessMathContext::begin_frame(float width, float height) {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    return *ImGui::GetForegroundDrawList();
}

const ImDrawData& WindowlessMathContext::end_frame() {
    ImGui::Render();
    return *ImGui::GetDrawData();
}

}  // namespace ov::math
