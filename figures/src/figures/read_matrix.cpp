/*
 * Reads a JSON value as a rectangular numeric matrix, or gives nothing.
 */
#include "figures/read_matrix.h"

#include "figures/computed_values.h"

namespace ov::figures {

std::optional<Matrix> read_matrix(const JsonValue& value) {
    // The size bound is checked before any row is read.
    if (!value.is_array() || value.size() < 1 || value.size() > 40) return std::nullopt;
    Matrix rows;
    for (const JsonValue& row : value.as_array()) {
        if (!row.is_array()) return std::nullopt;
        std::optional<std::vector<double>> numbers = finite_numbers(row.as_array());
        if (!numbers || numbers->empty() || numbers->size() > 40) return std::nullopt;
        // The first row fixes the width. A later row of another length rejects the whole value,
        // not just that row.
        if (!rows.empty() && numbers->size() != rows.front().size()) return std::nullopt;
        rows.push_back(std::move(*numbers));
    }
    return rows;
}

}  // namespace ov::figures
