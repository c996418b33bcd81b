#pragma once
// The text of std::to_chars with a precision (fixed or scientific, correctly rounded with ties to
// even on the exact binary value), in a buffer that needs no allocation for short texts:
//
//     PreciseChars sci(x, std::chars_format::scientific, 11);   // "1.23456789012e+05"
//     std::string_view text = sci.text();
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ov {

class PreciseChars {
  public:
    PreciseChars(double x, std::chars_format form, std::uint64_t precision);
    PreciseChars(const PreciseChars&) = delete;
    PreciseChars& operator=(const PreciseChars&) = delete;

    std::string_view text() const { return {data_, size_}; }

  private:
    char small_[128];
    std::vector<char> large_;
    const char* data_ = small_;
    std::size_t size_ = 0;
};

inline PreciseChars::PreciseChars(double x, std::chars_format form, std::uint64_t precision) {
    // The longest text of a precision: sign, the integer digits (309 for the largest double in
    // fixed form, one in scientific form), point, the fraction digits and an exponent.
    const std::size_t longest = precision + (form == std::chars_format::fixed ? 330 : 16);
    char* buf = small_;
    std::size_t cap = sizeof small_;
    if (longest > cap) {
        large_.resize(longest);
        buf = large_.data();
        cap = large_.size();
    }
    const auto res = std::to_chars(buf, buf + cap, x, form, static_cast<int>(precision));
    data_ = buf;
    size_ = static_cast<std::size_t>(res.ptr - buf);
}

}  // namespace ov
