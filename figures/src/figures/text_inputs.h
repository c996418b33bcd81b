#pragma once
// The text inputs that text figures can use, and the prefixes they are cut into.
//
//   prefix_lengths(10, 4) == {1, 4, 7, 10}    prefix_lengths(3, 40) == {1, 2, 3}
//   prefix_lengths(5, 1) == {5}
//   list_items("1, 2;3  4") == {"1", "2", "3", "4"}
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "figures/bool_readers.h"
#include "figures/figure_context.h"
#include "figures/genotypes.h"

namespace ov::figures {

struct NamedText {
    std::string name;
    std::string text;
};

// Up to `limit` user inputs, in request order, declared "text", whose text has 3 to 400
// characters, each a letter (Unicode alphabetic) or a space.
std::vector<NamedText> letter_text_inputs(const FigureContext& context, std::size_t limit);

// Every user input declared "text" that has a text form, in request order.
std::vector<NamedText> text_inputs(const FigureContext& context);

struct FormulaInput {
    std::string name;
    std::string text;
    std::vector<VariableUse> occurrences;
};
// Up to `limit` of the texts that read as boolean formulas, in order.
std::vector<FormulaInput> formula_inputs(const std::vector<NamedText>& texts, std::size_t limit);

struct GenotypeInput {
    std::string name;
    std::string text;  // trimmed
    std::vector<GenePair> pairs;
};
// The text inputs that are genotypes: 2 to 16 ASCII letters after trimming, an even number, each
// pair one letter in either case ("AaBB", not "AB").
std::vector<GenotypeInput> genotype_inputs(const FigureContext& context);

std::vector<std::size_t> prefix_lengths(std::size_t length, std::size_t wanted);
// For each length, the text's first that many characters with only their last 4 shown after ".."
// when longer than 6.
std::vector<std::string> prefix_labels(const std::vector<std::size_t>& lengths,
                                       const std::string& text);

// The pieces of a text between commas, semicolons and spaces, trimmed, empty ones skipped.
std::vector<std::string> list_items(std::string_view text);

// The first `length` characters of the text.
std::string first_chars(const std::string& text, std::size_t length);

}  // namespace ov::figures
