// The bodies of the warm-up and re-render threads (the compute worker is the shell's).
#include "model/loaded_model.h"
#include "reader/search.h"
#include "shell/catalogue/catalogue.h"
#include "shell/figures/render_figure.h"
#include "window/app_state.h"

namespace ov::window {

void warm_up() {
    // Builds the model and the search's indexes before the user's first question or search.
    enveng::loaded_model_once();
    (void)search_capabilities(enveng::loaded_model(), "energy", 1);
}

void preload_first_page() {
    // Both are built once, on first use, by whichever thread comes first; the UI thread then
    // finds them ready when it opens a page.
    enveng::loaded_model_once();
    if (const auto found = shell::find_model_entry(kModelId))
        (void)shell::model_doc(found->position);
}

std::vector<shell::FigureImage> rerender_figures(std::vector<shell::FigureImage> figures,
                                                 bool dark) {
    for (shell::FigureImage& figure : figures)
        figure.image = shell::render_figure(figure.svg, dark, shell::kRenderScale);
    return figures;
}

}  // namespace ov::window
