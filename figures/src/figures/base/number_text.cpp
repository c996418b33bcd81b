#include "figures/base/number_text.h"

#include <charconv>
#include <vector>

#include "num/fixed_decimals.h"

namespace ov::figures {
namespace {

// Fixed notation needs up to 309 integer digits plus the fraction; the small buffer serves every
// coordinate, the large one whatever else arrives.
template <class Write>
std::string with_buffer(Write write) {
    char small[64];
    if (auto [end, ec] = write(small, small + sizeof small); ec == std::errc()) {
        return std::string(small, end);
    }
    std::vector<char> large(1200);
    auto [end, ec] = write(large.data(), large.data() + large.size());
    return std::string(large.data(), end);
}

}  // namespace

std::string one_decimal(double x) {
    return fixed_decimals(x, 1);
}

std::string two_decimals(double x) {
    return fixed_decimals(x, 2);
}

std::string plain_number(double x) {
    return with_buffer([x](char* first, char* last) {
        return std::to_chars(first, last, x, std::chars_format::fixed);
    });
}

}  // namespace ov::figures
