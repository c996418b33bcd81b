#pragma once
// The text inputs that text figures can use, and the prefixes they are cut into.
//
//   prefix_lengths(10, 4) == {1, 4, 7, 10}    prefix_lengths(3, 40) == {1, 2, 3}
//   prefix_lengths(5, 1) == {5}
#include <cstddef>
#include <string>
#include <vector>

#include "figures/figure_context.h"

namespace ov::figures {

struct NamedText {
    std::string name;
    std::string text;
};

// Up to `limit` user inputs, in request order, declared "text", whose text has 3 to 400
// characters, each a letter (Unicode alphabetic) or a space.
std::vector<NamedText> letter_text_inputs(const FigureContext& context, std::size_t limit);

std::vector<std::size_t> prefix_lengths(std::size_t length, std::size_t wanted);

// The first `length` characters of the text.
std::string first_chars(const std::string& text, std::size_t length);

}  // namespace ov::figures
