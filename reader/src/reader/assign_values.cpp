/*
 * Implements the greedy value-to-input matching and the small helpers that the binding stages
 * share. assign_values repeatedly picks the highest cell above 0 among rows and columns that are
 * neither fixed nor doubtful. It then tests that cell against its whole row's and column's rivals,
 * each scaled by `margin`. A cell that loses to a rival marks its row or column doubtful instead
 * of pairing. The other helpers classify inputs by their declared type text, list the unbound
 * inputs of a class, remove a bound value by name and test an index capability's word fields for a
 * word.
 */
#include "reader/assign_values.h"

#include "lib/fatal.h"

namespace ov {
namespace {

// A cell past the end of a shorter row reads as 0, so ragged rows act as if padded with zeros and
// never pair there.
float cell(const ScoreMatrix& matrix, std::size_t row, std::size_t column) {
    const std::vector<float>& r = matrix[row];
    return column < r.size() ? r[column] : 0.0f;
}

// The greatest cell above 0 of the row outside `column` (NaN passed over), times the margin.
float row_rival(const ScoreMatrix& matrix, std::size_t row, std::size_t column, std::size_t columns,
                float margin) {
    float rival = 0.0f;
    // Scans only up to `columns`, the first row's length, so cells of a longer row beyond it are
    // never rivals.
    for (std::size_t j = 0; j < columns; ++j) {
        const float v = cell(matrix, row, j);
        if (j != column && v > rival) rival = v;
    }
    // Example with margin 1.25: for row {2.0, 1.8}, the rival of column 0 is 1.8 × 1.25 = 2.25,
    // which is above 2.0, so the row becomes doubtful.
    return rival * margin;
}

float column_rival(const ScoreMatrix& matrix, std::size_t row, std::size_t column, float margin) {
    float rival = 0.0f;
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        const float v = cell(matrix, i, column);
        if (i != row && v > rival) rival = v;
    }
    return rival * margin;
}

}  // namespace

Assignment assign_values(const ScoreMatrix& matrix, float margin) {
    const std::size_t rows = matrix.size();
    // An empty matrix gives 0 columns and skips the loop, so the result is empty.
    const std::size_t columns = rows == 0 ? 0 : matrix.front().size();
    std::vector<bool> row_open(rows, true), column_open(columns, true);
    std::vector<bool> row_doubtful(rows, false), column_doubtful(columns, false);
    Assignment result;
    if (rows > 0 && columns > 0) {
        // Each pass that finds a cell either fixes a pair or marks one row or column doubtful, and
        // neither is picked again. So rows + columns passes always suffice, and the loop ends
        // sooner once no cell above 0 is left.
        for (std::size_t pass = 0; pass < rows + columns; ++pass) {
            bool found = false;
            std::size_t bi = 0, bj = 0;
            float best = 0.0f;
            for (std::size_t i = 0; i < rows; ++i) {
                if (!row_open[i] || row_doubtful[i]) continue;
                for (std::size_t j = 0; j < columns; ++j) {
                    if (!column_open[j] || column_doubtful[j]) continue;
                    const float v = cell(matrix, i, j);
                    if (v > best) {  // strictly: the first of equal cells wins, NaN never does
                        best = v;
                        bi = i;
                        bj = j;
                        found = true;
                    }
                }
            }
            if (!found) break;
            const float by_row = row_rival(matrix, bi, bj, columns, margin);
            // The comparison is strict: with margin 1.0 and two equal cells, the rival equals best
            // and the pair is still made.
            if (by_row > best) {
                // A doubtful row stays open, so it ends among free_rows; only pairing closes a row
                // or column.
                row_doubtful[bi] = true;
                continue;
            }
            // The column rivals are tested only after the row test has passed.
            const float by_column = column_rival(matrix, bi, bj, margin);
            if (by_column > best) {
                column_doubtful[bj] = true;
                continue;
            }
            row_open[bi] = false;
            column_open[bj] = false;
            result.pairs.emplace_back(bi, bj);
        }
    }
    for (std::size_t i = 0; i < rows; ++i) {
        if (row_open[i]) result.free_rows.push_back(i);
    }
    for (std::size_t j = 0; j < columns; ++j) {
        if (column_open[j]) result.free_columns.push_back(j);
    }
    return result;
}

// Copies the row count − 1 times and moves the original into the last slot.
ScoreMatrix repeat_row(std::vector<float> row, std::size_t count) {
    ScoreMatrix matrix;
    if (count == 0) return matrix;
    matrix.reserve(count);
    for (std::size_t i = 1; i < count; ++i) matrix.push_back(row);
    matrix.push_back(std::move(row));
    return matrix;
}

std::string_view input_type(const InputSpec& input) {
    return input.type.text();
}

InputClass input_class(const InputSpec& input) {
    const std::string_view type = input_type(input);
    // An input declared without a type counts as a number.
    if (type.empty() || type == "number" || type == "integer") return InputClass::Number;
    if (type == "vector" || type == "matrix" || type == "edges") return InputClass::List;
    if (type == "choice") return InputClass::Choice;
    return InputClass::Other;
}

std::vector<const InputSpec*> unbound_inputs(const Capability& capability, InputClass wanted,
                                             const BoundValues& bound) {
    std::vector<const InputSpec*> inputs;
    for (const InputSpec& input : capability.inputs) {
        if (input_class(input) == wanted && !bound.contains(input.symbol)) inputs.push_back(&input);
    }
    return inputs;
}

// The value is moved out and its entry erased, so a second call with the same name returns
// nothing.
std::optional<InputValue> take_named_value(BoundValues& bound, std::string_view name) {
    const auto found = bound.find(name);
    if (found == bound.end()) return std::nullopt;
    InputValue value = std::move(found->second);
    bound.erase(found);
    return value;
}

bool slot_names_input(const QuestionIndex& index, std::size_t position, std::string_view word) {
    // An out-of-range position stops the program through fatal_stop instead of answering false.
    if (position >= index.capabilities.size())
        fatal_stop("a capability position lies outside the question index");
    for (const WeightedTerms& field : index.capabilities[position].fields) {
        if (field.words.contains(word)) return true;
    }
    return false;
}

}  // namespace ov
