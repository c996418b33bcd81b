// Applying worker results at the start of a frame: the only place where results reach a page.
#include "window/app_state.h"
#include "window/figure_textures.h"

namespace ov::window {

void drain_results(App& app) {
    const std::uint64_t current = app.generation;
    while (std::optional<ComputeMessage> message = app.channel->try_receive()) {
        CapabilityPage* page = app.page();
        if (!page) continue;
        if (auto* done = std::get_if<DoneMessage>(&*message)) {
            if (done->generation != current || done->page_serial != page->serial) continue;
            page->busy = false;
            page->outcome = std::move(done->outcome);
            page->figures = figure_textures(app.services.textures, std::move(done->figures));
            page->figures_dark = done->dark;
        } else {
            auto& figures = std::get<FiguresMessage>(*message);
            if (figures.generation != current || figures.page_serial != page->serial) continue;
            page->figures = figure_textures(app.services.textures, std::move(figures.figures));
            page->figures_dark = figures.dark;
        }
    }
}

std::vector<PageFigure> figure_textures(ui::TextureFactory* factory,
                                        std::vector<shell::FigureImage> figures) {
    std::vector<PageFigure> shown;
    shown.reserve(figures.size());
    for (shell::FigureImage& figure : figures) {
        PageFigure entry;
        if (figure.image && factory) {
            // The texture takes the pixels over: once they are in graphics memory nothing keeps
            // a second copy (a theme switch draws the figure again from its SVG text).
            const shell::FigurePixels& pixels = *figure.image;
            entry.texture = factory->make("fig-" + figure.slug, std::move(figure.image),
                                          pixels.rgba.data(), pixels.width, pixels.height);
        }
        entry.figure = std::move(figure);
        shown.push_back(std::move(entry));
    }
    return shown;
}

}  // namespace ov::window
