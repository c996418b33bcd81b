#pragma once
// The genotype arithmetic of genotype figures: a genotype text such as "AaBb" is one pair of
// letters per gene.
//
//   gene_letters({{'A','a'}, {'B','b'}}) == "ab"
//   gene_genotypes({'A','a'}) == {"AA", "Aa", "aa"}      gene_genotypes({'a','a'}) == the same
//   genotype_with_gene({{'A','a'}, {'B','b'}}, 1, "bb") == "Aabb"
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov::figures {

using GenePair = std::pair<char, char>;

std::string gene_letters(const std::vector<GenePair>& pairs);
// Dominant, heterozygous and recessive genotypes of one gene.
std::array<std::string, 3> gene_genotypes(const GenePair& pair);
std::string genotype_with_gene(const std::vector<GenePair>& pairs, std::size_t gene,
                               std::string_view replacement);

}  // namespace ov::figures
