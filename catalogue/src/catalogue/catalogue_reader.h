#pragma once
// Reading the catalogue documents into their records, one rule set for every record:
//   - keys are exact; a key the record does not have is skipped (its value must still be JSON);
//   - a record key given twice is an error: "duplicate field `id`";
//   - a required key that is missing is an error: "missing field `display`"; a defaulted one takes
//     its default, an optional one is none;
//   - null is accepted only where a field says so; any other value of the wrong type is an error;
//   - fixed-size arrays (capability triple, "eq" run, example pair) have exactly their size:
//     "invalid length 2, expected an array of 3 strings";
//   - in the maps ("caps", "explain", "example") a key given twice is no error: the later wins;
//   - one JSON value, only white space after it, at most 127 levels of nesting.
#include <cstddef>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_records.h"
#include "lib/checked.h"

namespace ov {

inline constexpr std::size_t kCatalogueMaxDepth = 127;

// The index: a JSON array of IndexModel records, every entry read in full.
Checked<std::vector<IndexModel>> read_catalogue_index(std::string_view text);
// A model catalogue document: one ModelDoc record.
Checked<ModelDoc> read_model_doc(std::string_view text);

}  // namespace ov
