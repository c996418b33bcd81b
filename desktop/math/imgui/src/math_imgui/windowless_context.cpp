/*
 * Creates a private ImGui context, installs the window's fonts into it and looks up the
 * typesetter's families to build a measurer; if the lookup fails, the message is kept in error_
 * and nothing is thrown. Each frame makes the context current and hands out the foreground list.
 * After Render, every texture request is marked done, because no renderer consumes the draw data.
 */
#include "math_imgui/windowless_context.h"

#include "fonts/install_fonts.h"

namespace ov::math {

WindowlessContext::WindowlessContext(float width, float height)
    : previous_(ImGui::GetCurrentContext()), context_(ImGui::CreateContext()) {
    // Made current explicitly, because the IO and font calls below act on whichever context is
    // current.
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program writes no files
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 1.0f / 60.0f;
    // Glyphs go into the atlas whenever text needs them, as with the window's renderer.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasTextures;
    shell::install_fonts(*context_);
    Checked<MathFonts> fonts = math_fonts(*context_);
    if (fonts)
        measurer_.emplace(*fonts);
    else
        error_ = fonts.message();
}

WindowlessContext::~WindowlessContext() {
    ImGui::DestroyContext(context_);
    // Destroying first and then restoring the earlier context leaves the process's current context
    // as it was before construction.
    ImGui::SetCurrentContext(previous_);
}

ImDrawList& WindowlessContext::begin_frame() {
    // Selected again each frame, so the frame is built in this context even if another one was
    // made current in between.
    ImGui::SetCurrentContext(context_);
    ImGui::NewFrame();
    return *ImGui::GetForegroundDrawList();
}

const ImDrawData& WindowlessContext::end_frame() {
    ImGui::Render();
    // Runs after Render, once the glyphs drawn this frame have queued their atlas texture
    // requests.
    accept_texture_requests();
    return *ImGui::GetDrawData();
}

void accept_texture_requests() {
    for (ImTextureData* texture : ImGui::GetPlatformIO().Textures) {
        switch (texture->Status) {
            case ImTextureStatus_WantCreate:
                // UniqueID + 1 gives each texture a distinct id that is never zero.
                texture->SetTexID(static_cast<ImTextureID>(texture->UniqueID + 1));
                texture->SetStatus(ImTextureStatus_OK);
                break;
            case ImTextureStatus_WantUpdates:
                texture->SetStatus(ImTextureStatus_OK);
                break;
            case ImTextureStatus_WantDestroy:
                texture->SetTexID(ImTextureID_Invalid);
                texture->SetStatus(ImTextureStatus_Destroyed);
                break;
            default:
                break;
        }
    }
}

}  // namespace ov::math
