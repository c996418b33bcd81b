#pragma once
// The one relevance measure of the search and the question reader: each query word counts its
// best occurrence in a capability (field weight x match score x importance), and a capability
// whose name the query states exactly earns up to 4 more. Scores are 32-bit floats; ties go by
// key in byte order.
#include <cstdint>
#include <vector>

#include "reader/question_index.h"
#include "reader/word_match.h"

namespace ov {

struct CapabilityScore {
    std::uint64_t index;  // position in the index's `capabilities`
    float score;          // greater than 0
};

inline constexpr float kNameCoverageBonus = 4.0f;

// One list of matched terms per query word; best first, capabilities that score 0 left out.
std::vector<CapabilityScore> rank_capabilities(const QuestionIndex& index,
                                               const std::vector<std::vector<TermMatch>>& queries);

// Score descending, then key in ascending byte order; stable.
void sort_by_score_then_key(const QuestionIndex& index, std::vector<CapabilityScore>& scores);

}  // namespace ov
