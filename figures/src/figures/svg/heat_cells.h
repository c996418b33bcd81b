#pragma once
// The heat map: one square cell per entry, centred between x 110 and 504, shaded by size and sign
// (opacity from 0.12 for zero to 0.9 for the largest magnitude); values written in the cells when
// there are at most 144; a cell that is not a finite number is an empty outline. Row labels stand
// left of the rows, column labels under the columns, both thinned out to about 16.
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

// Rows of equal length; the first row sets the column count. No rows gives only the note.
std::string heat_cells(const std::vector<std::vector<double>>& rows,
                       const std::vector<std::string>& row_labels,
                       const std::vector<std::string>& column_labels, std::string_view note);

}  // namespace ov::figures
