/*
 * Asks the services for a request's figures as JSON and renders each for the window. draw_figures
 * calls the model function to get the loaded model and passes the request text on;
 * figures_from_json reads the list and rasterizes every SVG for the given theme and scale.
 */
#include "shell/figures/draw_figures.h"

#include "shell/figures/render_figure.h"
#include "shell/json/lenient_json.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

std::string string_member(const JsonValue& item, std::string_view key) {
    const JsonValue* v = item.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

}  // namespace

std::vector<FigureImage> figures_from_json(std::string_view figures_text, bool dark, float scale) {
    std::vector<FigureImage> figures;
    const JsonValue items = read_json_or_null(figures_text);
    // Text that is not a JSON array gives no figures; an item missing a member gets an empty
    // string for it.
    if (!items.is_array()) return figures;
    for (const JsonValue& item : items.as_array()) {
        FigureImage figure;
        figure.svg = string_member(item, "svg");
        figure.slug = string_member(item, "slug");
        figure.title = string_member(item, "title");
        figure.caption = string_member(item, "caption");
        figure.image = render_figure(figure.svg, dark, scale);
        figures.push_back(std::move(figure));
    }
    return figures;
}

std::vector<FigureImage> draw_figures(const Model& (*model)(), std::string_view request_text,
                                      bool dark, float scale) {
    const Model& loaded = model();
    return figures_from_json(services().figures_json(loaded, request_text), dark, scale);
}

}  // namespace ov::shell
