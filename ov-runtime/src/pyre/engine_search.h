#pragma once
// One engine program searched over a text from byte offsets, with its match data kept for a run
// of searches.
#include <pcre2.h>

#include <memory>
#include <optional>
#include <string_view>

#include "py/result.h"
#include "pyre/match.h"

namespace ov {

class EngineSearch {
  public:
    explicit EngineSearch(const pcre2_code* program);

    // The first match starting at or after byte `offset` (exactly there when `anchored`),
    // nothing when there is none, or `Other` "re.error: {}" when the engine fails (such as at its
    // backtracking limit).
    Result<std::optional<EngineMatch>> next_from(std::string_view text, std::size_t offset,
                                                 bool anchored = false);

  private:
    struct DataFree {
        void operator()(pcre2_match_data* data) const noexcept { pcre2_match_data_free(data); }
    };
    const pcre2_code* program_;
    std::unique_ptr<pcre2_match_data, DataFree> data_;
};

// The byte width of the character at `offset`, 1 at the end of the text (how far a search moves
// on after an empty match).
std::size_t step_after_empty(std::string_view text, std::size_t offset);

}  // namespace ov
