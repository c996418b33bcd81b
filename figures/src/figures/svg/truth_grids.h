#pragma once
// The two drawings of a boolean outcome over every assignment of its variables.
//
// Row r of a table with n variables assigns to variable k (from 0, in the order given) the bit
// (r >> (n - 1 - k)) & 1: the first variable is the most significant bit and row 0 is all false.
//
// truth_table_grid: up to 4 variables, one row per assignment with a column of bits per variable
// and one column of values per TruthColumn, centred in the document; a cell of 0 is grey, any
// other value (NaN too) in colour, a cell without value shows "-".
// karnaugh_grid: 5 or 6 variables as a map whose rows (the first n/2 variables) and columns (the
// rest) follow the reflected Gray code, so that cells that differ in one variable touch; column
// labels read 000 001 011 010 110 111 101 100.
// The ringed row or cell is framed. Both write the note line first.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

struct TruthColumn {
    std::string name;
    // Entry r belongs to row r; a missing entry, or a list shorter than the rows, leaves the cell
    // without value.
    std::vector<std::optional<double>> values;
};

// More than 6 variables write only the note (64 rows are the most any caller draws).
void truth_table_grid(std::string& out, const std::vector<std::string>& variables,
                      const std::vector<TruthColumn>& columns, std::optional<std::uint64_t> ring,
                      std::string_view note);

// The values are indexed by row number. More than 6 variables write only the note.
void karnaugh_grid(std::string& out, const std::vector<std::string>& variables,
                   const std::vector<std::optional<double>>& values,
                   std::optional<std::uint64_t> ring, std::string_view note);

// The n bits of r, most significant first, each 0 or 1.
std::vector<std::uint8_t> row_bits(unsigned n, std::uint64_t r);
// The same bits as "0" and "1" characters: bits_text(5, 3) == "101"; empty for n = 0.
std::string bits_text(std::uint64_t value, unsigned n);
// The Gray code of i: neighbours differ in one bit.
inline std::uint64_t gray_code(std::uint64_t i) {
    return i ^ (i >> 1);
}

}  // namespace ov::figures
