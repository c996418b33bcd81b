#pragma once
// The figures of a solved computation: the engine's figure entry asked with the very request text
// the computation ran (it finds the answer in this thread's last-answer slot, so it must run on
// the thread that solved, right after), and every figure rasterised.
//
//   std::vector<FigureImage> figures = draw_figures(entry.model, run.request_text, dark, 2.0f);
// One record per figure the engine gave, drawn or not (a record without pixels shows as "not
// drawn"); an answer that is not a JSON array gives none.
#include <string_view>
#include <vector>

#include "shell/figures/figure_image.h"

namespace ov {
struct Model;
}

namespace ov::shell {

std::vector<FigureImage> draw_figures(const Model& (*model)(), std::string_view request_text,
                                      bool dark, float scale);

// The figure list of the engine's answer text, each figure rasterised.
std::vector<FigureImage> figures_from_json(std::string_view figures_text, bool dark, float scale);

}  // namespace ov::shell
