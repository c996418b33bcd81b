#pragma once
// A page's figures as textures: one entry per figure, in order, with a texture exactly when the
// figure has pixels (named "fig-{slug}"), which takes the pixels over. Without a factory (state
// tests) no texture is made and the figure keeps its pixels.
#include <vector>

#include "window/app_state.h"

namespace ov::window {

std::vector<PageFigure> figure_textures(ui::TextureFactory* factory,
                                        std::vector<shell::FigureImage> figures);

}  // namespace ov::window
