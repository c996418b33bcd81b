#pragma once
// The argument list of one procedure call. A procedure takes at most a dozen or so inputs, so the
// arguments live in the list itself; only a longer list takes a vector.
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "py/value.h"

namespace enveng {

class ProcedureArgs {
  public:
    void push_back(ov::PyValue v) {
        if (count_ < inline_.size()) {
            inline_[count_++] = std::move(v);
        } else {
            spill_.push_back(std::move(v));
        }
    }

    std::span<const ov::PyValue> span() {
        if (!spill_.empty()) {
            // A long list: gathered in the vector once, in order.
            if (count_ > 0) {
                spill_.insert(spill_.begin(), std::make_move_iterator(inline_.begin()),
                              std::make_move_iterator(inline_.begin() + count_));
                count_ = 0;
            }
            return spill_;
        }
        return {inline_.data(), count_};
    }

    // Lets go of every argument.
    void clear() {
        for (std::size_t i = 0; i < count_; ++i) inline_[i] = ov::PyValue();
        count_ = 0;
        spill_.clear();
    }

  private:
    std::array<ov::PyValue, 16> inline_{};
    std::size_t count_ = 0;
    std::vector<ov::PyValue> spill_;
};

}  // namespace enveng
