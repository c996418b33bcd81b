#pragma once
// An immutable UTF-8 text shared by use count: the name of a symbol, of a polynomial's generator
// and of a substitution variable. Copies share the one block; the count is not atomic, so a text
// stays on the thread that made it, as every symbolic value does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace ov {

class SharedText {
  public:
    explicit SharedText(std::string_view text) : block_(new Block{1, std::string(text)}) {}
    SharedText(const SharedText& other) noexcept : block_(other.block_) { retain(); }
    SharedText(SharedText&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedText& operator=(SharedText other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedText() {
        if (block_ != nullptr && --block_->uses == 0) delete block_;
    }

    std::string_view view() const noexcept { return block_->text; }
    // The same block, not merely equal bytes.
    bool shares_block_with(const SharedText& other) const noexcept {
        return block_ == other.block_;
    }
    friend bool operator==(const SharedText& a, const SharedText& b) noexcept {
        return a.block_ == b.block_ || a.view() == b.view();
    }

  private:
    struct Block {
        std::uint64_t uses;
        const std::string text;
    };
    void retain() noexcept {
        // A count that would wrap cannot be recovered from.
        if (++block_->uses == 0) [[unlikely]]
            std::abort();
    }

    Block* block_;
};

}  // namespace ov
