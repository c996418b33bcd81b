/*
 * Converts vector and matrix inputs to doubles and holds the entry-count check that edges shares.
 * Text is split into entries, and for a matrix first into rows; JSON lists are taken item by item.
 * Every entry goes through coerce_number before counts or the matrix shape are checked, so a bad
 * number is reported before a wrong length.
 */
#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "num/int_to_text.h"
#include "text/unicode_text.h"

namespace ov {

std::optional<Failure> check_entry_count(const InputSpec& spec, std::size_t count) {
    // The minimum is checked first: with min 2 and max 5, a count of 1 gives "needs at least 2
    // entries, got 1".
    if (spec.min_length && count < *spec.min_length) {
        return coerce_refusal(
            spec.symbol, "needs at least " + std::to_string(*spec.min_length) + " entries, got ",
            std::to_string(count));
    }
    if (spec.max_length && count > *spec.max_length) {
        return coerce_refusal(
            spec.symbol, "allows at most " + std::to_string(*spec.max_length) + " entries, got ",
            std::to_string(count));
    }
    return std::nullopt;
}

namespace {

std::vector<InputValue> texts(const std::vector<std::string>& pieces) {
    std::vector<InputValue> items;
    items.reserve(pieces.size());
    for (const std::string& p : pieces) items.push_back(InputValue::make_text(p));
    return items;
}

// Every entry through coerce_number; the first message ends it.
Checked<std::vector<double>> numbers(const std::vector<InputValue>& items,
                                     std::string_view symbol) {
    std::vector<double> out;
    out.reserve(items.size());
    for (const InputValue& item : items) {
        OV_TRY(x, coerce_number(item, symbol));
        out.push_back(x);
    }
    return out;
}

// Rows of a matrix written as text: "[[1, 2], [3, 4]]" or "1 2; 3 4".
std::vector<std::string> matrix_row_texts(std::string_view text) {
    std::vector<std::string> rows;
    // Only text starting with "[[" takes the bracket path; every leading and trailing bracket is
    // stripped, so "[[1, 2], [3, 4]]" becomes "1, 2], [3, 4".
    if (text.starts_with("[[")) {
        while (!text.empty() && (text.front() == '[' || text.front() == ']')) text.remove_prefix(1);
        while (!text.empty() && (text.back() == '[' || text.back() == ']')) text.remove_suffix(1);
        // A row ends at a "]" followed by optional white space, at most one ",", optional white
        // space and "["; that separator belongs to no row.
        std::size_t row_start = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ']') continue;
            std::size_t pos = i + 1;
            auto skip_space = [&] {
                while (pos < text.size()) {
                    std::size_t next = pos;
                    // White space is tested code point by code point, so non-ASCII space between
                    // rows is skipped too.
                    if (!is_white_space(next_code_point(text, next))) break;
                    pos = next;
                }
            };
            skip_space();
            if (pos < text.size() && text[pos] == ',') ++pos;
            skip_space();
            if (pos < text.size() && text[pos] == '[') {
                rows.emplace_back(text.substr(row_start, i - row_start));
                row_start = pos + 1;
                // Setting i to the "[" lets the loop's increment resume inside the next row; a "]"
                // with no "[" after it stays in the row text.
                i = pos;
            }
        }
        rows.emplace_back(text.substr(row_start));
    } else {
        // Without "[[", rows are split at each ";": "1 2; 3 4" gives "1 2" and " 3 4".
        std::size_t start = 0;
        for (std::size_t semi; (semi = text.find(';', start)) != std::string_view::npos;
             start = semi + 1) {
            rows.emplace_back(text.substr(start, semi - start));
        }
        rows.emplace_back(text.substr(start));
    }
    // Blank rows, such as the one after a trailing ";", are dropped before any row is split into
    // cells.
    std::erase_if(rows, [](const std::string& r) { return trim_white_space(r).empty(); });
    return rows;
}

}  // namespace

Checked<TypedInput> coerce_vector(const InputSpec& spec, const InputValue& value) {
    std::vector<InputValue> entries;
    if (value.is_text()) {
        entries = texts(split_list_text(value.as_text()));
    } else if (auto items = input_list_items(value)) {
        entries = std::move(*items);
    } else {
        return coerce_mismatch(spec, value);
    }
    OV_TRY(xs, numbers(entries, spec.symbol));
    if (auto refused = check_entry_count(spec, xs.size())) return std::move(*refused);
    return TypedInput::make_vector(std::move(xs));
}

Checked<TypedInput> coerce_matrix(const InputSpec& spec, const InputValue& value) {
    std::vector<std::vector<InputValue>> rows;
    if (value.is_text()) {
        for (const std::string& row : matrix_row_texts(trim_white_space(value.as_text()))) {
            rows.push_back(texts(split_list_text(row)));
        }
    } else if (auto items = input_list_items(value)) {
        for (const InputValue& row : *items) {
            if (row.is_text()) {
                // A text row becomes its one-character texts, so "12" gives the cells 1 and 2.
                rows.push_back(text_characters(row.as_text()));
            } else if (auto cells = input_list_items(row)) {
                rows.push_back(std::move(*cells));
            } else {
                return coerce_mismatch(spec, value);
            }
        }
    } else {
        return coerce_mismatch(spec, value);
    }
    MatrixRows matrix;
    matrix.reserve(rows.size());
    for (const auto& row : rows) {
        OV_TRY(cells, numbers(row, spec.symbol));
        matrix.push_back(std::move(cells));
    }
    // An empty matrix or an empty first row is refused, and every row must match the first row's
    // length; matrices get no entry-count check.
    bool rectangular = !matrix.empty() && !matrix.front().empty();
    for (const auto& row : matrix) rectangular = rectangular && row.size() == matrix.front().size();
    if (!rectangular) {
        return coerce_refusal(spec.symbol, "expected a rectangular matrix (rows of equal length)",
                              "");
    }
    return TypedInput::make_matrix(std::move(matrix));
}

}  // namespace ov
