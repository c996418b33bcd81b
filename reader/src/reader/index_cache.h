#pragma once
// The question index of a model, built on first use and kept in a process-wide cache of at most
// 64 entries (the oldest dropped first), keyed by the model record's address and a fingerprint of
// its identity, version and capability list. A handle stays valid after its entry is dropped.
//
//   std::shared_ptr<const QuestionIndex> index = question_index(model);
//
// Any thread may call it. The build runs without the lock; two threads that miss at once both
// build, both entries are kept, and later calls get the older one.
#include <cstdint>
#include <memory>

#include "pack/model.h"
#include "reader/question_index.h"

namespace ov {

inline constexpr std::size_t kQuestionIndexCacheSize = 64;

std::shared_ptr<const QuestionIndex> question_index(const Model& model);

// SipHash-1-3 (zero key) of the model's id and version, its number of forms, its formula keys,
// and each procedure's key, name, number of templates and number of inputs. Meanings, topics,
// keywords, methods, questions and form contents do not enter it.
std::uint64_t model_fingerprint(const Model& model);

}  // namespace ov
