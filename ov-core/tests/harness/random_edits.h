#pragma once
// Texts near a valid one: each has one to three random single-character insertions, deletions or
// replacements from a given alphabet, from a fixed seed so that a failure repeats.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace harness {

// Calls check(text) for `count` edited copies of base; stops at the first test failure.
template <typename Check>
void for_random_edits(const std::string& base, std::string_view alphabet, unsigned seed, int count,
                      Check check) {
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = rng() % (text.size() + 1);
            const char c = alphabet[rng() % alphabet.size()];
            switch (rng() % 3) {
                case 0:
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c);
                    break;
                case 1:
                    if (at < text.size()) text.erase(at, 1);
                    break;
                default:
                    if (at < text.size()) text[at] = c;
                    break;
            }
        }
        SCOPED_TRACE(text);
        check(text);
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace harness
