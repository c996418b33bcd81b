#pragma once
// The capabilities' declared inputs as the model data pack lists them: for every key, the input
// symbols in declaration order with their required flags. The rows are generated from the pack's
// sources together with the pack itself (data/dispatch-rows.inc), so table and pack agree by
// construction; they are compiled in and never read from the loaded model. Internal to the
// library: only its own sources see the data directory.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>

#include "model/dispatch.h"

namespace enveng {

// The inputs of one capability, held in place so that the whole table is a compile-time constant.
class DeclaredInputs {
  public:
    static constexpr std::size_t kCapacity = 16;

    constexpr DeclaredInputs(std::initializer_list<DeclaredInput> inputs) {
        if (inputs.size() > kCapacity) throw "a capability declares more inputs than fit in a row";
        for (const DeclaredInput& input : inputs) items_[size_++] = input;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr const DeclaredInput* begin() const { return items_.data(); }
    constexpr const DeclaredInput* end() const { return items_.data() + size_; }
    constexpr const DeclaredInput& operator[](std::size_t i) const { return items_[i]; }

  private:
    std::array<DeclaredInput, kCapacity> items_{};
    std::size_t size_ = 0;
};

struct DeclaredRow {
    std::string_view key;
    DeclaredInputs inputs;
};

// The 99 capabilities in the pack's key order.
inline constexpr DeclaredRow kDeclaredRows[] = {
#include "dispatch-rows.inc"
};

inline constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

// The position of a key's row, or kNoRow. (A position rather than a pointer: compilers evaluate
// pointer comparisons at compile time less reliably, notably under the sanitizers.)
constexpr std::size_t find_declared_row(std::string_view key) {
    for (std::size_t i = 0; i < std::size(kDeclaredRows); ++i) {
        if (kDeclaredRows[i].key.size() == key.size() && kDeclaredRows[i].key == key) return i;
    }
    return kNoRow;
}

}  // namespace enveng
