/*
 * Draws the first computed value that reads as a matrix with more than one entry as a heat map.
 * Rows and columns are numbered from 1, and the title gives the value's meaning or name together
 * with its size.
 */
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/kinds/driver_figures.h"
#include "figures/kinds/value_figures.h"
#include "figures/read_matrix.h"
#include "figures/svg/heat_cells.h"

namespace ov::figures {

std::optional<FigureBody> matrix_heat_figure(const FigureContext& context) {
    for (const ComputedValue& v : context.values) {
        // Values whose name contains "edge" are never drawn here, whatever their shape.
        if (v.name.find("edge") != std::string::npos) continue;
        std::optional<Matrix> rows = read_matrix(v.value);
        // A 1 x 1 matrix has a product of 1 and is skipped, so a single number never becomes a
        // heat map.
        if (!rows || rows->size() * rows->front().size() <= 1) continue;
        const std::size_t n_rows = rows->size();
        const std::size_t n_cols = rows->front().size();
        std::vector<std::string> row_labels;
        std::vector<std::string> column_labels;
        for (std::size_t r = 1; r <= n_rows; ++r) row_labels.push_back(std::to_string(r));
        for (std::size_t c = 1; c <= n_cols; ++c) column_labels.push_back(std::to_string(c));
        // The meaning is used for the title when present, otherwise the name; the phrase is cut to
        // 60 characters.
        const std::string& label = v.meaning.empty() ? v.name : v.meaning;
        return FigureBody{truncate_chars(computed_phrase(label), 60) + " (" +
                              std::to_string(n_rows) + " x " + std::to_string(n_cols) + ")",
                          heat_cells(*rows, row_labels, column_labels, context.answer_line),
                          "Each cell is one entry of " + v.name +
                              " for your inputs (row by row; shade by size and sign)."};
    }
    return std::nullopt;
}

}  // namespace ov::figures
