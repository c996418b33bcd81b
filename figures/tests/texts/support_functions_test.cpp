// The small functions that figure kinds share: text readers, prefixes, list pieces, genotypes,
// companion lists and unit comparisons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/genotypes.h"
#include "figures/text_inputs.h"
#include "figures/value_support.h"

namespace ov::figures {
namespace {

// Each pair becomes a declared input with a text value. Only the name "n" is declared as a number,
// which lets the readers see a number input whose value is text.
FigureContext with_text_inputs(std::vector<std::pair<std::string, std::string>> texts) {
    FigureContext c;
    for (auto& [name, text] : texts) {
        InputDesc d;
        d.name = name;
        d.type = name == "n" ? "number" : "text";
        c.input_descs.push_back(d);
        c.inputs.emplace_back(name, InputValue::make_text(text));
    }
    return c;
}

// Gathers names in order, so a whole expected list can be compared at once.
std::vector<std::string> names(const std::vector<NamedText>& texts) {
    std::vector<std::string> out;
    for (const NamedText& t : texts) out.push_back(t.name);
    return out;
}

TEST(TextReaders, WhichTextInputsEachFigureKindUses) {
    const FigureContext c = with_text_inputs({{"two", "ab"},
                                              {"digit", "ab1"},
                                              {"words", "Élan vital"},
                                              {"n", "abc"},
                                              {"logic", "p and q"},
                                              {"genes", " AaBb "},
                                              {"odd", "Aab"},
                                              {"mixed", "AaBc"},
                                              {"long", std::string(18, 'a')}});
    // With a limit of 9, the letter readers leave out "two", "digit" (which holds a digit) and "n"
    // (declared as a number). A limit of 1 keeps only the first match.
    EXPECT_EQ(names(letter_text_inputs(c, 9)),
              (std::vector<std::string>{"words", "logic", "genes", "odd", "mixed", "long"}));
    EXPECT_EQ(names(letter_text_inputs(c, 1)), (std::vector<std::string>{"words"}));
    // Every input except the number-typed "n" counts as a text input.
    EXPECT_EQ(text_inputs(c).size(), 8u);
    // Only "p and q" reads as a formula, with two variable occurrences.
    const std::vector<FormulaInput> formulas = formula_inputs(text_inputs(c), 3);
    ASSERT_EQ(formulas.size(), 1u);
    EXPECT_EQ(formulas[0].name, "logic");
    EXPECT_EQ(formulas[0].occurrences.size(), 2u);
    // Only "genes" reads as a genotype, trimmed to "AaBb" with two pairs. "Aab" (an odd length)
    // and "AaBc" (a mismatched pair) are refused.
    const std::vector<GenotypeInput> genes = genotype_inputs(c);
    ASSERT_EQ(genes.size(), 1u);
    EXPECT_EQ(genes[0].name, "genes");
    EXPECT_EQ(genes[0].text, "AaBb");
    EXPECT_EQ(genes[0].pairs.size(), 2u);
}

TEST(Prefixes, LengthsAndLabels) {
    // Lengths run evenly from 1 to the full length, so 10 in 4 steps gives 1, 4, 7 and 10, and 4
    // in 3 steps gives 1, 2 and 4. A count at or above the full length gives every length. A count
    // of 0 or 1 gives only the full length.
    EXPECT_EQ(prefix_lengths(10, 4), (std::vector<std::size_t>{1, 4, 7, 10}));
    EXPECT_EQ(prefix_lengths(3, 40), (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(prefix_lengths(5, 1), (std::vector<std::size_t>{5}));
    EXPECT_EQ(prefix_lengths(5, 0), (std::vector<std::size_t>{5}));
    EXPECT_EQ(prefix_lengths(4, 3), (std::vector<std::size_t>{1, 2, 4}));
    // Lengths count characters, so "é" is one. The length-9 label is shown as ".." followed by its
    // last four characters.
    EXPECT_EQ(prefix_labels({1, 6, 9}, "abcdéfghij"),
              (std::vector<std::string>{"a", "abcdéf", "..fghi"}));
    // Items are split on commas, semicolons and runs of spaces, and empty pieces are dropped.
    EXPECT_EQ(list_items("1, 2;3  4"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(list_items(" ,; "), (std::vector<std::string>{}));
}

TEST(Genotypes, LettersGenotypesAndReplacement) {
    const std::vector<GenePair> pairs = {{'A', 'a'}, {'B', 'b'}};
    // gene_letters gives one lowercase letter for each pair. The genotypes are the capital pair,
    // the pair as given, and the small pair, so ('a','A') keeps "aA" in the middle.
    EXPECT_EQ(gene_letters(pairs), "ab");
    EXPECT_EQ(gene_genotypes({'A', 'a'}), (std::array<std::string, 3>{"AA", "Aa", "aa"}));
    EXPECT_EQ(gene_genotypes({'a', 'a'}), (std::array<std::string, 3>{"AA", "Aa", "aa"}));
    EXPECT_EQ(gene_genotypes({'a', 'A'}), (std::array<std::string, 3>{"AA", "aA", "aa"}));
    // Pair 1 ("Bb") is replaced by "bb", and the other pairs stay in place.
    EXPECT_EQ(genotype_with_gene(pairs, 1, "bb"), "Aabb");
}

TEST(CompanionSeries, ListsDrawnBesideOneAnother) {
    auto list = [](const char* name, const char* unit, std::vector<double> v) {
        return NumericList{{name, unit, "", JsonValue()}, std::move(v)};
    };
    const NumericList series = list("conc_in", "mg/L", {1.5, 2, 3});
    // The series has 1.5 among its values, so the all-whole conc_y is refused. So are unrelated
    // names, other units and other lengths.
    const std::vector<NumericList> candidates = {
        list("conc_in", "mg/L", {1, 2, 3.5}),   // itself by name
        list("conc_out", "mg/L", {1, 2, 3.5}),  // 3 leading characters
        list("flow_in", "mg/L", {1, 2, 3.5}),   // 3 trailing characters
        list("other", "mg/L", {1, 2, 3.5}),     // unrelated name
        list("conc_x", "m", {1, 2, 3.5}),       // another unit
        list("conc_y", "mg/L", {1, 2, 3}),      // whole where the series is not
        list("conc_z", "mg/L", {1, 2}),         // another length
    };
    std::vector<std::string> found;
    for (const NumericList& c : companion_series(candidates, series, 10))
        found.push_back(c.first.name);
    EXPECT_EQ(found, (std::vector<std::string>{"conc_in", "conc_out", "flow_in"}));
    // The last argument caps the count: with 1, only the first match is kept.
    EXPECT_EQ(companion_series(candidates, series, 1).size(), 1u);
    // Names shorter than three characters still give one companion here.
    EXPECT_EQ(companion_series({list("a", "", {1})}, list("bc", "", {2}), 5).size(), 1u);
    // Labels are cut to four significant digits, and 0.5 stays 0.5.
    EXPECT_EQ(number_labels({1234.5678, 0.5}), (std::vector<std::string>{"1235", "0.5"}));
}

TEST(SameUnitAs, AnswerValuesAndInputs) {
    FigureContext c;
    c.values = {{"v", "m/s", "", JsonValue(1)}};
    InputDesc d;
    d.name = "x";
    d.unit = "m";
    c.input_descs = {d};
    // The flag picks where the name is looked up. "v" is found only among answer values (true),
    // and "x" only among input declarations (false). A name found in neither matches an empty
    // unit.
    EXPECT_TRUE(same_unit_as(c, "v", true, "m/s"));
    EXPECT_FALSE(same_unit_as(c, "v", false, "m/s"));
    EXPECT_TRUE(same_unit_as(c, "x", false, "m"));
    EXPECT_TRUE(same_unit_as(c, "absent", true, ""));
}

}  // namespace
}  // namespace ov::figures
